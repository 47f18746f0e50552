/*
 * Edits a coupon list in place, matching by coupon id; the entries and the coupon passed in must
 * not be null.
 */
#include "ViewControllers/Coupon/CouponListRules.h"

#include "Core/Model/JurvanCoupon.h"

void CouponListRules::applyUpdate(Coupons &coupons, const std::shared_ptr<JurvanCoupon> &updated)
{
    qsizetype found = -1;
    int matches = 0;
    for (qsizetype i = 0; i < coupons.size(); ++i) {
        if (coupons.at(i)->couponId == updated->couponId) {
            found = i;
            ++matches;
        }
    }
    // With ids 1, 2, 2, an update for 2 matches twice, so it goes in front and both old entries
    // stay.
    if (matches == 1)
        coupons[found] = updated;
    else
        coupons.prepend(updated);
}

void CouponListRules::applyDelete(Coupons &coupons, const std::shared_ptr<JurvanCoupon> &deleted)
{
    coupons.removeIf([&](const std::shared_ptr<JurvanCoupon> &coupon) {
        return coupon == deleted || coupon->couponId == deleted->couponId;
    });
}
