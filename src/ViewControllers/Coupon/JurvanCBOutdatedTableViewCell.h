#pragma once

#include "ViewControllers/Coupon/JurvanCouponBriefTableViewCell.h"

// The brief row of an expired coupon: greyed, and "有效期: 已过期" in place of its dates.
class JurvanCBOutdatedTableViewCell : public JurvanCouponBriefTableViewCell
{
    Q_OBJECT

public:
    static inline const QString OutdatedText = QStringLiteral("有效期: 已过期");

    using JurvanCouponBriefTableViewCell::JurvanCouponBriefTableViewCell;

    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon) override;
};
