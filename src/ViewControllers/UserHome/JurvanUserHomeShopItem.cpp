/*
 * Builds the entries of the commerce grid, each factory pairing a type with its title and icon
 * name. They all go through make, which leaves the badge null, so an entry shows no count until
 * its user sets one.
 */
#include "ViewControllers/UserHome/JurvanUserHomeShopItem.h"

#include "Core/Skins/UIImageThemes.h"

// The image is looked up in the theme current at this moment, when the item is made. The name is
// read as Latin-1, so icon names have to stay within that range. make_shared needs the default
// constructor to be public, although only the factories call make.
std::shared_ptr<JurvanUserHomeShopItem> JurvanUserHomeShopItem::make(Type type, const QString &title, const char *image)
{
    auto item = std::make_shared<JurvanUserHomeShopItem>();
    item->type = type;
    item->title = title;
    item->image = UIImageThemes::imageWithCurrentThemeNamed(QString::fromLatin1(image));
    return item;
}

std::shared_ptr<JurvanUserHomeShopItem> JurvanUserHomeShopItem::couponItem()
{
    return make(Coupon, QStringLiteral("我的优惠券"), "icon_gridItem_coupon");
}

std::shared_ptr<JurvanUserHomeShopItem> JurvanUserHomeShopItem::memberItem()
{
    return make(Member, QStringLiteral("会员卡"), "icon_gridItem_member");
}

std::shared_ptr<JurvanUserHomeShopItem> JurvanUserHomeShopItem::placedOrderItem()
{
    return make(PlacedOrder, QStringLiteral("我的订单"), "icon_gridItem_placedOrder");
}

std::shared_ptr<JurvanUserHomeShopItem> JurvanUserHomeShopItem::couponNumberItem()
{
    return make(CouponNumber, QStringLiteral("优惠券验证码"), "icon_gridItem_couponNumber");
}

std::shared_ptr<JurvanUserHomeShopItem> JurvanUserHomeShopItem::shopItem()
{
    return make(Shop, QStringLiteral("店铺"), "icon_gridItem_shop");
}

std::shared_ptr<JurvanUserHomeShopItem> JurvanUserHomeShopItem::receivedOrderItem()
{
    return make(ReceivedOrder, QStringLiteral("收到的订单"), "icon_gridItem_receivedOrder");
}

std::shared_ptr<JurvanUserHomeShopItem> JurvanUserHomeShopItem::couponManagement()
{
    return make(CouponManagement, QStringLiteral("优惠券管理"), "icon_gridItem_couponManagement");
}
