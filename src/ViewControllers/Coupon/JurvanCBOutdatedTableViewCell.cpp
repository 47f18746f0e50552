/*
 * Fills the row through the base class, then greys the title and puts the expired text in the
 * detail line; the greying comes last so it has the final word.
 */
#include "ViewControllers/Coupon/JurvanCBOutdatedTableViewCell.h"

#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Coupon/CouponGreying.h"

void JurvanCBOutdatedTableViewCell::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    JurvanCouponBriefTableViewCell::setCoupon(coupon);
    CouponGreying::grey(textLabel());
    CouponGreying::greyWithText(detailTextLabel(), OutdatedText);
}
