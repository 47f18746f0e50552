/*
 * Builds the commerce grid of a user's home and decides what each entry opens. items gives a flat
 * list, itemAt maps a grid position onto it, and tapOf describes the resulting action for the
 * caller to carry out. Screens are named by strings, so renaming one of those classes needs the
 * same change here.
 */
#include "ViewControllers/UserHome/UserHomeShopItemRules.h"

#include "ViewControllers/UserHome/JurvanUserHomeShopItem.h"

UserHomeShopItemRules::Items UserHomeShopItemRules::items(const Inputs &inputs)
{
    if (!inputs.supportOrderFunction)
        return {};
    auto orders = JurvanUserHomeShopItem::placedOrderItem();
    orders->badge = badgeText(inputs.ordersBadge);
    auto received = JurvanUserHomeShopItem::receivedOrderItem();
    received->badge = badgeText(inputs.shopsBadge);
    // List order is grid order, three to a row; coupon management comes sixth and fills the second
    // row.
    Items made{orders, JurvanUserHomeShopItem::couponItem(), JurvanUserHomeShopItem::memberItem(),
               JurvanUserHomeShopItem::shopItem(), received};
    if (inputs.managesCoupons)
        made.append(JurvanUserHomeShopItem::couponManagement());
    return made;
}

QString UserHomeShopItemRules::badgeText(const QString &count)
{
    bool isNumber = false;
    // Trimmed only for the test: " 12 " passes and comes back with its spaces, while "0", "-3" and
    // "1.5" give no badge.
    const qlonglong value = count.trimmed().toLongLong(&isNumber);
    return isNumber && value > 0 ? count : QString();
}

std::shared_ptr<JurvanUserHomeShopItem> UserHomeShopItemRules::itemAt(const Items &items, int row, int column)
{
    // Without the column check, row 0, column 3 would give index 3, which belongs to row 1, column
    // 0.
    if (row < 0 || column < 0 || column >= kColumns)
        return nullptr;
    return items.value(qsizetype(row) * kColumns + column);
}

UserHomeShopItemRules::Tap UserHomeShopItemRules::tapOf(const JurvanUserHomeShopItem &item, bool currentUserHasShop)
{
    using Kind = Tap::Kind;
    switch (item.type) {
    case JurvanUserHomeShopItem::Coupon:
        return {Kind::Push, QStringLiteral("CouponNumberSortedListViewController"), QString(), true};
    case JurvanUserHomeShopItem::Member:
        return {Kind::Push, QStringLiteral("MyMemberCardListViewController"), QString(), true};
    case JurvanUserHomeShopItem::PlacedOrder:
        return {Kind::Push, QStringLiteral("PlacedOrderManagementViewController"), item.title, true};
    case JurvanUserHomeShopItem::CouponNumber:
    case JurvanUserHomeShopItem::CouponManagement:
        return {Kind::Push, QStringLiteral("CouponNumberInputViewController"), QStringLiteral("优惠劵管理"), false};
    case JurvanUserHomeShopItem::Shop:
        // Without a shop there is no list to open, so the tap starts creating one.
        if (!currentUserHasShop)
            return {Kind::CreateShop, QString(), QString(), true};
        return {Kind::Push, QStringLiteral("CreatedShopListViewController"), item.title, true};
    case JurvanUserHomeShopItem::ReceivedOrder:
        return {Kind::Push, QStringLiteral("ReceivedOrderManagementViewController"), item.title, true};
    default:
        return {};
    }
}
