#pragma once

#include "Platform/UI/View.h"
#include "UICommon/Toasts/JurvanToastView.h"
#include "UICommon/Toasts/PushCouponViewDelegate.h"

#include <functional>
#include <memory>

class JurvanCoupon;
class PushCouponView;

// A pushed-coupon card shown as an alert toast, 222 x 353; its detail and close buttons run the
// toast's two callbacks.
class JurvanCouponToastView : public pf::View, public JurvanToastView, public PushCouponViewDelegate
{
    Q_OBJECT

public:
    using ButtonBlock = std::function<void(JurvanCouponToastView *toastView)>;

    static constexpr qreal kWidth = 222;
    static constexpr qreal kHeight = 353;

    explicit JurvanCouponToastView(const QRectF &frame = {}, QWidget *parent = nullptr);
    JurvanCouponToastView(ButtonBlock detailBlock, ButtonBlock cancelBlock);

    PushCouponView *couponView() const { return m_couponView; }
    std::shared_ptr<JurvanCoupon> coupon() const { return m_coupon; }
    // Shows the coupon on the card and takes the card's size.
    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon);

    QSizeF sizeThatFits(const QSizeF &size) const override;

    // PushCouponViewDelegate
    void detailButtonClick() override;
    void xButtonClick() override;

private:
    PushCouponView *m_couponView;
    std::shared_ptr<JurvanCoupon> m_coupon;
    ButtonBlock m_detailBlock;
    ButtonBlock m_cancelBlock;
};
