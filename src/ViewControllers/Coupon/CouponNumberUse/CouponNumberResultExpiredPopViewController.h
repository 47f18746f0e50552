#pragma once

#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberResultExpiredViewController.h"

// The expired screen a check opens: back pops it.
class CouponNumberResultExpiredPopViewController : public CouponNumberResultExpiredViewController
{
    Q_OBJECT

public:
    using CouponNumberResultExpiredViewController::CouponNumberResultExpiredViewController;

protected:
    void returnBack() override { leave(); }
};
