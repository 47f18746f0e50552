/*
 * Draws a button as an outlined pill, with a clear background and one skin colour for border and
 * title.
 */
#include "ViewControllers/Payment/PaymentButton.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

PaymentButton::PaymentButton(const QRectF &frame, QWidget *parent) : pf::Button(frame, parent)
{
    const QColor outline = skinColor(SkinPalette::b);
    setBackgroundColor(Qt::transparent);
    setBorderWidth(kBorderWidth);
    setBorderColor(outline);
    titleLabel()->setFont(pf::Font::system(11));
    titleLabel()->setAdjustsFontSizeToFitWidth(true);
    titleLabel()->setMinimumScaleFactor(kMinimumScaleFactor);
    setTitleColor(outline);
    setClipsToBounds(true);
}

void PaymentButton::layoutSubviews()
{
    pf::Button::layoutSubviews();
    // Half the height makes the ends semicircles, 15 for a height of 30; it is set at each layout
    // because the height can change.
    setCornerRadius(bounds().height() / 2);
}
