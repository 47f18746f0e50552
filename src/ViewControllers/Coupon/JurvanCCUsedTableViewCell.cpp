/*
 * Fills the row through the base class, then overwrites its label with fixed grey text, whatever
 * the coupon's status.
 */
#include "ViewControllers/Coupon/JurvanCCUsedTableViewCell.h"

#include "ViewControllers/Coupon/CouponGreying.h"

void JurvanCCUsedTableViewCell::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    JurvanCouponCountTableViewCell::setCoupon(coupon);
    CouponGreying::greyWithText(textLabel(), UsedText);
}
