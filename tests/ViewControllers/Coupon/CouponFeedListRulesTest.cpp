/*
 * Checks the rules that turn coupon replies into the rows of a feed, without a server or a view.
 * JSON replies are read into pages by ClipCouponsReply and handed to CouponFeedListRules as a
 * first or a next page. A first page starts over and returns the headlines for the carousel; a
 * next page adds to what is there. rebuildListed has to follow each page, because it works out the
 * visible rows from the loaded coupons and the headlines passed to it.
 */
#include "ViewControllers/Coupon/CouponFeedListRules.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanShop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// shopId goes into itemId, which joins the coupon to its shop, while clipItemId is what a
// headline's itemId is matched with. A status of 0 keeps the coupon in the list.
QJsonObject couponJson(int id, int shopId, int clipItemId, int status = 0)
{
    return QJsonObject{{"id", id}, {"itemId", shopId}, {"clipItemId", clipItemId}, {"title", QStringLiteral("券%1").arg(id)},
                       {"status", status}};
}

// Shops differ in id, title and msg only. msg is sent as the text "1" or "0" and decides whether
// the coupon shows the shop's message button.
QJsonObject shop(int id, const QString &title, bool msg = true)
{
    return QJsonObject{{"itemId", id},
                       {"title", title},
                       {"owner", QJsonObject{{"tel", "13900000101"}, {"user", QJsonObject{{"userId", 2003}, {"name", "老街茶客"}}}}},
                       {"params", QJsonObject{{"msg", msg ? "1" : "0"}}}};
}

// What the list gets of a reply: the page ClipCouponsReply reads of it.
ClipCouponsReply::Page couponsPage(const QJsonObject &reply)
{
    return ClipCouponsReply::pageOf(reply, std::nullopt).value();
}

QStringList ids(const CouponFeedListRules::EntryList &entries)
{
    QStringList list;
    for (const auto &entry : entries)
        list << entry.coupon->couponId;
    return list;
}

// A dash marks an entry without a shop, so a failed join is visible in the compared list.
QStringList shopTitles(const CouponFeedListRules::EntryList &entries)
{
    QStringList list;
    for (const auto &entry : entries)
        list << (entry.shop ? entry.shop->title : QStringLiteral("-"));
    return list;
}

TEST(CouponFeedListRules, KeepsUnusedCouponsEachWithTheShopItArrivedWith)
{
    CouponFeedListRules rules;
    // One page with several edge cases: coupon 2 is used, shop 61 comes twice, one shop has no id,
    // and coupon 4 names shop 99, which is not in the reply.
    const auto headlines = rules.acceptFirstPage(couponsPage(QJsonObject{
        {"items", QJsonArray{couponJson(1, 61, 101), couponJson(2, 62, 102, 1), couponJson(3, 63, 103), couponJson(4, 99, 104)}},
        {"shops", QJsonArray{shop(61, "早餐铺"), shop(63, "茶铺", false), shop(61, "早餐铺二店"), QJsonObject{{"title", "无号"}}}},
        {"next", "20"}}));
    rules.rebuildListed(headlines);

    EXPECT_EQ(ids(rules.listed()), (QStringList{"1", "3", "4"})) << "status 1 is dropped";
    EXPECT_EQ(shopTitles(rules.listed()), (QStringList{"早餐铺二店", "茶铺", "-"})) << "a later shop replaces one of its id";
    const auto &breakfast = *rules.listed().at(0).coupon;
    EXPECT_EQ(breakfast.shopName, QStringLiteral("早餐铺二店"));
    EXPECT_EQ(breakfast.shopTel, QStringLiteral("13900000101"));
    EXPECT_EQ(breakfast.shopOwnerId, QStringLiteral("2003"));
    EXPECT_EQ(breakfast.shopOwnerName, QStringLiteral("老街茶客"));
    EXPECT_TRUE(breakfast.showShopMsgButton);
    EXPECT_FALSE(rules.listed().at(1).coupon->showShopMsgButton);
    EXPECT_TRUE(rules.listed().at(2).coupon->shopName.isEmpty()) << "no shop to join: listed without a name";

    // This page carries no shops, so coupon 5 can get its name only from shop 63 of the first
    // page.
    rules.acceptNextPage(couponsPage(QJsonObject{{"items", QJsonArray{couponJson(5, 63, 105)}}, {"next", "-1"}}));
    rules.rebuildListed(headlines);
    EXPECT_EQ(shopTitles(rules.listed()).last(), QStringLiteral("茶铺")) << "shops of earlier pages still join";

    // Shop 63 has a new title here. Seeing the old one, or coupons 1 to 5, would mean something
    // survived the restart.
    rules.acceptFirstPage(couponsPage(QJsonObject{{"items", QJsonArray{couponJson(7, 63, 107)}}, {"shops", QJsonArray{shop(63, "新茶铺")}}}));
    rules.rebuildListed({});
    EXPECT_EQ(ids(rules.original()), (QStringList{"7"})) << "a first page replaces the coupons and their shops together";
    EXPECT_EQ(shopTitles(rules.original()), (QStringList{"新茶铺"}));
}

TEST(CouponFeedListRules, TheCarouselTakesHeadlinesOfLoadedCouponsAndTheListLeavesThemOut)
{
    CouponFeedListRules rules;
    // Item 102 belongs to coupons 2 and 4, item 999 to no coupon, and the last headline is empty.
    const auto headlines = rules.acceptFirstPage(couponsPage(QJsonObject{
        {"items", QJsonArray{couponJson(1, 61, 101), couponJson(2, 61, 102), couponJson(3, 61, 103), couponJson(4, 61, 102)}},
        {"headlines", QJsonArray{QJsonObject{{"itemId", 102}, {"imageId", "a"}}, QJsonObject{{"itemId", 999}},
                                 QJsonObject{{"itemId", 103}}, QJsonObject{}}}}));
    rules.rebuildListed(headlines);

    QStringList itemIds;
    for (const auto &headline : headlines)
        itemIds << headline->itemId;
    EXPECT_EQ(itemIds, (QStringList{"102", "103"})) << "a headline of no loaded coupon is not shown";
    // Coupons 2, 3 and 4 are in the carousel through items 102 and 103, which leaves coupon 1 for
    // the list.
    EXPECT_EQ(ids(rules.listed()), (QStringList{"1"}));
    EXPECT_EQ(rules.entryForItemId("102").coupon->couponId, QStringLiteral("4")) << "the last coupon of the item";
    // An unknown or empty item id gives an entry with a null coupon, so callers have to check it
    // before use.
    EXPECT_EQ(rules.entryForItemId("999").coupon, nullptr);
    EXPECT_EQ(rules.entryForItemId(QString()).coupon, nullptr);

    // The headline for item 105 is ignored. Were it taken, coupon 5 would be missing from the
    // list.
    rules.acceptNextPage(couponsPage(QJsonObject{{"items", QJsonArray{couponJson(5, 61, 105)}}, {"headlines", QJsonArray{QJsonObject{{"itemId", 105}}}}}));
    rules.rebuildListed(headlines);
    EXPECT_EQ(ids(rules.listed()), (QStringList{"1", "5"})) << "a next page brings no headlines";
}

TEST(CouponFeedListRules, TheCursorEndsAtMinusOneOrWithoutNext)
{
    // The cursor may come as text or as a number. -1 in either form, a missing key or a value of
    // another type ends the list and leaves the offset empty.
    const struct {
        QJsonValue next;
        bool noMore;
        const char *offset;
    } cases[] = {
        {QJsonValue("20"), false, "20"},
        {QJsonValue(40), false, "40"},
        {QJsonValue("-1"), true, ""},
        {QJsonValue(-1), true, ""},
        {QJsonValue(QJsonValue::Undefined), true, ""},
        {QJsonValue(QJsonArray{}), true, ""},
    };
    for (const auto &c : cases) {
        CouponFeedListRules rules;
        QJsonObject reply{{"items", QJsonArray{couponJson(1, 61, 101)}}};
        // An undefined value stands for a reply that has no "next" key, so the key is not
        // inserted.
        if (!c.next.isUndefined())
            reply.insert("next", c.next);
        rules.acceptFirstPage(couponsPage(reply));
        EXPECT_EQ(rules.isNoMore(), c.noMore) << QJsonDocument(reply).toJson().toStdString();
        EXPECT_EQ(rules.offset(), QString::fromLatin1(c.offset));
    }
}

} // namespace
