/*
 * Checks the rules the shop page follows: how replies about products, favourites and membership
 * are read, and which texts and accessories result. Replies are written as JSON text, turned into
 * values by a small helper and given straight to the readers, so no server is involved. The tests
 * share no state.
 */
#include "ViewControllers/Shop/ShopDetailRules.h"

#include "Core/API/Catalog/ProductPageReply.h"
#include "Core/API/Commerce/LikedShops.h"
#include "Core/API/Commerce/MembershipReplies.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/TimeLimitedBuyingProduct.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Rules = ShopDetailRules;

// Text that is not a JSON object comes out as an empty object and not as an error. Replies of
// another type are therefore built directly as a QJsonValue in the tests.
QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// What the page's reader makes of a product page reply.
std::optional<ProductPageReply> shopDetailPage(const QJsonValue &reply)
{
    return ProductPageReply::carriedOf(reply, std::nullopt);
}

// Only "-1" used to end the products; a reply without a cursor asked for page one again.
TEST(ShopDetailRulesTest, AMissingEmptyOrEndCursorEndsTheProducts)
{
    struct Case
    {
        const char *reply;
        QString next;
        bool ends;
    };
    // A number is read as its text, so 40 becomes "40" and -1 ends the list just as "-1" does. An
    // object in the cursor's place counts as no cursor.
    const Case cases[] = {
        {R"({"items": [], "next": "20"})", QStringLiteral("20"), false},
        {R"({"items": [], "next": 40})", QStringLiteral("40"), false},
        {R"({"items": [], "next": "-1"})", QStringLiteral("-1"), true},
        {R"({"items": [], "next": -1})", QStringLiteral("-1"), true},
        {R"({"items": [], "next": ""})", QString(""), true},
        {R"({"items": []})", QString(), true},
        {R"({"items": [], "next": {"a": 1}})", QString(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        const QString next = shopDetailPage(json(c.reply))->next;
        // This comparison accepts null for empty and the other way round, so it does not fix which
        // of the two a missing cursor gives.
        EXPECT_EQ(next, c.next);
        EXPECT_EQ(Rules::endsList(next), c.ends);
    }
}

TEST(ShopDetailRulesTest, ProductsOfAPageKeepServerOrderAndSkipWhatMakesNoProduct)
{
    // Two of the four entries survive: the plain string is no product and type 9 makes none. Type
    // 1 becomes a TimeLimitedBuyingProduct, which carries the group limit.
    const auto page = shopDetailPage(json(R"({"items": [
        {"id": "8001", "name": "鲜肉包", "price": "0.10", "type": 0},
        "not a product",
        {"id": "8009", "name": "套餐", "price": "7.50", "type": 1, "groupLimit": 3},
        {"id": "8099", "name": "未知", "type": 9}
    ], "next": "-1"})"));
    ASSERT_TRUE(page);
    const auto *products = &page->records;
    ASSERT_EQ(products->size(), 2);
    EXPECT_EQ(products->at(0)->productId, QStringLiteral("8001"));
    EXPECT_EQ(products->at(0)->price, Money::fromCents(10));
    auto flashSale = std::dynamic_pointer_cast<TimeLimitedBuyingProduct>(products->at(1));
    ASSERT_TRUE(flashSale);
    EXPECT_EQ(flashSale->groupLimit, 3);

    // A reply without a list is still a page, with no records, while a reply that is no object
    // gives no page at all.
    EXPECT_TRUE(shopDetailPage(json(R"({"next": "-1"})"))->records.isEmpty());
    EXPECT_FALSE(shopDetailPage(QJsonValue(QStringLiteral("items"))));
    EXPECT_FALSE(shopDetailPage(QJsonValue()));
}

TEST(ShopDetailRulesTest, FavouriteAndMemberStatusFromTheirReplies)
{
    const auto liked = [](const QJsonValue &reply) { return LikedShops::ofReply(reply, std::nullopt); };
    EXPECT_EQ(liked(json(R"({"code": 0, "6001": 1, "6002": 0})"))->contains(QStringLiteral("6001")), true);
    EXPECT_EQ(liked(json(R"({"code": 0, "6001": 1, "6002": 0})"))->contains(QStringLiteral("6002")), false);
    // A like is the number 1; the text "1" does not count, and neither does an absent id.
    EXPECT_EQ(liked(json(R"({"code": 0, "6001": "1"})"))->contains(QStringLiteral("6001")), false);
    EXPECT_EQ(liked(json(R"({"code": 0})"))->contains(QStringLiteral("6001")), false);
    EXPECT_EQ(liked(QJsonValue(1)), std::nullopt);

    struct Case
    {
        const char *reply;
        std::optional<int> status;
    };
    // The result 3 and the reply with code 1 give no status at all, so neither is mistaken for
    // NotMember.
    const Case cases[] = {
        {R"({"code": 0, "result": 1})", Rules::Member},
        {R"({"code": 0, "result": 0})", Rules::NotMember},
        {R"({"code": 0, "result": 3})", std::nullopt},
        {R"({"code": 1, "message": "未登录"})", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(Rules::memberStatusOf(MembershipReplies::statusOfReply(json(c.reply), std::nullopt)), c.status);
    }
}

TEST(ShopDetailRulesTest, MemberRowLooksByStatus)
{
    struct Case
    {
        int status;
        QString text;
        qint64 accessory;
    };
    // The unknown status has no text and looks busy. A number outside the named ones, such as 7,
    // also has no text but looks like a row that can be opened.
    const Case cases[] = {
        {Rules::MemberStatusUnknown, QString(), Rules::BusyAccessory},
        {Rules::NotMember, QStringLiteral("加入会员，享受优惠"), Rules::DisclosureAccessory},
        {Rules::Member, QStringLiteral("会员介绍（已是会员）"), Rules::DisclosureAccessory},
        {7, QString(), Rules::DisclosureAccessory},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(Rules::memberText(c.status).string(), c.text);
        EXPECT_EQ(Rules::memberAccessory(c.status), c.accessory);
    }
    EXPECT_EQ(Rules::couponText(3).string(), QStringLiteral("优惠券（3种）"));
}

TEST(ShopDetailRulesTest, DeletedShopCallsAndFollowTexts)
{
    JurvanShop shop;
    shop.title = QStringLiteral("溪口早餐铺");
    EXPECT_FALSE(Rules::isDeleted(shop));
    shop.status = -1;
    EXPECT_TRUE(Rules::isDeleted(shop));
    EXPECT_EQ(Rules::deletedMessage(shop), QStringLiteral("“溪口早餐铺”"));

    // A null count is taken as zero and raised to 1. Raising does not cap the number: 9999 becomes
    // 10000.
    EXPECT_EQ(Rules::raisedTimes(QString()), QStringLiteral("1"));
    EXPECT_EQ(Rules::raisedTimes(QStringLiteral("9999")), QStringLiteral("10000"));
    // The flag is the state before the change: true means the shop is followed now, so the text
    // speaks of undoing it.
    EXPECT_EQ(Rules::followProgressText(true), QStringLiteral("取消收藏中…"));
    EXPECT_EQ(Rules::followFailedText(false), QStringLiteral("收藏失败"));
}

} // namespace
