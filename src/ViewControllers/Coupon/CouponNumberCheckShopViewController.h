#pragma once

#include "ViewControllers/Coupon/CouponNumberCheckViewController.h"

// The coupon number page opened where no shop page lies beneath: the card fetches and opens
// the shop.
class CouponNumberCheckShopViewController : public CouponNumberCheckViewController
{
    Q_OBJECT

public:
    using CouponNumberCheckViewController::CouponNumberCheckViewController;

    void handleShopCellTap(pf::GestureRecognizer *recognizer) override;
    void fetchShopData();
};
