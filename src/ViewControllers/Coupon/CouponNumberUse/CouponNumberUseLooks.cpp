/*
 * Makes a centred line of text for a scrolling screen. The label lives only for the call: it
 * carries text, font, colour and alignment into the screen's headerViewWithOrigin, whose view is
 * handed back.
 */
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberUseLooks.h"

#include "Platform/UI/Controls/Label.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"

JurvanHeaderFooterView *CouponNumberUseLooks::textBand(JurvanScrollViewController &screen, const QString &text,
                                                       const QFont &font, const QColor &color, const QMarginsF &inset)
{
    pf::Label label;
    label.setText(text);
    label.setFont(font);
    label.setTextColor(color);
    label.setTextAlignment(pf::TextAlignment::Center);
    return screen.headerViewWithOrigin(QPointF(), &label, inset);
}
