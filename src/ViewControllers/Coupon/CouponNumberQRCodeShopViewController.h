#pragma once

#include "ViewControllers/Coupon/CouponNumberQRCodeViewController.h"

// The QR page opened where no shop page lies beneath (the coupon column's detail, the user's
// coupon list): the card fetches and opens the shop, the title opens the number page that
// does the same.
class CouponNumberQRCodeShopViewController : public CouponNumberQRCodeViewController
{
    Q_OBJECT

public:
    static inline const QString CheckPageClassName = QStringLiteral("CouponNumberCheckShopViewController");

    using CouponNumberQRCodeViewController::CouponNumberQRCodeViewController;

    void performPushToShop() override;
    void performCouponNumberCheck() override;
    void fetchShopData();
};
