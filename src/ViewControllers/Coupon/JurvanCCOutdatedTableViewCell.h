#pragma once

#include "ViewControllers/Coupon/JurvanCouponCountTableViewCell.h"

// The count row of an expired coupon: the holder's words for its state ("未使用", "已使用",
// "已过期", none for other states) in grey.
class JurvanCCOutdatedTableViewCell : public JurvanCouponCountTableViewCell
{
    Q_OBJECT

public:
    using JurvanCouponCountTableViewCell::JurvanCouponCountTableViewCell;

    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon) override;
};
