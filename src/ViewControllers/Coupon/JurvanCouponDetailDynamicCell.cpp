/*
 * Lifts the label's line limit and answers a height measured from the wrapped text; the base class
 * then places the label.
 */
#include "ViewControllers/Coupon/JurvanCouponDetailDynamicCell.h"

#include "UICommon/RichText/RLBAttributedLabel.h"

#include <cmath>

JurvanCouponDetailDynamicCell::JurvanCouponDetailDynamicCell(const QRectF &frame, QWidget *parent)
    : JurvanCouponDetailCell(frame, parent)
{
    textLabel()->setNumberOfLines(0);
}

QSizeF JurvanCouponDetailDynamicCell::sizeThatFits(const QSizeF &size) const
{
    const qreal width = widthOrScreen(size);
    const QMarginsF inset = textInset();
    qreal textHeight = 0;
    // An empty text is not measured, so the row is then its insets alone: 13 + 13 = 26 points.
    if (hasText())
        textHeight = std::ceil(textLabel()->sizeThatFits(QSizeF(width - inset.left() - inset.right(), 0)).height());
    return QSizeF(width, textHeight + inset.top() + inset.bottom());
}
