#pragma once

#include "ViewControllers/Coupon/JurvanCouponDetailCell.h"

class JurvanCouponImageScrollView;

// The body row of a coupon's pictures: the picture pager filling the row, as tall as the pager
// answers.
class JurvanCouponDetailImagesCell : public JurvanCouponDetailCell
{
    Q_OBJECT

public:
    explicit JurvanCouponDetailImagesCell(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanCouponImageScrollView *imagesScrollView() const { return m_imagesScrollView; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    JurvanCouponImageScrollView *m_imagesScrollView;
};
