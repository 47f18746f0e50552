#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>

class JurvanCoupon;
class RLBAttributedLabel;

// The lower row of a coupon in the merchant's coupon lists, 35 points: how many are left of how
// many ("剩余数量: …").
class JurvanCouponCountTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("CellIdentifierCount");
    static constexpr qreal kHeight = 35;

    explicit JurvanCouponCountTableViewCell(const QString &reuseIdentifier = ReuseIdentifier,
                                            QWidget *parent = nullptr);

    static qreal height() { return kHeight; }

    const std::shared_ptr<JurvanCoupon> &coupon() const { return m_coupon; }
    virtual void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon);

    RLBAttributedLabel *textLabel() const { return m_textLabel; }

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<JurvanCoupon> m_coupon;
    RLBAttributedLabel *m_textLabel;
};
