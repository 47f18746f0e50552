#include "UICommon/Toasts/JurvanCouponToastView.h"

#include "UICommon/Toasts/PushCouponView.h"

JurvanCouponToastView::JurvanCouponToastView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_couponView(new PushCouponView(bounds(), this))
{
    m_couponView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_couponView->setCornerRadius(5);
    m_couponView->setDelegate(this);
}

JurvanCouponToastView::JurvanCouponToastView(ButtonBlock detailBlock, ButtonBlock cancelBlock)
    : JurvanCouponToastView()
{
    m_detailBlock = std::move(detailBlock);
    m_cancelBlock = std::move(cancelBlock);
}

void JurvanCouponToastView::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    m_coupon = coupon;
    m_couponView->setCoupon(coupon);
    sizeToFit();
}

QSizeF JurvanCouponToastView::sizeThatFits(const QSizeF &) const
{
    return QSizeF(kWidth, kHeight);
}

void JurvanCouponToastView::detailButtonClick()
{
    if (m_detailBlock)
        m_detailBlock(this);
}

void JurvanCouponToastView::xButtonClick()
{
    if (m_cancelBlock)
        m_cancelBlock(this);
}
