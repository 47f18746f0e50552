#pragma once

#include <QList>
#include <QString>

class JurvanShop;

// Which tools the management menu of a shop lists, and the device's note that the merchant has
// opened a shop's delivery settings here (until then the delivery row carries a red dot).
class ShopManagementMenuRules
{
public:
    enum class Item { Coupon, Member, Delivery, Withdraw, Product };

    ShopManagementMenuRules() = delete;

    // Coupons, members (when the platform enabled the shop's member cards), delivery, collection
    // (when the application takes online payment), products.
    static QList<Item> items(const JurvanShop &shop, bool paymentConfigured);
    static QString textOf(Item item);

    // "shop_delivery_<formId>"
    static QString deliveryKey(const QString &formId);
    // The detail text of the delivery row: the stored flag, or "0" before the first visit.
    static QString deliveryFlag(const QString &formId);
    static bool showsDeliveryBadge(const QString &deliveryFlag) { return deliveryFlag.toInt() == 0; }
    static void markDeliveryOpened(const QString &formId);
};
