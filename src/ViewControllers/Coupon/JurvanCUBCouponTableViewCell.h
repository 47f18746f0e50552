#pragma once

#include "ViewControllers/Shared/CouponCells/JurvanCouponUserBaseTableViewCell.h"

#include <memory>

class JurvanCoupon;

// One claimed coupon number in the merchant's list of claimers: the claimer's avatar and name
// (the coupon's title for a claimer without one) and "状态: " with the number's state. No message
// icon without a claimer id.
class JurvanCUBCouponTableViewCell : public JurvanCouponUserBaseTableViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("CellIdentifier");
    static inline const QString StatusHint = QStringLiteral("状态: ");

    explicit JurvanCUBCouponTableViewCell(const QString &reuseIdentifier = ReuseIdentifier, QWidget *parent = nullptr);

    const std::shared_ptr<JurvanCoupon> &coupon() const { return m_coupon; }
    // Refills the whole row, so nothing of a reused row's last coupon stays.
    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon);

private:
    std::shared_ptr<JurvanCoupon> m_coupon;
};
