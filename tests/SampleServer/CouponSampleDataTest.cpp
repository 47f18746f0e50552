/*
 * Checks the coupon replies of the sample server over HTTP: the columns, the sale phases, the
 * paging and the claims. Each test builds a fixture with its own LocalServer and a client on that
 * server's port, sends requests and reads the JSON reply. The sale tests first set the server's
 * clock, because the phases come from the seconds left in the reply, not from a fixed field. The
 * claim tests sign in first and send the token as a header, then read the coupon again to see what
 * the claim changed.
 */
#include "TestHttpClient.h"
#include "support/LocalServer.h"

#include <QJsonArray>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The coupon columns as the app reads them: flash sales timed on the server's settable clock,
// tags and headlines, and the 1,000-coupon column.
class CouponSampleDataTest : public ::testing::Test {
protected:
    QJsonObject column(const std::string &query) { return client.get("/api/coupon/clip?" + query).object(); }

    // Keys the items by id so that a test can name a coupon whatever its place in the column. The
    // id goes through a variant, so a JSON number and a JSON string give the same key. If an id
    // came twice, the later item would replace the earlier one.
    static QMap<QString, QJsonObject> byId(const QJsonArray &items)
    {
        QMap<QString, QJsonObject> keyed;
        for (const QJsonValue &item : items)
            keyed.insert(item["id"].toVariant().toString(), item.toObject());
        return keyed;
    }

    // The phase as the cells read it: before, running, ended or none.
    static QString phaseOf(const QJsonObject &coupon)
    {
        // The start is tested before the end, because a sale that has not begun carries both
        // values. Coupon 9009 at second 0 has 60 seconds to its start and 660 to its end, and must
        // read as before, not running.
        if (coupon["remainSeconds"].toInt() > 0)
            return QStringLiteral("before");
        // A coupon without endSeconds is not timed at all. This must be asked by contains, since a
        // missing value would read as 0 and pass for an ended sale.
        if (!coupon.contains("endSeconds"))
            return QStringLiteral("none");
        return coupon["endSeconds"].toInt() > 0 ? QStringLiteral("running") : QStringLiteral("ended");
    }

    // The server must stay declared above the client: members are built in this order, and the
    // client's initializer asks the server for its port.
    LocalServer server;
    TestHttpClient client{server.port()};
};

TEST_F(CouponSampleDataTest, SalesCountDownOnTheServersClock)
{
    server.clock().setSecondsAfterOrigin(0);
    auto coupons = byId(column("clipId=121")["items"].toArray());
    EXPECT_EQ(phaseOf(coupons["9001"]), "none");
    EXPECT_EQ(phaseOf(coupons["9004"]), "ended");
    EXPECT_EQ(phaseOf(coupons["9007"]), "before");
    EXPECT_EQ(phaseOf(coupons["9008"]), "running");
    EXPECT_EQ(coupons["9009"]["remainSeconds"].toInt(), 60);
    EXPECT_EQ(coupons["9009"]["endSeconds"].toInt(), 660);

    // One second past the start of 9009, which is at 60. Its end stays at 660, so 660 - 61 = 599
    // seconds are left.
    server.clock().advance(61);
    coupons = byId(column("clipId=121")["items"].toArray());
    EXPECT_EQ(phaseOf(coupons["9009"]), "running");
    EXPECT_EQ(coupons["9009"]["endSeconds"].toInt(), 599);

    // This sets the time from the origin again and does not add to the 61 seconds above. The
    // untimed coupon 9001 stays at none however late it is.
    server.clock().setSecondsAfterOrigin(8000);
    coupons = byId(column("clipId=121")["items"].toArray());
    EXPECT_EQ(phaseOf(coupons["9007"]), "ended");
    EXPECT_EQ(phaseOf(coupons["9008"]), "ended");
    EXPECT_EQ(phaseOf(coupons["9001"]), "none");
}

TEST_F(CouponSampleDataTest, TheCouponColumnHasTagsHeadlinesAndItsShops)
{
    const QJsonObject all = column("clipId=121");
    EXPECT_EQ(all["code"].toInt(), 0);
    // A next of -1 means that no page follows, so the items of this one reply are the whole column
    // and the checks below can speak for all of it.
    EXPECT_EQ(all["next"].toInt(), -1);
    const auto coupons = byId(all["items"].toArray());
    EXPECT_FALSE(coupons.contains("9005")) << "an outdated coupon is not listed";
    EXPECT_EQ(coupons["9011"]["status"].toInt(), 1) << "the column holds one coupon the app must drop";

    QSet<QString> shopIds;
    for (const QJsonValue &shop : all["shops"].toArray())
        shopIds.insert(shop["itemId"].toVariant().toString());
    // The app gets the shops beside the coupons, so each coupon's itemId must be found among the
    // itemIds of the same reply.
    for (const QJsonObject &coupon : coupons)
        EXPECT_TRUE(shopIds.contains(coupon["itemId"].toVariant().toString())) << coupon["id"].toInt();

    QStringList headlineItems;
    for (const QJsonValue &headline : all["headlines"].toArray()) {
        headlineItems.append(headline["itemId"].toVariant().toString());
        EXPECT_FALSE(headline["imageId"].toString().isEmpty());
    }
    // Lists are compared here, not sets, so the order of the headlines counts too.
    EXPECT_EQ(headlineItems, (QStringList{"19002", "19003"}));

    const auto food = byId(column("clipId=121&tagId=131")["items"].toArray());
    // The set must match exactly: a coupon of another tag fails the test as much as a missing one.
    // Coupon 9011, with status 1, is still sent under its tag.
    EXPECT_EQ(QSet<QString>(food.keyBegin(), food.keyEnd()), (QSet<QString>{"9001", "9002", "9011"}));
}

TEST_F(CouponSampleDataTest, TheBulkColumnPagesAThousandCouponsOfTheShopStreet)
{
    QSet<QString> ids;
    QSet<QString> phases;
    QString offset;
    int pages = 0;
    do {
        // The first request leaves the offset out; later ones pass on the next value of the page
        // before.
        const QJsonObject page = column("clipId=122&size=20" + (offset.isEmpty() ? std::string() : "&offset=" + offset.toStdString()));
        const QJsonArray items = page["items"].toArray();
        // A short or empty page ends the test here, so the loop does not go on with a broken
        // column.
        ASSERT_EQ(items.size(), 20);
        QSet<QString> shopIds;
        for (const QJsonValue &shop : page["shops"].toArray())
            shopIds.insert(shop["itemId"].toVariant().toString());
        for (const QJsonValue &item : items) {
            ids.insert(item["id"].toVariant().toString());
            phases.insert(phaseOf(item.toObject()));
            EXPECT_TRUE(shopIds.contains(item["itemId"].toVariant().toString()));
        }
        // A reply without next would give an empty offset and so ask for the first page again. The
        // limit of 60 in the loop condition ends such a run; the full column needs 1000 / 20 = 50
        // pages.
        offset = page["next"].toVariant().toString();
        ++pages;
    } while (offset != "-1" && pages < 60);
    EXPECT_EQ(pages, 50);
    // With 50 pages of 20, a set of 1,000 ids also shows that no coupon came twice.
    EXPECT_EQ(ids.size(), 1000);
    EXPECT_EQ(phases, (QSet<QString>{"none", "before", "running", "ended"}));
}

TEST_F(CouponSampleDataTest, ARequestForNoColumnIsRefused)
{
    // A missing clipId and an unknown one get the same code.
    EXPECT_EQ(column("size=20")["code"].toInt(), 1);
    EXPECT_EQ(column("clipId=999&size=20")["code"].toInt(), 1);
}

// A claim takes one from the coupon (an unlimited one stays unlimited), and the number it gives
// names the coupon's shop, the street's shops included, whose records the coupons do not carry.
TEST_F(CouponSampleDataTest, AClaimTakesOneAndItsNumberNamesTheShop)
{
    const httplib::Headers signedIn{{"token", client.signIn("xiaoyu")}};
    const auto claim = [&](const std::string &couponId) {
        return client.postForm("/api/coupon/get", {{"couponId", couponId}, {"sec", "device"}}, signedIn).object();
    };
    const auto coupon = [&](const std::string &couponId) {
        return client.get("/api/coupon/info?id=" + couponId).object();
    };
    // The numbers left and picked are those expected after the one claim made in the loop. A left
    // of -1 stands for an unlimited coupon, and the claim must not lower it.
    const struct
    {
        const char *id;
        int left;
        int picked;
        const char *shop;
        const char *tel;
    } cases[] = {
        {"9001", 163, 37, "溪口早餐铺", "13900000101"},
        {"9002", -1, 59, "桂花巷手工面馆", "13900000102"},
        {"6602", 24, 26, "阿明茶叶小铺", ""},
        {"20001", 59, 41, "老街面馆1号店", "13900001201"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(coupon(c.id)["shop"].toObject()["name"].toString(), QString::fromUtf8(c.shop));
        const QJsonObject number = claim(c.id);
        // The default of -1 keeps a reply without a code from passing as the success code 0.
        ASSERT_EQ(number["code"].toInt(-1), 0);
        EXPECT_EQ(number["shop"].toObject()["name"].toString(), QString::fromUtf8(c.shop));
        EXPECT_EQ(number["shop"].toObject()["tel"].toString(), QString::fromUtf8(c.tel));
        EXPECT_EQ(number["left"].toInt(), c.left);
        // The coupon is fetched again, so the count is checked in the server's data and not just
        // in the claim's reply.
        const QJsonObject after = coupon(c.id);
        EXPECT_EQ(after["left"].toInt(), c.left);
        EXPECT_EQ(after["picked"].toInt(), c.picked);
    }
}

// "每人限领一张": a second claim of the same user is refused and makes no second number; a coupon
// without that rule gives as many as asked.
TEST_F(CouponSampleDataTest, AOnePerPersonCouponGivesEachUserOneNumber)
{
    const httplib::Headers signedIn{{"token", client.signIn("xiaoyu")}};
    const auto claim = [&](const std::string &couponId) {
        return client.postForm("/api/coupon/get", {{"couponId", couponId}, {"sec", "device"}}, signedIn).object();
    };
    const auto numbersOf = [&](const QString &couponId) {
        int count = 0;
        // Counts the user's numbers for one coupon; each comparison that holds adds 1.
        for (const QJsonValue &number : client.get("/api/coupon/my?status=0", signedIn).object()["items"].toArray())
            count += number["id"].toVariant().toString() == couponId;
        return count;
    };
    // The refusal below means something only if this first claim went through, so a failure here
    // stops the test.
    ASSERT_EQ(claim("9001")["code"].toInt(-1), 0);
    const QJsonObject again = claim("9001");
    EXPECT_EQ(again["code"].toInt(-1), 3);
    EXPECT_EQ(again["message"].toString(), QStringLiteral("每人限领一张，您已领过了"));
    EXPECT_EQ(numbersOf(QStringLiteral("9001")), 1);
    EXPECT_EQ(client.get("/api/coupon/info?id=9001").object()["picked"].toInt(), 37) << "the refusal takes none";

    const httplib::Headers other{{"token", client.signIn("aming")}};
    EXPECT_EQ(client.postForm("/api/coupon/get", {{"couponId", "9001"}, {"sec", "device"}}, other).object()["code"].toInt(-1), 0)
        << "another user still gets his";
}

} // namespace
