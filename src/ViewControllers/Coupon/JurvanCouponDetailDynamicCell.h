#pragma once

#include "ViewControllers/Coupon/JurvanCouponDetailCell.h"

// A body row whose text takes as many lines as it needs; the row is the text's height plus the
// top and bottom insets.
class JurvanCouponDetailDynamicCell : public JurvanCouponDetailCell
{
    Q_OBJECT

public:
    explicit JurvanCouponDetailDynamicCell(const QRectF &frame = {}, QWidget *parent = nullptr);

    QSizeF sizeThatFits(const QSizeF &size) const override;
};
