/*
 * Opens the shop by the coupon's shop id, or by a null id without a coupon, and sends the number
 * check to its own page.
 */
#include "ViewControllers/Coupon/CouponNumberQRCodeShopViewController.h"

#include "Core/Model/JurvanCoupon.h"
#include "ViewControllers/Coupon/CouponShopOpener.h"

void CouponNumberQRCodeShopViewController::performPushToShop()
{
    fetchShopData();
}

void CouponNumberQRCodeShopViewController::performCouponNumberCheck()
{
    pushCheckPage(CheckPageClassName, false);
}

void CouponNumberQRCodeShopViewController::fetchShopData()
{
    CouponShopOpener::open(coupon() ? coupon()->shopId : QString(), this);
}
