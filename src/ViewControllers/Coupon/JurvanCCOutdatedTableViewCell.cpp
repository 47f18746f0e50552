/*
 * Fills the row through the base class, then replaces its label with the grey status words for the
 * coupon's holder; a null coupon or unworded status gives empty text.
 */
#include "ViewControllers/Coupon/JurvanCCOutdatedTableViewCell.h"

#include "Core/Model/JurvanCoupon.h"
#include "ViewControllers/Coupon/CouponGreying.h"

void JurvanCCOutdatedTableViewCell::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    JurvanCouponCountTableViewCell::setCoupon(coupon);
    const auto words = coupon ? JurvanCoupon::attributedStringOfUserStatus(coupon->status) : std::nullopt;
    CouponGreying::greyWithText(textLabel(), words ? words->text : QStringLiteral(""));
}
