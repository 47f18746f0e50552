#include "ViewControllers/Shared/FormCells/PaymentButton.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

PaymentButton::PaymentButton(const QRectF &frame, QWidget *parent) : pf::Button(frame, parent)
{
    setBorderWidth(kBorderWidth);
    titleLabel()->setFont(pf::Font::system(11));
    titleLabel()->setAdjustsFontSizeToFitWidth(true);
    titleLabel()->setMinimumScaleFactor(kMinimumScaleFactor);
    restoreOutline();
    // The capsule is the view's own rounded border; clipping to it would composite every button
    // through an offscreen picture on each paint, and the title never reaches the corners.
}

void PaymentButton::restoreOutline()
{
    const QColor outline = skinColor(SkinPalette::b);
    setBackgroundColor(Qt::transparent);
    setBorderColor(outline);
    setTitleColor(outline);
}

void PaymentButton::layoutSubviews()
{
    pf::Button::layoutSubviews();
    setCornerRadius(bounds().height() / 2);
}
