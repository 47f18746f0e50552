#pragma once

#include "ViewControllers/Coupon/CouponNumberSortedTableViewCell.h"

// An expired coupon number: greyed, "有效期: 已过期" in place of the dates.
class CouponNumberSortedOutdatedTableViewCell : public CouponNumberSortedTableViewCell
{
    Q_OBJECT

public:
    static inline const QString ValidityCaption = QStringLiteral("有效期: ");

    explicit CouponNumberSortedOutdatedTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon) override;
};
