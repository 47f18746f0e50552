#include "TestHttpClient.h"
#include "support/LocalServer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The commercial street's two feeds: the featured page's columns pass the strip's eight and the
// group page's do not, and the sale status of each card follows the server's settable clock.
class StreetSampleDataTest : public ::testing::Test {
protected:
    QJsonObject street(const char *type) { return client.get(std::string("/api/app/street?type=") + type + "&offset=&size=20").object(); }
    static QHash<QString, QJsonObject> byId(const QJsonObject &page)
    {
        QHash<QString, QJsonObject> products;
        for (const QJsonValue &product : page["products"].toArray())
            products.insert(QString::number(product["id"].toInt()), product.toObject());
        return products;
    }

    LocalServer server;
    TestHttpClient client{server.port()};
};

TEST_F(StreetSampleDataTest, BothFeedsAnswerWithColumnsOnBothSidesOfTheStripLimit)
{
    const QJsonObject featured = street("1");
    EXPECT_EQ(featured["code"].toInt(), 0);
    EXPECT_EQ(featured["columns"].toArray().size(), 9);
    EXPECT_EQ(featured["hl"].toArray().size(), 3);
    EXPECT_EQ(featured["hl"][0]["article"]["itemId"], featured["hl"][0]["itemId"]);
    EXPECT_EQ(featured["next"].toInt(), -1);
    const QJsonObject groups = street("2");
    EXPECT_EQ(groups["columns"].toArray().size(), 8);
    for (const QJsonValue &product : groups["products"].toArray())
        EXPECT_EQ(product["type"].toInt(), 2);
    EXPECT_EQ(street("3")["code"].toInt(), 1) << "another street type is refused";
}

TEST_F(StreetSampleDataTest, CardsTakeTheirSaleStatusFromTheClock)
{
    server.clock().setSecondsAfterOrigin(0);
    const auto atOrigin = byId(street("1"));
    for (const auto &[id, status] : std::initializer_list<std::pair<const char *, int>>{
             {"9701", 1}, {"9702", 2}, {"9703", 3}, {"9706", 0}, {"9704", 2}}) {
        ASSERT_TRUE(atOrigin.contains(id)) << id;
        EXPECT_EQ(atOrigin[id]["groupStatus"].toInt(), status) << id;
    }
    EXPECT_EQ(atOrigin["9701"]["remainSeconds"].toInt(), 1800);
    EXPECT_EQ(atOrigin["9702"]["endSeconds"].toInt(), 5400);
    EXPECT_EQ(atOrigin["9700"]["recommend"]["words"].toString().isEmpty(), false);

    server.clock().advance(1800);
    const auto later = byId(street("1"));
    EXPECT_EQ(later["9701"]["groupStatus"].toInt(), 2) << "the sale starts on time";
    EXPECT_EQ(later["9702"]["endSeconds"].toInt(), 3600);
    EXPECT_EQ(later["9706"]["groupStatus"].toInt(), 0) << "an untimed card keeps its status";
}

// The shops of the shop street and of the street's products are shops like the others: their
// pages open, buyers join them, and a shop page's coupon count is the length of the list its
// coupon row opens, for hand-written and generated shops alike.
TEST(StreetShopsSampleData, StreetShopsAreShopsWhoseCouponCountMatchesTheirList)
{
    LocalServer server;
    TestHttpClient client(server.port());
    for (const char *shopId : {"6001", "6006", "6101", "6125", "6140"}) {
        const QJsonObject shop = client.get(std::string("/api/order/item?itemId=") + shopId).object();
        ASSERT_EQ(shop["code"].toInt(-1), 0) << shopId;
        const QJsonArray coupons =
            client.get(std::string("/api/coupon/shop?status=0&itemId=") + shopId).object()["items"].toArray();
        EXPECT_EQ(shop["params"]["coupon"].toInt(-1), coupons.size()) << shopId;
        for (const QJsonValue &coupon : coupons)
            EXPECT_EQ(coupon["itemId"].toVariant().toString(), QString::fromLatin1(shopId));
    }
    const std::string token = client.signIn("xiaoyu");
    EXPECT_EQ(client.get("/api/order/joinMember?itemId=6125", {{"token", token}}).object()["code"].toInt(-1), 0);
    EXPECT_EQ(client.get("/api/order/isMember?id=6125", {{"token", token}}).object()["result"].toInt(-1), 1);
}

// A repeated join keeps one membership, so one leave ends it.
TEST(ShopMembershipSampleTest, AUserIsListedOnceHoweverOftenHeJoins)
{
    LocalServer server;
    TestHttpClient client(server.port());
    const httplib::Headers joiner{{"token", client.signIn("xiaobian")}};
    const httplib::Headers owner{{"token", client.signIn("aming")}};
    const auto total = [&] { return client.get("/api/order/members?itemId=6003", owner).object()["total"].toInt(-1); };
    const int before = total();
    for (int join = 0; join < 3; ++join)
        EXPECT_EQ(client.get("/api/order/joinMember?itemId=6003", joiner).object()["code"].toInt(-1), 0);
    EXPECT_EQ(total(), before + 1);
    EXPECT_EQ(client.get("/api/order/removeMember?itemId=6003", joiner).object()["code"].toInt(-1), 0);
    EXPECT_EQ(total(), before);
    EXPECT_EQ(client.get("/api/order/isMember?id=6003", joiner).object()["result"].toInt(-1), 0);
}

} // namespace
