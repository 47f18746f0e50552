/*
 * Decides which entries the menu offers, names them, and keeps a stored flag for each shop telling
 * whether its delivery settings were opened. The flag is written by markDeliveryOpened and read
 * back by deliveryFlag under the same key, and its text is what decides the red dot.
 */
#include "ViewControllers/Seller/ShopManagement/ShopManagementMenuRules.h"

#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/UserDefaults.h"

QList<ShopManagementMenuRules::Item> ShopManagementMenuRules::items(const JurvanShop &shop, bool paymentConfigured)
{
    // The order here is the order of the rows. With both conditions false the list is coupon,
    // delivery, product; with both true it has five entries.
    QList<Item> items{Item::Coupon};
    if (shop.memberEnabled)
        items << Item::Member;
    items << Item::Delivery;
    if (paymentConfigured)
        items << Item::Withdraw;
    items << Item::Product;
    return items;
}

QString ShopManagementMenuRules::textOf(Item item)
{
    switch (item) {
    case Item::Coupon:
        return QStringLiteral("优惠券管理");
    case Item::Member:
        return QStringLiteral("会员管理");
    case Item::Delivery:
        return QStringLiteral("配送设置");
    case Item::Withdraw:
        return QStringLiteral("收款管理");
    case Item::Product:
        return QStringLiteral("商品管理");
    }
    return {};
}

QString ShopManagementMenuRules::deliveryKey(const QString &formId)
{
    return QStringLiteral("shop_delivery_%1").arg(formId);
}

QString ShopManagementMenuRules::deliveryFlag(const QString &formId)
{
    const QString flag = pf::UserDefaults::standardUserDefaults().stringForKey(deliveryKey(formId));
    // Only a null string, meaning no stored text, becomes "0"; an empty stored text is returned as
    // it is.
    return flag.isNull() ? QStringLiteral("0") : flag;
}

void ShopManagementMenuRules::markDeliveryOpened(const QString &formId)
{
    pf::UserDefaults::standardUserDefaults().setObject(QStringLiteral("1"), deliveryKey(formId));
}
