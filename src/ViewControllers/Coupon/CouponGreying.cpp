/*
 * Recolours coupon lines in the skin's grey, looked up anew on each call, so a line follows a
 * change of skin only when it is greyed again. For rich-text labels the words are set after the
 * colour, even when the colour already matched.
 */
#include "ViewControllers/Coupon/CouponGreying.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

namespace {

QColor greyOfSkin()
{
    return JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::c);
}

} // namespace

void CouponGreying::grey(pf::Label *label)
{
    const QColor colour = greyOfSkin();
    if (label->textColor() != colour)
        label->setTextColor(colour);
}

void CouponGreying::grey(RLBAttributedLabel *label)
{
    const QColor colour = greyOfSkin();
    if (label->textColor() != colour)
        label->setTextColor(colour);
    // The record's runs carry their own colours; the line keeps its words in the label's grey.
    label->setText(label->attributedText().string());
}

void CouponGreying::greyWithText(RLBAttributedLabel *label, const QString &text)
{
    const QColor colour = greyOfSkin();
    if (label->textColor() != colour)
        label->setTextColor(colour);
    label->setText(text);
}
