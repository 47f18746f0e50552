/*
 * Reads the bundled collections through sample::Collections rather than over HTTP, and follows the
 * ids that tie shops, orders, coupons, users and comments together. The fixture keys users, shops,
 * products and coupons by id; the tests walk the other collections and look their references up in
 * these. Ids are mostly compared as text, so that a number and a string with the same digits
 * match.
 */
#include "sample/Collections.h"
#include "support/LocalServer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The shops, orders, coupons and members of the sample portal refer only to records that exist
// and agree with one another.
class CommerceSampleData : public ::testing::Test
{
protected:
    // A collection as the server serves it: generated from its recipe, joined from its parts.
    static QJsonArray records(const char *name)
    {
        // Static, so the folder is read once per process although the fixture is built anew for
        // each test. It must come before loaded, whose initialiser fills it.
        static sample::Collections bundled;
        static const bool loaded = [] {
            QString error;
            const bool read = bundled.load(LocalServer::bundledData() + QStringLiteral("/collections"), &error);
            EXPECT_TRUE(read) << error.toStdString();
            return read;
        }();
        // After a failed load each call hands out an empty array; the failure itself is reported
        // once, by the initialiser.
        return loaded ? bundled.all(QString::fromLatin1(name)) : QJsonArray();
    }

    // When two records share a key, the later one replaces the earlier.
    static QHash<QString, QJsonObject> byKey(const QJsonArray &list, const QString &key)
    {
        QHash<QString, QJsonObject> keyed;
        for (const QJsonValue &record : list)
            keyed.insert(text(record[key]), record.toObject());
        return keyed;
    }

    // QJsonValue::toString() gives an empty string for a number; going through QVariant turns both
    // 2001 and "2001" into "2001".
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
        // Stops the test here because the lookup below would give an empty object for an unknown
        // shop and add a misleading failure.
        ASSERT_TRUE(shops.contains(shopId)) << shopId.toStdString();
        EXPECT_EQ(text(order["sellerId"]), text(shops[shopId]["ownerId"]));
        EXPECT_TRUE(users.contains(text(order["buyerId"])));
        // An unknown product yields an empty object without an itemId, so this comparison also
        // catches lines whose product does not exist.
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
    for (const QJsonValue &coupon : records("coupons"))
        EXPECT_TRUE(shops.contains(text(coupon["itemId"]))) << text(coupon["id"]).toStdString();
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
    // Comparing whole sets works both ways: a shop without an account fails, and so does an
    // account for a shop that does not exist.
    EXPECT_EQ(accounts, QSet<QString>(shops.keyBegin(), shops.keyEnd())) << "one payout account per shop";
}

// The user record's "shop" flag is what opens a user's own shops on his home and lets him check
// coupon numbers: every owner of a shop that is not deleted carries it.
TEST_F(CommerceSampleData, OwnersOfShopsHaveShopRights)
{
    for (const QJsonObject &shop : shops) {
        if (shop["status"].toInt() == -1)
            continue;
        const QString owner = text(shop["ownerId"]);
        ASSERT_TRUE(users.contains(owner)) << text(shop["itemId"]).toStdString();
        // An owner without the flag reads as 0 and fails.
        EXPECT_GT(users[owner]["shop"].toInt(), 0) << owner.toStdString();
    }
}

TEST_F(CommerceSampleData, ShopCountsAndFavouritesAgreeWithTheirRecords)
{
    QHash<QString, int> shopComments;
    for (const QJsonValue &comment : records("shop-comments")) {
        const QString id = text(comment["articleId"]);
        // Entity type 2 makes articleId a shop's id; with another type it has to be a product's id
        // and is left out of the count.
        const bool onAShop = comment["entityType"].toInt() == 2;
        EXPECT_TRUE(onAShop ? shops.contains(id) : products.contains(id)) << id.toStdString();
        if (onAShop)
            ++shopComments[id];
    }
    // value() gives 0 for a shop nobody commented on, so its stat has to be 0 or absent.
    for (const QJsonObject &shop : shops)
        EXPECT_EQ(shop["stat"]["comments"].toInt(), shopComments.value(text(shop["itemId"])));
    for (const QJsonValue &favourites : records("shop-favourites")) {
        const QJsonObject status = favourites["status"].toObject();
        for (const QJsonObject &shop : shops) {
            // This compares JSON values, not text: the id in likedBy must have the same JSON type
            // as userId.
            const bool liked = shop["likedBy"].toArray().contains(favourites["userId"]);
            // Checked for each shop, liked or not. A shop missing from status reads as 0, so it
            // may be left out unless the user is in its likedBy.
            EXPECT_EQ(status[text(shop["itemId"])].toInt(), liked ? 1 : 0);
        }
    }
}

} // namespace
