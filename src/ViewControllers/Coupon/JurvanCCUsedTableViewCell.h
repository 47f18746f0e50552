#pragma once

#include "ViewControllers/Coupon/JurvanCouponCountTableViewCell.h"

// The count row of a used coupon: "已使用" in grey.
class JurvanCCUsedTableViewCell : public JurvanCouponCountTableViewCell
{
    Q_OBJECT

public:
    static inline const QString UsedText = QStringLiteral("已使用");

    using JurvanCouponCountTableViewCell::JurvanCouponCountTableViewCell;

    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon) override;
};
