#pragma once

#include "UICommon/Grids/JurvanSimpleGridItem.h"

#include <QString>

#include <memory>

// An entry of the commerce grid of the user's own home: its kind and the text of its count
// badge (null for none).
class JurvanUserHomeShopItem : public JurvanSimpleGridItem
{
public:
    enum Type : quint64 {
        Coupon = 0,
        Member = 1,
        PlacedOrder = 2,
        // Never placed in the grid; it opens what coupon management opens.
        CouponNumber = 3,
        Shop = 4,
        ReceivedOrder = 5,
        CouponManagement = 6,
    };

    quint64 type = Coupon;
    QString badge;

    static std::shared_ptr<JurvanUserHomeShopItem> couponItem();
    static std::shared_ptr<JurvanUserHomeShopItem> memberItem();
    static std::shared_ptr<JurvanUserHomeShopItem> placedOrderItem();
    static std::shared_ptr<JurvanUserHomeShopItem> couponNumberItem();
    static std::shared_ptr<JurvanUserHomeShopItem> shopItem();
    static std::shared_ptr<JurvanUserHomeShopItem> receivedOrderItem();
    static std::shared_ptr<JurvanUserHomeShopItem> couponManagement();

private:
    static std::shared_ptr<JurvanUserHomeShopItem> make(Type type, const QString &title, const char *image);
};
