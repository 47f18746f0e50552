#include "sample/CollectionGenerator.h"
#include "support/LocalServer.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The shops, orders, coupons and members of the sample portal refer only to records that exist
// and agree with one another.
class CommerceSampleData : public ::testing::Test
{
protected:
    static QJsonArray records(const char *name)
    {
        QFile file(LocalServer::bundledData() + QStringLiteral("/collections/%1.json").arg(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        // A collection given as a recipe is what the server serves once generated.
        if (document.isObject() && sample::CollectionGenerator::isRecipe(document.object()))
            return sample::CollectionGenerator::generate(document.object());
        return document.array();
    }

    static QHash<QString, QJsonObject> byKey(const QJsonArray &list, const QString &key)
    {
        QHash<QString, QJsonObject> keyed;
        for (const QJsonValue &record : list)
            keyed.insert(text(record[key]), record.toObject());
        return keyed;
    }

    static QString text(const QJsonValue &value)
    {
        return value.toVariant().toString();
    }

    const QHash<QString, QJsonObject> users = byKey(records("users"), QStringLiteral("userId"));
    const QHash<QString, QJsonObject> shops = byKey(records("shops"), QStringLiteral("itemId"));
    const QHash<QString, QJsonObject> products = byKey(records("products"), QStringLiteral("id"));
    const QHash<QString, QJsonObject> coupons = byKey(records("coupons"), QStringLiteral("id"));
};

TEST_F(CommerceSampleData, OrdersComeInEveryStatusFromShopsAndProductsThatExist)
{
    QSet<int> statuses;
    for (const QJsonValue &order : records("orders")) {
        const QString shopId = text(order["itemId"]);
        ASSERT_TRUE(shops.contains(shopId)) << shopId.toStdString();
        EXPECT_EQ(text(order["sellerId"]), text(shops[shopId]["ownerId"]));
        EXPECT_TRUE(users.contains(text(order["buyerId"])));
        for (const QJsonValue &line : order["products"].toArray())
            EXPECT_EQ(text(products[text(line["id"])]["itemId"]), shopId);
        statuses.insert(order["status"].toInt());
    }
    // The statuses the buyer's and the seller's order actions start from.
    for (int status : {-1, 0, 1, 2, 3, 10, 11, 14, 15, 20, 22, 10003})
        EXPECT_TRUE(statuses.contains(status)) << status;
}

TEST_F(CommerceSampleData, CouponsNumbersAndMembersBelongToTheirShops)
{
    // The coupons of the 1,000-coupon column are the shop street's.
    const QHash<QString, QJsonObject> streetShops = byKey(records("columnShops"), QStringLiteral("itemId"));
    for (const QJsonValue &coupon : records("coupons"))
        EXPECT_TRUE(shops.contains(text(coupon["itemId"])) || streetShops.contains(text(coupon["itemId"])))
            << text(coupon["id"]).toStdString();
    for (const QJsonValue &number : records("coupon-numbers")) {
        const QString couponId = text(number["id"]);
        ASSERT_TRUE(coupons.contains(couponId));
        EXPECT_EQ(text(number["itemId"]), text(coupons[couponId]["itemId"]));
        EXPECT_TRUE(users.contains(text(number["holderId"])));
    }
    for (const QJsonValue &member : records("shop-members")) {
        EXPECT_TRUE(shops.contains(text(member["itemId"])));
        EXPECT_TRUE(users.contains(text(member["userId"])));
    }
    QSet<QString> accounts;
    for (const QJsonValue &account : records("seller-accounts"))
        accounts.insert(text(account["itemId"]));
    EXPECT_EQ(accounts, QSet<QString>(shops.keyBegin(), shops.keyEnd())) << "one payout account per shop";
}

TEST_F(CommerceSampleData, ShopCountsAndFavouritesAgreeWithTheirRecords)
{
    QHash<QString, int> shopComments;
    for (const QJsonValue &comment : records("shop-comments")) {
        const QString id = text(comment["articleId"]);
        const bool onAShop = comment["entityType"].toInt() == 2;
        EXPECT_TRUE(onAShop ? shops.contains(id) : products.contains(id)) << id.toStdString();
        if (onAShop)
            ++shopComments[id];
    }
    for (const QJsonObject &shop : shops)
        EXPECT_EQ(shop["stat"]["comments"].toInt(), shopComments.value(text(shop["itemId"])));
    for (const QJsonValue &favourites : records("shop-favourites")) {
        const QJsonObject status = favourites["status"].toObject();
        for (const QJsonObject &shop : shops) {
            const bool liked = shop["likedBy"].toArray().contains(favourites["userId"]);
            EXPECT_EQ(status[text(shop["itemId"])].toInt(), liked ? 1 : 0);
        }
    }
}

} // namespace
