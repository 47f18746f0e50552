/*
 * Fills the row through the base class first, then greys both labels as they stand, leaving their
 * texts unchanged.
 */
#include "ViewControllers/Coupon/JurvanCBUsedTableViewCell.h"

#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Coupon/CouponGreying.h"

void JurvanCBUsedTableViewCell::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    JurvanCouponBriefTableViewCell::setCoupon(coupon);
    CouponGreying::grey(textLabel());
    CouponGreying::grey(detailTextLabel());
}
