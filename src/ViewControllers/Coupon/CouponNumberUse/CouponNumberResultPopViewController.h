#pragma once

#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberResultNewViewController.h"

// The success screen after a use: back (the "返回" row) pops it.
class CouponNumberResultPopViewController : public CouponNumberResultNewViewController
{
    Q_OBJECT

public:
    using CouponNumberResultNewViewController::CouponNumberResultNewViewController;

protected:
    void returnBack() override { leave(); }
};
