/*
 * Pins down the rules behind the shop editor without opening any screen: which alert a shop earns,
 * how a position is worded and chosen, which tag goes into the record, and which flow types create
 * or edit. The functions under test are static and get all they need as arguments, so the tests
 * only build small model objects. validShop is the common start for the alert tests, which spoil
 * it and look at the first alert that comes back.
 */
#include "ViewControllers/Seller/ShopEdit/ShopEditRules.h"

#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Rules = ShopEditRules;

// Passes every check in firstAlert, so an alert in a test comes from what that test changed. Each
// call makes a new owner; a shared one would carry a spoiled name or phone over into the next
// case.
JurvanShop validShop()
{
    JurvanShop shop;
    shop.owner = std::make_shared<JurvanFormContact>();
    shop.owner->name = QStringLiteral("阿明");
    shop.owner->tel = QStringLiteral("0576-88881234");
    shop.owner->address = QStringLiteral("城南桂花巷");
    shop.title = QStringLiteral("云溪鲜果行");
    shop.openTime = QStringLiteral("09:00");
    shop.closeTime = QStringLiteral("21:00");
    return shop;
}

// Builds the whole chain from owner to user to region, because the region's centre is the fallback
// position and a break at any link means there is none.
std::shared_ptr<JurvanFormContact> ownerInRegion(std::optional<GeoCoordinate> centre)
{
    auto owner = std::make_shared<JurvanFormContact>();
    owner->user = std::make_shared<JurvanUser>();
    owner->user->region = std::make_shared<JurvanRegion>();
    owner->user->region->center = centre;
    return owner;
}

std::shared_ptr<JurvanClipTag> tag(const QString &tagId, const QString &name)
{
    auto made = std::make_shared<JurvanClipTag>();
    made->tagId = tagId;
    made->name = name;
    return made;
}

} // namespace

TEST(ShopEditRulesTest, TheFirstFailingCheckWinsInTheEditorsOrder)
{
    struct Case
    {
        const char *what;
        std::function<void(JurvanShop &)> spoil;
        std::optional<QString> alert;
    };
    // Two rows spoil two fields at once and so fix the order: a missing contact name is reported
    // before a missing title, and a bad phone before a missing address. The title rows sit on both
    // sides of the limit, with 20 units accepted and 21 refused.
    const QList<Case> cases = {
        {"valid", [](JurvanShop &) {}, std::nullopt},
        {"no contact name and no title", [](JurvanShop &s) { s.owner->name.clear(); s.title.clear(); },
         Rules::NoContactNameAlert},
        {"no owner at all", [](JurvanShop &s) { s.owner.reset(); }, Rules::NoContactNameAlert},
        {"spaces are a name", [](JurvanShop &s) { s.owner->name = QStringLiteral("  "); }, std::nullopt},
        {"bad phone before no address", [](JurvanShop &s) { s.owner->tel = QStringLiteral("abc"); s.owner->address.clear(); },
         Rules::BadPhoneAlert},
        {"no address", [](JurvanShop &s) { s.owner->address.clear(); }, Rules::NoAddressAlert},
        {"no title", [](JurvanShop &s) { s.title.clear(); }, Rules::NoTitleAlert},
        {"20 units", [](JurvanShop &s) { s.title = QString(20, QLatin1Char('x')); }, std::nullopt},
        {"21 units", [](JurvanShop &s) { s.title = QString(21, QChar(0x5E97)); }, QStringLiteral("店铺名称不能超过20个字")},
        {"no closing time", [](JurvanShop &s) { s.closeTime.clear(); }, Rules::BadHoursAlert},
    };
    for (const Case &c : cases) {
        JurvanShop shop = validShop();
        c.spoil(shop);
        EXPECT_EQ(Rules::firstAlert(shop), c.alert) << c.what;
    }
}

TEST(ShopEditRulesTest, APhoneIsDigitGroupsJoinedBySingleHyphensOrSpaces)
{
    const QList<std::pair<QString, bool>> phones = {
        {QStringLiteral("13905760001"), true}, {QStringLiteral("0576-8888-1234"), true},
        {QStringLiteral("0576 8888 1234"), true}, {QStringLiteral("0576--8888"), false},
        {QStringLiteral("0576  8888"), false}, {QStringLiteral("-0576"), false},
        {QStringLiteral("0576 "), false}, {QStringLiteral("0576+88"), false}, {QString(), false},
    };
    for (const auto &[phone, valid] : phones) {
        JurvanShop shop = validShop();
        shop.owner->tel = phone;
        // Compares with the phone alert alone. All other fields are valid, so an accepted number
        // gives no alert, which also counts as different. A null number is refused as a bad phone
        // and has no alert of its own.
        EXPECT_EQ(Rules::firstAlert(shop) != Rules::BadPhoneAlert, valid) << phone.toStdString();
    }
}

TEST(ShopEditRulesTest, TheLocationRowNamesTheHemispheresAndKeepsTheSigns)
{
    EXPECT_EQ(Rules::locationText(std::nullopt), QStringLiteral("选择位置"));
    // The row rounds to three decimals, so 31.23456 reads 31.235, and -33.8688 reads -33.869 with
    // its minus kept beside the S. The text for the record has six decimals instead, turning 28.5
    // into 28.500000.
    EXPECT_EQ(Rules::locationText(GeoCoordinate {31.23456, 121.4737}), QStringLiteral("已添加（N: 31.235, E: 121.474）"));
    EXPECT_EQ(Rules::locationText(GeoCoordinate {-33.8688, -70.25}), QStringLiteral("已添加（S: -33.869, W: -70.250）"));
    EXPECT_EQ(Rules::coordinateText(28.5), QStringLiteral("28.500000"));
}

TEST(ShopEditRulesTest, AShopOpensAtItsOwnPositionOnlyWithBothHalves)
{
    const GeoCoordinate centre {28.1, 120.9};
    JurvanShop shop;
    shop.owner = ownerInRegion(centre);
    shop.lat = QStringLiteral("28.700000");
    shop.lng = QStringLiteral("121.200000");
    EXPECT_EQ(Rules::locationOfShop(shop), (GeoCoordinate {28.7, 121.2}));
    // With only the latitude left, both halves come from the region's centre, giving 28.1 and
    // 120.9; the remaining 28.7 is not mixed with the centre's longitude.
    shop.lng.clear();
    EXPECT_EQ(Rules::locationOfShop(shop), centre) << "half a position is no position";
    shop.owner->user->region.reset();
    EXPECT_EQ(Rules::locationOfShop(shop), std::nullopt);
    EXPECT_EQ(Rules::regionCentreOf(nullptr), std::nullopt);
}

TEST(ShopEditRulesTest, ThePickedTagReachesTheRecordAndTheColumnItselfMeansNone)
{
    const auto fruit = tag(QStringLiteral("31"), QStringLiteral("水果"));
    EXPECT_EQ(Rules::recordTagId(true, fruit.get(), QStringLiteral("99")), QStringLiteral("31"));
    EXPECT_EQ(Rules::recordTagId(true, Rules::placeholderTag().get(), QStringLiteral("99")), QString());
    // While the tag row is there it alone decides: with nothing picked the record gets an empty
    // tag, and the opener's 99 is not used as a fallback.
    EXPECT_EQ(Rules::recordTagId(true, nullptr, QStringLiteral("99")), QString());
    EXPECT_EQ(Rules::recordTagId(false, fruit.get(), QStringLiteral("99")), QStringLiteral("99"))
        << "without the row the opener's tag holds";
    // Either flag alone is enough to take the row away.
    EXPECT_TRUE(Rules::showsTagRow(false, false));
    EXPECT_FALSE(Rules::showsTagRow(true, false));
    EXPECT_FALSE(Rules::showsTagRow(false, true));

    JurvanClip clip;
    clip.name = QStringLiteral("商家");
    clip.tags = QList<std::shared_ptr<JurvanClipTag>> {fruit};
    EXPECT_EQ(Rules::publishLineText(clip, QStringLiteral("31")), QStringLiteral("商家/水果"));
    // Tag 32 is not among the column's tags, so the line stops at the column name, with no slash
    // after it.
    EXPECT_EQ(Rules::publishLineText(clip, QStringLiteral("32")), QStringLiteral("商家"));
}

TEST(ShopEditRulesTest, FlowTypesThreeTwelveAndThirtyTwoCreate)
{
    for (int flow : {3, 12, 32})
        EXPECT_TRUE(Rules::isCreatingFlow(flow)) << flow;
    for (int flow : {0, 20, 31})
        EXPECT_FALSE(Rules::isCreatingFlow(flow)) << flow;
    EXPECT_TRUE(Rules::isEditing(false, 20));
    // The flag wins over the flow type: flow 3 creates, but with the flag set it counts as
    // editing. Without the flag, flow 20 is an edit and 32 is not.
    EXPECT_TRUE(Rules::isEditing(true, 3));
    EXPECT_FALSE(Rules::isEditing(false, 32));
}
