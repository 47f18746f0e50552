#pragma once

#include "ViewControllers/Shared/ShopCells/JurvanShopCell.h"

#include <memory>

class JurvanCoupon;
class JurvanShop;

// The shop card of the coupon pages, always in the Default1 style: "店铺: " with the coupon's
// shop name and "电话: " with its phone, the phone accessory when there is a number, and the
// message button when the coupon's shop accepts messages. 53.5 points high.
class JurvanCouponShopCell : public JurvanShopCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 53.5;
    static inline const QString NoValueText = QStringLiteral("无");

    // Any style gives the coupon card's Default1.
    explicit JurvanCouponShopCell(quint32 style = Default1, QWidget *parent = nullptr);

    const std::shared_ptr<JurvanCoupon> &coupon() const { return m_coupon; }
    // Ignored for no coupon and for one equal to the shown coupon (same shop and coupon id).
    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon);
    // The coupon's shop; set it before the coupon, whose setting reads its message flag.
    const std::shared_ptr<JurvanShop> &shop() const { return m_shop; }
    void setShop(const std::shared_ptr<JurvanShop> &shop) { m_shop = shop; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<JurvanCoupon> m_coupon;
    std::shared_ptr<JurvanShop> m_shop;
};
