/*
 * Checks the rules of the home's shop grid as plain calls, value in and value out, with no screen
 * built. The switch, the two counts and the user's rights go into items(), whose list is compared
 * as text or handed on to itemAt() to find the entry of a cell. Badge text, row count and height
 * are checked from tables of inputs. Taps are checked by giving each ready-made item to tapOf()
 * and comparing every part of the answer.
 */
#include "ViewControllers/UserHome/UserHomeShopItemRules.h"

#include "ViewControllers/UserHome/JurvanUserHomeShopItem.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using Item = JurvanUserHomeShopItem;
using Kind = UserHomeShopItemRules::Tap::Kind;

// Each entry as "title" or "title(badge)".
QStringList describe(const UserHomeShopItemRules::Items &items)
{
    // A null badge prints the title alone, while an empty but non-null one would print "title()",
    // so comparing these texts also catches a badge that is empty instead of null.
    QStringList shown;
    for (const auto &item : items)
        shown.append(item->badge.isNull() ? item->title : QStringLiteral("%1(%2)").arg(item->title, item->badge));
    return shown;
}

TEST(UserHomeShopItemRules, TheEntriesFollowTheOrderSwitchAndTheUsersRights)
{
    const QStringList five{QStringLiteral("我的订单"), QStringLiteral("我的优惠券"), QStringLiteral("会员卡"),
                           QStringLiteral("店铺"), QStringLiteral("收到的订单")};
    // With the switch off, neither the counts nor the rights bring an entry back.
    EXPECT_TRUE(UserHomeShopItemRules::items({false, QStringLiteral("3"), QStringLiteral("4"), true}).isEmpty());
    EXPECT_EQ(describe(UserHomeShopItemRules::items({true, QString(), QString(), false})), five);
    EXPECT_EQ(describe(UserHomeShopItemRules::items({true, QString(), QString(), true})),
              five + QStringList{QStringLiteral("优惠券管理")});
    // The first count lands on the first entry and the second on the last of the five; "120" is
    // passed on whole, without a cap.
    const QStringList badged = describe(UserHomeShopItemRules::items({true, QStringLiteral("120"), QStringLiteral("2"), false}));
    EXPECT_EQ(badged.first(), QStringLiteral("我的订单(120)"));
    EXPECT_EQ(badged.last(), QStringLiteral("收到的订单(2)"));
}

TEST(UserHomeShopItemRules, OnlyACountAboveNoughtMakesABadge)
{
    // Text that is no number, such as "新", gives no badge, just like zero, a negative number or an
    // empty count.
    const QList<std::pair<QString, QString>> cases{
        {QStringLiteral("1"), QStringLiteral("1")},   {QStringLiteral("120"), QStringLiteral("120")},
        {QStringLiteral("0"), QString()},             {QStringLiteral("-3"), QString()},
        {QStringLiteral("新"), QString()},            {QString(), QString()},
        {QStringLiteral(""), QString()}};
    for (const auto &[count, badge] : cases)
        EXPECT_EQ(UserHomeShopItemRules::badgeText(count), badge) << count.toStdString();
}

// Rows of three, the last one padded with empty cells: 76 points a row.
TEST(UserHomeShopItemRules, TheEntriesFillRowsOfThree)
{
    // Three entries fill one row exactly without starting another; the seventh starts a third row,
    // 3 × 76 = 228.
    const struct
    {
        qsizetype count;
        int rows;
        qreal height;
    } cases[]{{0, 0, 0}, {1, 1, 76}, {3, 1, 76}, {5, 2, 152}, {6, 2, 152}, {7, 3, 228}};
    for (const auto &c : cases) {
        EXPECT_EQ(UserHomeShopItemRules::rowCount(c.count), c.rows) << c.count;
        EXPECT_EQ(UserHomeShopItemRules::height(c.count), c.height) << c.count;
    }
    const auto items = UserHomeShopItemRules::items({true, QString(), QString(), false});
    // Row 1, column 0 is entry 1 × 3 + 0 = 3, the fourth of five.
    EXPECT_EQ(UserHomeShopItemRules::itemAt(items, 1, 0)->title, QStringLiteral("店铺"));
    EXPECT_EQ(UserHomeShopItemRules::itemAt(items, 1, 1)->title, QStringLiteral("收到的订单"));
    // Entry 1 × 3 + 2 = 5 lies past the last of five and gives null: a padding cell.
    EXPECT_EQ(UserHomeShopItemRules::itemAt(items, 1, 2), nullptr);
    // Row 0, column 3 would also compute to entry 3, which exists, so the column has to be checked
    // against the row's width and not just the resulting index.
    EXPECT_EQ(UserHomeShopItemRules::itemAt(items, 0, 3), nullptr);
    EXPECT_EQ(UserHomeShopItemRules::itemAt(items, -1, 0), nullptr);
}

TEST(UserHomeShopItemRules, ATapOpensTheEntrysScreen)
{
    struct Case
    {
        std::shared_ptr<Item> item;
        bool currentUserHasShop;
        Kind kind;
        QString className;
        QString title;
        bool hidesBottomBar;
    };
    // The shop entry appears twice because its outcome depends on the user: with a shop the list
    // is pushed, without one the answer is CreateShop and carries no class name.
    const QList<Case> cases{
        {Item::couponItem(), false, Kind::Push, QStringLiteral("CouponNumberSortedListViewController"), QString(), true},
        {Item::memberItem(), false, Kind::Push, QStringLiteral("MyMemberCardListViewController"), QString(), true},
        {Item::placedOrderItem(), false, Kind::Push, QStringLiteral("PlacedOrderManagementViewController"),
         QStringLiteral("我的订单"), true},
        {Item::couponNumberItem(), false, Kind::Push, QStringLiteral("CouponNumberInputViewController"),
         QStringLiteral("优惠劵管理"), false},
        {Item::couponManagement(), false, Kind::Push, QStringLiteral("CouponNumberInputViewController"),
         QStringLiteral("优惠劵管理"), false},
        {Item::shopItem(), true, Kind::Push, QStringLiteral("CreatedShopListViewController"), QStringLiteral("店铺"), true},
        {Item::shopItem(), false, Kind::CreateShop, QString(), QString(), true},
        {Item::receivedOrderItem(), false, Kind::Push, QStringLiteral("ReceivedOrderManagementViewController"),
         QStringLiteral("收到的订单"), true},
    };
    for (const Case &c : cases) {
        const auto tap = UserHomeShopItemRules::tapOf(*c.item, c.currentUserHasShop);
        EXPECT_EQ(tap.kind, c.kind) << c.item->type;
        EXPECT_EQ(tap.className, c.className) << c.item->type;
        EXPECT_EQ(tap.title, c.title) << c.item->type;
        // QString compares null and empty as equal, so whether the title is null needs a check of
        // its own.
        EXPECT_EQ(tap.title.isNull(), c.title.isNull()) << c.item->type;
        EXPECT_EQ(tap.hidesBottomBar, c.hidesBottomBar) << c.item->type;
    }
    Item unknown;
    // A type that tapOf() has no case for must answer Nothing, even for a user with a shop.
    unknown.type = 7;
    EXPECT_EQ(UserHomeShopItemRules::tapOf(unknown, true).kind, Kind::Nothing);
}

} // namespace
