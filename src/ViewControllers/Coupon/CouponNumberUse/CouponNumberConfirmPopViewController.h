#pragma once

#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberConfirmViewController.h"

// The confirm screen a scan opens: after a successful use the success screen takes its place on
// the stack, so going back from there skips it.
class CouponNumberConfirmPopViewController : public CouponNumberConfirmViewController
{
    Q_OBJECT

public:
    using CouponNumberConfirmViewController::CouponNumberConfirmViewController;

    // The number shown is the reply's, else the one that was sent: the number is used either way.
    void pushResultControllerWithCoupon(const std::shared_ptr<JurvanCoupon> &coupon, const QString &sentNumber);

protected:
    void couponNumberUsed(const std::shared_ptr<JurvanCoupon> &coupon, const QString &sentNumber) override;
};
