#pragma once

#include "ViewControllers/Coupon/CouponNumberSortedTableViewCell.h"

// A used coupon number: "状态: 已使用" in place of the dates (a validity reading "已使用" would
// say nothing).
class CouponNumberSortedUsedTableViewCell : public CouponNumberSortedTableViewCell
{
    Q_OBJECT

public:
    static inline const QString StateCaption = QStringLiteral("状态: ");

    explicit CouponNumberSortedUsedTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon) override;
};
