#pragma once

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QString>

class JurvanHeaderFooterView;
class JurvanScrollViewController;

// The one-line bands of the coupon-number screens: a centred text in a font and skin colour,
// inside its insets, as wide as the screen.
class CouponNumberUseLooks
{
public:
    CouponNumberUseLooks() = delete;

    static JurvanHeaderFooterView *textBand(JurvanScrollViewController &screen, const QString &text, const QFont &font,
                                            const QColor &color, const QMarginsF &inset);
};
