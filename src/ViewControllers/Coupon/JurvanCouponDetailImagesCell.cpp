/*
 * Lays a picture pager over the whole row and lets it decide the height.
 */
#include "ViewControllers/Coupon/JurvanCouponDetailImagesCell.h"

#include "UICommon/Images/JurvanCouponImageScrollView.h"

JurvanCouponDetailImagesCell::JurvanCouponDetailImagesCell(const QRectF &frame, QWidget *parent)
    : JurvanCouponDetailCell(frame, parent), m_imagesScrollView(new JurvanCouponImageScrollView)
{
    addSubview(m_imagesScrollView);
}

QSizeF JurvanCouponDetailImagesCell::sizeThatFits(const QSizeF &size) const
{
    return m_imagesScrollView->sizeThatFits(size);
}

void JurvanCouponDetailImagesCell::layoutSubviews()
{
    // The base pass still places the inherited label and hairline; with no text set, the label
    // gets an empty frame.
    JurvanCouponDetailCell::layoutSubviews();
    if (m_imagesScrollView->frame() != bounds())
        m_imagesScrollView->setFrame(bounds());
}
