#pragma once

#include "ViewControllers/Coupon/CouponNumberSortedTableViewCell.h"

// A used coupon number: "有效期: 已使用" in place of the dates.
class CouponNumberSortedUsedTableViewCell : public CouponNumberSortedTableViewCell
{
    Q_OBJECT

public:
    explicit CouponNumberSortedUsedTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon) override;
};
