/*
 * Overrides the card tap: the coupon's shop id, or an empty string without a coupon, goes to
 * CouponShopOpener with this page.
 */
#include "ViewControllers/Coupon/CouponNumberCheckShopViewController.h"

#include "Core/Model/JurvanCoupon.h"
#include "ViewControllers/Coupon/CouponShopOpener.h"

void CouponNumberCheckShopViewController::handleShopCellTap(pf::GestureRecognizer *)
{
    fetchShopData();
}

void CouponNumberCheckShopViewController::fetchShopData()
{
    CouponShopOpener::open(coupon() ? coupon()->shopId : QString(), this);
}
