/*
 * Checks how user, vendor, score, region and contact records are built from JSON dictionaries and
 * how they compare, expire and describe themselves. Each case passes literal JSON through a
 * fromDictionary call and then reads fields of the result or calls its methods. Expiry is computed
 * from the clock, so those tests hold it still with ScopedNow. The signed-in user, saved vendors,
 * score rules, app id and portal id are process-wide, so tests that touch them must set them
 * before the lookups and put them back or clear them at the end.
 */
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/BuildSettings.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanUserContact.h"
#include "Core/Model/JurvanUserScore.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/Model/SimpleGroupProduct.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Digest.h"
#include "support/ScopedNow.h"

#include <QTimeZone>

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

using coretest::json;

// A fixed instant in UTC lets expiry dates be compared exactly: 3600 seconds later is 13:00 on the
// same day, whatever the machine's zone.
const QDateTime fixedNow = QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc());

// The failed expectation does not stop the test, so a blank user is returned in place of null and
// callers can dereference the result without a check. The JSON is printed to show which input was
// refused.
std::shared_ptr<JurvanUser> user(const QByteArray &dictionary)
{
    auto built = JurvanUser::fromDictionary(json(dictionary));
    EXPECT_TRUE(built) << dictionary.constData();
    return built ? built : std::make_shared<JurvanUser>();
}

TEST(JurvanUser, ReadsIdsFlagsAndLevels)
{
    // A numeric id is turned into text, while the string "12" is not taken and leaves "(null)".
    // The id key wins by being present: with "id": null, userId 12 is ignored. For shop, the
    // number 3 is true but -1, 0 and the string "1" are false; level takes both 5 and "5".
    struct Case { QByteArray dictionary; QString userId; bool shop; qint32 level; };
    const Case cases[] = {
        {R"({"id": "12"})", "(null)", false, 0},
        {R"({"id": 12, "shop": 3, "level": "5"})", "12", true, 5},
        {R"({"userId": 12, "shop": "1", "level": 5})", "12", false, 5},
        {R"({"id": null, "userId": 12, "shop": -1})", "(null)", false, 0},
        {R"({"name": "n", "shop": 0})", "(null)", false, 0},
    };
    for (const Case &c : cases) {
        const auto u = user(c.dictionary);
        EXPECT_EQ(u->userId, c.userId) << c.dictionary.constData();
        EXPECT_EQ(u->shop, c.shop) << c.dictionary.constData();
        EXPECT_EQ(u->level, c.level) << c.dictionary.constData();
    }
    // An empty dictionary gives no user at all, which is why this line bypasses the helper and its
    // expectation.
    EXPECT_FALSE(JurvanUser::fromDictionary(json("{}")));
    // The avatar value "default" is read as having no avatar, but "defaultAvatar" is kept as it
    // stands.
    EXPECT_TRUE(user(R"({"avatar": "default"})")->userAvatar.isNull());
    EXPECT_EQ(user(R"({"avatar": "defaultAvatar"})")->userAvatar, "defaultAvatar");
}

TEST(JurvanUser, ExpiryStatisticsAndGroupProducts)
{
    const ScopedNow clock(fixedNow);
    const auto u = user(R"({"id": 1, "expire": 3600, "expireSeconds": 60, "vip": 1, "block": true,
        "stat": {"links": 4, "likes": 9},
        "product": [{"productId": 1, "type": 2}, {"productId": 2, "type": 1}, {"productId": 3, "type": "2"}, {}]})");
    // The two lifetimes are separate: expire gives the token's end at 13:00, expireSeconds the VIP
    // end at 12:01.
    EXPECT_EQ(u->userTokenExpire, fixedNow.addSecs(3600));
    EXPECT_EQ(u->VIPExpire, fixedNow.addSecs(60));
    EXPECT_EQ(u->isVip, 1.0);
    EXPECT_EQ(u->blockedByMe, 1.0);
    EXPECT_FALSE(u->blockedByOther);
    EXPECT_EQ(u->userLinksCount, 4);
    EXPECT_EQ(u->userLikesCount, 9);
    ASSERT_TRUE(u->groups);
    // Of four products, those with type 2 and "2" count as groups; type 1 and the empty entry are
    // skipped. Input order is kept, so index 1 holds product 3. The size is asserted first because
    // at(1) needs two entries.
    ASSERT_EQ(u->groups->size(), 2);
    EXPECT_EQ(u->groups->at(1)->productId, "3");

    // Unlike level, expire is not read from a string. A product list without groups gives an empty
    // list, whereas an empty product array gives a null one, so callers must check the pointer
    // before using it.
    const auto plain = user(R"({"id": 1, "expire": "3600", "product": [{"type": 1}]})");
    EXPECT_FALSE(plain->userTokenExpire.isValid());
    EXPECT_TRUE(plain->groups && plain->groups->isEmpty());
    EXPECT_FALSE(user(R"({"id": 1, "product": []})")->groups);
}

TEST(JurvanUser, EqualityIntegrityAndVendors)
{
    const auto a = user(R"({"id": 1, "name": "n", "token": "t1"})");
    // The token takes part in equality, but a phone present on one side does not make two users
    // differ.
    EXPECT_FALSE(*a == *user(R"({"id": 1, "name": "n", "token": "t2"})"));
    EXPECT_TRUE(*a == *user(R"({"id": 1, "name": "n", "token": "t1", "phone": "x"})"));
    // Name, desc, addr and phone are enough without an avatar. The "defaultAvatar" value or an
    // empty desc makes the profile incomplete.
    EXPECT_TRUE(user(R"({"name": "n", "desc": "d", "addr": "a", "phone": "p"})")->isIntegrated());
    EXPECT_FALSE(user(R"({"name": "n", "desc": "d", "addr": "a", "phone": "p", "avatar": "defaultAvatar"})")->isIntegrated());
    EXPECT_FALSE(user(R"({"name": "n", "desc": "", "addr": "a", "phone": "p"})")->isIntegrated());

    const auto vendor = JurvanVendor::fromDictionary(json(R"({"id": 11})"));
    // Provider and vendor id are matched as text: the number 11 becomes "11", while "011" stays
    // different. When both are missing there is no match either, so a user without a provider does
    // not belong to a vendor without an id.
    EXPECT_TRUE(user(R"({"provider": 11})")->isVendorUser(*vendor));
    EXPECT_FALSE(user(R"({"provider": "011"})")->isVendorUser(*vendor));
    EXPECT_FALSE(user(R"({"id": 1})")->isVendorUser(*JurvanVendor::fromDictionary(json("{}"))));
    const QString described = user(R"({"name": "n", "token": "secret-token", "region": {"id": 2, "name": "r"}})")->description();
    EXPECT_TRUE(described.contains("name: n; avatar: (null); anonymous: 0; region: <JurvanRegion"));
    // Descriptions may end up in logs, so the token must stay out of the text.
    EXPECT_FALSE(described.contains("secret-token"));
}

TEST(JurvanVendor, SecretsExpiryAndEquality)
{
    const ScopedNow clock(fixedNow);
    // The first character of the token sets how far the secret is rotated left, from 1 to 5
    // places. With "a" the shift is 3, so "abcdef" becomes "defabc"; "abc" moves as a whole and
    // comes out unchanged, and "ab" is shorter than the shift and gives null. An empty token has
    // no first character, so there is no secret.
    struct Case { QByteArray key; QString ssoKey; QString secret; };
    const Case cases[] = {
        {R"({"token": "a", "secret": "abcdef"})", "a", "defabc"},   // 97 % 5 + 1 = 3
        {R"({"token": "d", "secret": "abcdef"})", "d", "bcdefa"},   // 100 % 5 + 1 = 1
        {R"({"token": "", "secret": "abcdef"})", "", QString()},
        {R"({"token": "a", "secret": "ab"})", "a", QString()},      // too short to rotate
        {R"({"token": "a", "secret": "abc"})", "a", "abc"},
        {R"("not a dictionary")", QString(), QString()},
    };
    for (const Case &c : cases) {
        const auto vendor = JurvanVendor::fromDictionary(json("{\"key\": " + c.key + "}"));
        EXPECT_EQ(vendor->ssoKey, c.ssoKey) << c.key.constData();
        // QString compares null and empty as equal, so the null state needs its own check.
        EXPECT_EQ(vendor->ssoSecret.isNull(), c.secret.isNull()) << c.key.constData();
        EXPECT_EQ(vendor->ssoSecret, c.secret) << c.key.constData();
    }

    // An expiredInSeconds of -1 stands for 365 days, not for a moment in the past. Without the
    // field the binding counts as expired at once.
    const auto year = JurvanVendor::fromDictionary(json(R"({"id": "11", "expiredInSeconds": -1})"));
    EXPECT_EQ(year->bindingExpiredDate, fixedNow.addDays(365));
    EXPECT_FALSE(year->expired());
    const auto expired = JurvanVendor::fromDictionary(json(R"({"id": "11"})"));
    EXPECT_TRUE(expired->expired());
    // The same expired vendor is still itself, so lists can find and remove it.
    EXPECT_TRUE(*expired == *expired);
    QList<std::shared_ptr<JurvanVendor>> vendors{year, expired};
    EXPECT_EQ(std::count_if(vendors.begin(), vendors.end(), [&](const auto &v) { return *v == *expired; }), 1);
    // Both vendors have id "11", so equality must look at more than the id.
    EXPECT_FALSE(*year == *expired);
    EXPECT_EQ(year->description(), "11");
}

TEST(JurvanVendor, StatusTextsAndLookupById)
{
    // The user is signed in through provider "11", which decides the texts below. An unbound
    // vendor offers binding, a bound one shows "已绑定", and the one the user signed in with shows
    // nothing. Expiry comes before that exception: with 0 seconds left, or no expiry field,
    // vendors 11 and 12 both ask to be bound again.
    const ScopedNow clock(fixedNow);
    const auto previousUser = JurvanSDLibraryAccount::getCurrentUser();
    auto signedIn = std::make_shared<JurvanUser>();
    signedIn->userId = QStringLiteral("1");
    signedIn->provider = QStringLiteral("11");
    JurvanSDLibraryAccount::setCurrentUser(signedIn, false);

    struct Case { QByteArray dictionary; QString status; };
    const Case cases[] = {
        {R"({"id": "11", "binded": 0, "expiredInSeconds": 60})", "点击绑定"},
        {R"({"id": "11", "binded": 1, "expiredInSeconds": 60})", ""},
        {R"({"id": "12", "binded": 1, "expiredInSeconds": 60})", "已绑定"},
        {R"({"id": "11", "binded": 1, "expiredInSeconds": 0})", "重新绑定"},
        {R"({"id": "12", "binded": 1})", "重新绑定"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(JurvanVendor::fromDictionary(json(c.dictionary))->statusString(), c.status) << c.dictionary.constData();
    // With nobody signed in there is no own provider, so the vendor that gave an empty text now
    // reads as bound.
    JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    EXPECT_EQ(JurvanVendor::fromDictionary(json(cases[1].dictionary))->statusString(), "已绑定");

    JurvanSDLibraryAccount::saveVendors(std::nullopt);
    EXPECT_FALSE(JurvanVendor::vendorOfVendorId(11)) << "no saved list";
    // The order in the list matters. "011" comes first and would win if ids were compared as
    // numbers, and "second" shares id "11" with "sina", so finding "sina" shows a text match that
    // stops at the first hit.
    const auto padded = JurvanVendor::fromDictionary(json(R"({"id": "011", "name": "padded"})"));
    const auto sina = JurvanVendor::fromDictionary(json(R"({"id": "11", "name": "sina"})"));
    const auto second = JurvanVendor::fromDictionary(json(R"({"id": "11", "name": "second"})"));
    JurvanSDLibraryAccount::saveVendors(JurvanSDLibraryAccount::VendorList{padded, sina, second});
    ASSERT_TRUE(JurvanVendor::vendorOfVendorId(11));
    EXPECT_EQ(JurvanVendor::vendorOfVendorId(11)->vendorName, "sina");
    EXPECT_FALSE(JurvanVendor::vendorOfVendorId(12));
    JurvanSDLibraryAccount::saveVendors(std::nullopt);
    JurvanSDLibraryAccount::setCurrentUser(previousUser, false);
}

TEST(JurvanScoreRule, LookupByTypeAndToastsOncePerRuleUserAppAndPortal)
{
    auto &status = JurvanAppStatus::sharedInstance();
    // Two rules share the name "post"; the later one, with score 3, is the one found.
    status.setScoreRulesData(json(R"([{"name": "post", "score": 1}, {"name": "post", "score": 3}, {"name": "phone"}])"));
    ASSERT_TRUE(JurvanScoreRule::scoreRuleWithType(JurvanScoreRuleTypePost));
    EXPECT_EQ(JurvanScoreRule::scoreRuleWithType(JurvanScoreRuleTypePost)->score, 3);
    EXPECT_FALSE(JurvanScoreRule::scoreRuleWithType(JurvanScoreRuleTypeShareApp));

    const auto previousUser = JurvanSDLibraryAccount::getCurrentUser();
    auto &manager = WelmAppInfoManager::defaultManager();
    const QString previousApp = manager.appId();
    manager.setAppId(QStringLiteral("12"));
    JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    const auto post = JurvanScoreRule::scoreRuleWithType(JurvanScoreRuleTypePost);
    const auto phone = JurvanScoreRule::scoreRuleWithType(JurvanScoreRuleTypePhone);
    // The key hashes rule name, user id, app id and portal id joined by underscores, with "(null)"
    // for a missing part. The toast mark is kept per key, so changing one part makes the toast due
    // again.
    EXPECT_EQ(post->typeKey(), pf::Digest::md5Hex(QStringLiteral("post_(null)_12_(null)")));

    EXPECT_TRUE(post->shouldShowToast());
    post->setHasShownToast();
    EXPECT_FALSE(post->shouldShowToast());
    EXPECT_TRUE(phone->shouldShowToast()) << "another rule";
    auto other = std::make_shared<JurvanUser>();
    other->userId = QStringLiteral("8");
    JurvanSDLibraryAccount::setCurrentUser(other, false);
    EXPECT_EQ(post->typeKey(), pf::Digest::md5Hex(QStringLiteral("post_8_12_(null)")));
    EXPECT_TRUE(post->shouldShowToast()) << "another user";
    // Signing out first leaves the portal as the one part that differs from the marked key.
    JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    BuildSettings::setPortalId(QStringLiteral("p3"));
    EXPECT_TRUE(post->shouldShowToast()) << "another portal";
    BuildSettings::setPortalId(QString());
    // With no user and no portal the key is the first one again, and its mark still holds.
    EXPECT_FALSE(post->shouldShowToast());

    status.setScoreRulesData(QJsonArray());
    manager.setAppId(previousApp);
    JurvanSDLibraryAccount::setCurrentUser(previousUser, false);
}

TEST(ScoresAndRegions, Readings)
{
    // Here level is not read from a string, unlike the level of JurvanUser. Neither an empty date
    // nor one written with slashes gives a valid date.
    const auto score = JurvanUserScore::fromDictionary(json(R"({"level": "3", "score": 5, "lastSignedDate": ""})"));
    EXPECT_EQ(score->level, 0);
    EXPECT_EQ(score->score, 5);
    EXPECT_FALSE(score->lastSignedDate.isValid());
    EXPECT_FALSE(JurvanUserScore::fromDictionary(json(R"({"lastSignedDate": "2024/01/02"})"))->lastSignedDate.isValid());

    for (const char *noName : {R"({})", R"({"name": ""})", R"({"score": 5})"})
        EXPECT_EQ(JurvanScoreRule::fromDictionary(json(noName))->type(), "Unknow") << noName;
    const auto rule = JurvanScoreRule::fromDictionary(json(R"({"name": "shareApp", "score": "5", "expr": 2})"));
    EXPECT_EQ(rule->type(), JurvanScoreRuleTypeShareApp);
    EXPECT_EQ(rule->score, 5);
    EXPECT_EQ(rule->expr, 2);
    EXPECT_FALSE(JurvanScoreRule::fromDictionary(json("[1]")));

    const auto region = JurvanRegion::fromDictionary(json(R"({"id": 7, "center": {"latitude": "31.2", "longitude": 121.5}})"));
    EXPECT_EQ(region->regionId, "7");
    ASSERT_TRUE(region->center);
    EXPECT_DOUBLE_EQ(region->center->latitude, 31.2);
    EXPECT_DOUBLE_EQ(region->center->longitude, 121.5);
    // An empty center object still yields a default coordinate, while a missing center yields
    // none, so the two can be told apart.
    EXPECT_EQ(JurvanRegion::fromDictionary(json(R"({"center": {}})"))->center, GeoCoordinate{});
    EXPECT_FALSE(JurvanRegion::fromDictionary(json(R"({"id": 1})"))->center);
    // Equal id and appId are not enough; the name counts as well.
    EXPECT_FALSE(*JurvanRegion::fromDictionary(json(R"({"id": 1, "appId": "a", "name": "x"})"))
                 == *JurvanRegion::fromDictionary(json(R"({"id": 1, "appId": "a", "name": "y"})")));
}

TEST(ContactCards, OwnerGatesTheFields)
{
    // An owner id of "0" is kept, but the other fields are left null. With owner 25 they are read,
    // and the number 5 becomes the text "5".
    const auto none = JurvanUserContact::fromDictionary(json(R"({"userId": "0", "name": "n", "phone": "p"})"));
    EXPECT_EQ(none->userId, "0");
    EXPECT_TRUE(none->name.isNull());
    const auto card = JurvanUserContact::fromDictionary(json(R"({"userId": 25, "name": "n", "address": 5})"));
    EXPECT_EQ(card->userId, "25");
    EXPECT_EQ(card->address, "5");
    EXPECT_TRUE(JurvanUserContact::fromDictionary(json("{}"))->userId.isNull());
}

} // namespace
