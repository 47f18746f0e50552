#include "TestHttpClient.h"
#include "support/LocalServer.h"

#include <QJsonArray>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A product's page record carries the latest of its reviews and messages with their counts, as
// the reviews list and the messages screen page them; a posted message counts at once.
class ProductPageSampleDataTest : public ::testing::Test {
protected:
    QJsonObject info(const std::string &id, const char *type = "0")
    {
        return client.get("/api/product/info?productId=" + id + "&shop=1&type=" + type).object();
    }
    static QStringList idsOf(const QJsonArray &records, const char *key)
    {
        QStringList ids;
        for (const QJsonValue &record : records)
            ids.append(record[key].toVariant().toString());
        return ids;
    }

    LocalServer server;
    TestHttpClient client{server.port()};
};

TEST_F(ProductPageSampleDataTest, ThePageCarriesTheLatestRecordsItCounts)
{
    const struct
    {
        const char *id;
        const char *type;
        int reviews;
        QStringList latestReviews;
        int comments;
        int latestComments;
    } cases[] = {
        {"8002", "0", 1, {"9101"}, 3, 3},
        {"8003", "0", 46, {"9104", "9201", "9202"}, 2, 2},
        {"8005", "0", 4, {"9105", "9106", "9107"}, 1, 1}, // 9109 was deleted
        {"8001", "0", 0, {}, 45, 3},
        {"9511", "2", 1, {"9501"}, 2, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const QJsonObject product = info(c.id, c.type);
        ASSERT_EQ(product["code"].toInt(-1), 0);
        EXPECT_EQ(product["stat"]["reviews"].toInt(), c.reviews);
        EXPECT_EQ(idsOf(product["reviews"].toArray(), "reviewId"), c.latestReviews);
        EXPECT_EQ(product["stat"]["comments"].toInt(), c.comments);
        EXPECT_EQ(product["comments"].toArray().size(), c.latestComments);
        EXPECT_FALSE(product["stat"]["rate"].toString().isEmpty()) << "the rest of the record's figures stay";
    }
}

TEST_F(ProductPageSampleDataTest, APostedMessageCountsAtOnce)
{
    const httplib::Headers signedIn{{"token", client.signIn("xiaoyu")}};
    const QJsonObject posted = client.postForm("/api/article/comment",
        {{"articleId", "8002"}, {"text", "周末有货吗？"}, {"type", "3"}}, signedIn).object();
    ASSERT_EQ(posted["code"].toInt(-1), 0);

    const QJsonObject product = info("8002");
    EXPECT_EQ(product["stat"]["comments"].toInt(), 4);
    ASSERT_EQ(product["comments"].toArray().size(), 3);
    EXPECT_EQ(product["comments"][0]["text"].toString(), QStringLiteral("周末有货吗？"));
}

// A street shop's product comes with its shop, whose owner and figures the seller block shows:
// the owner's picture from the user, the sales and the rating of the product's record.
TEST_F(ProductPageSampleDataTest, AStreetShopsProductComesWithItsSeller)
{
    const QJsonObject shop = info("9701", "1")["shop"].toObject();
    EXPECT_EQ(shop["itemId"].toVariant().toString(), QStringLiteral("6121"));
    const QJsonObject owner = shop["owner"]["user"].toObject();
    EXPECT_FALSE(owner["name"].toString().isEmpty());
    EXPECT_FALSE(owner["avatar"].toString().isEmpty());
    EXPECT_EQ(shop["sellStat"]["sells"].toInt(), 12);
    EXPECT_EQ(shop["sellStat"]["rate"].toString(), QStringLiteral("4.5"));

    const QJsonObject ownShop = info("9501", "1")["shop"].toObject();
    EXPECT_EQ(ownShop["sellStat"]["sells"].toInt(), 24) << "a shop's own figures stay";
    EXPECT_EQ(ownShop["owner"]["user"]["avatar"].toString(), QStringLiteral("portal.200.200.0.202"));
}

} // namespace
