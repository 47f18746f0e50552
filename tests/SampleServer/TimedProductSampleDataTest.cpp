#include "TestHttpClient.h"
#include "support/LocalServer.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The flash sales and group buys of the product pages: their sale status and countdowns follow
// the server's settable clock, and the share-for-discount links lead to the server's own page.
class TimedProductSampleDataTest : public ::testing::Test {
protected:
    QJsonObject info(const char *id, const char *type)
    {
        return client.get(std::string("/api/product/info?productId=") + id + "&type=" + type).object();
    }

    LocalServer server;
    TestHttpClient client{server.port()};
};

TEST_F(TimedProductSampleDataTest, SaleStatusAndCountdownsFollowTheClock)
{
    server.clock().setSecondsAfterOrigin(0);
    const struct
    {
        const char *id;
        const char *type;
        int status;
        int remain;
        int end;
    } atOrigin[] = {
        {"9501", "1", 1, 3600, 10800}, {"9502", "1", 2, 0, 7200}, {"9503", "1", 3, 0, 0},
        {"9505", "1", 1, 5, 3605},     {"9511", "2", 2, 0, 172800}, {"9513", "2", 1, 7200, 180000},
        {"9514", "2", 3, 0, 0},       {"8010", "2", 1, 10800, 442800}, {"8004", "1", 1, 3600, 90000},
    };
    for (const auto &c : atOrigin) {
        const QJsonObject product = info(c.id, c.type);
        EXPECT_EQ(product["code"].toInt(), 0) << c.id;
        EXPECT_EQ(product["groupStatus"].toInt(), c.status) << c.id;
        EXPECT_EQ(product["remainSeconds"].toInt(), c.remain) << c.id;
        EXPECT_EQ(product["endSeconds"].toInt(), c.end) << c.id;
    }

    server.clock().advance(5);
    EXPECT_EQ(info("9505", "1")["groupStatus"].toInt(), 2) << "the sale starts on time";
    EXPECT_EQ(info("9505", "1")["endSeconds"].toInt(), 3600);
    EXPECT_EQ(info("8006", "2")["groupStatus"].toInt(), 2) << "untimed records keep their own status";
}

TEST_F(TimedProductSampleDataTest, ShareLinksPointAtTheServersOfferPage)
{
    const QString page = QStringLiteral(":%1/web/share-discount.html").arg(server.port());
    const QJsonObject product = info("9511", "2");
    EXPECT_TRUE(product["data"]["shareFlowUrl"].toString().startsWith(QStringLiteral("http://")));
    EXPECT_TRUE(product["data"]["shareFlowUrl"].toString().endsWith(page));
    EXPECT_EQ(product["data"]["shareDiscount"].toInt(), 1) << "the rest of the data stays";
    EXPECT_FALSE(info("9512", "2")["data"].toObject().contains("shareFlowUrl"));

    const QJsonObject share = client.get("/api/product/getShareInfo?productId=9511").object();
    EXPECT_EQ(share["data"]["shareUrl"], product["data"]["shareFlowUrl"]);
    EXPECT_EQ(share["data"]["shareName"].toString(), QStringLiteral("杨梅团购（分享获免单）"));
    EXPECT_TRUE(client.get("/web/share-discount.html").body.contains("分享获免单"));
}

} // namespace
