#pragma once

#include "ViewControllers/Coupon/JurvanCouponBriefTableViewCell.h"

// The brief row of a used coupon: greyed, its dates kept.
class JurvanCBUsedTableViewCell : public JurvanCouponBriefTableViewCell
{
    Q_OBJECT

public:
    using JurvanCouponBriefTableViewCell::JurvanCouponBriefTableViewCell;

    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon) override;
};
