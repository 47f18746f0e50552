/*
 * Builds the number and state lines from runs of attributed text, each with its own font and skin
 * colour, so that a single label can show several looks.
 */
#include "ViewControllers/Coupon/CouponNumberTexts.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/ColoredLineText.h"

namespace {

// Lets a 17-point run shrink to 11.9 points at the least.
constexpr qreal kNumberLineMinimumScale = 0.7;

// The colour is looked up when the text is built, so a text made before a skin change keeps its
// old colour.
QVariantMap runLook(qreal fontSize, const QString &skinKey)
{
    return {{AttributedText::FontAttribute, pf::Font::system(fontSize)},
            {AttributedText::ForegroundColorAttribute, JurvanSDSkinManager::sharedInstance().getSkinColor(skinKey)}};
}

} // namespace

AttributedText CouponNumberTexts::attributedTextForCouponNum(const QString &number)
{
    AttributedText text(NumberLabel, runLook(17, SkinPalette::b));
    // Without a number there is nothing to copy, so the copy hint is left out.
    if (number.isEmpty()) {
        text.append(NoNumber, runLook(15, SkinPalette::c));
        return text;
    }
    text.append(number, runLook(17, SkinPalette::d));
    text.append(CopyHint, runLook(15, SkinPalette::c));
    return text;
}

void CouponNumberTexts::fitNumberLine(RLBAttributedLabel &label)
{
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(kNumberLineMinimumScale);
}

AttributedText CouponNumberTexts::attributedTextOfCouponStatus(const JurvanCoupon &coupon, qreal fontSize)
{
    AttributedText text(StateLabel, runLook(fontSize, SkinPalette::b));
    // Only the font is passed on here; the label run's skin colour is not applied to the state
    // words.
    if (const auto words = JurvanCoupon::attributedStringOfUserStatus(coupon.status))
        text.append(ColoredLineText::attributedText(*words, pf::Font::system(fontSize)));
    return text;
}
