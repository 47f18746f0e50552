/*
 * Checks how a shop becomes the parallel lists that describe its detail rows: titles,
 * descriptions, styles, accessories and attributed descriptions, where one index stands for the
 * same row in each list. The tests start from a full shop and then remove fields, remove the shop
 * itself or vary the call count. The last test sets up resources and a theme first, because it
 * compares fonts and colours.
 */
#include "ViewControllers/Shared/ShopCells/ShopDetailRowTable.h"

#include "Core/Config/MainBundle.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "support/ResourceFolder.h"

#include <QFont>
#include <gtest/gtest.h>

namespace {

using Rows = ShopDetailRowTable;

// Fills in the fields the rows read, so that a test can clear or change one and see its effect
// alone. The contact's name and the user's name differ because the contact row shows both.
std::shared_ptr<JurvanShop> fullShop()
{
    auto shop = std::make_shared<JurvanShop>();
    shop->formId = QStringLiteral("6001");
    shop->title = QStringLiteral("溪口早餐铺");
    shop->memo = QStringLiteral("现磨豆浆，手工油条");
    shop->openTime = QStringLiteral("06:30");
    shop->closeTime = QStringLiteral("13:00");
    shop->lat = QStringLiteral("30.27");
    shop->lng = QStringLiteral("120.15");
    shop->msg = true;
    shop->times = QStringLiteral("7");
    // One blank image is enough: the gallery row depends on the list having an entry, not on what
    // the image holds.
    shop->pics = {std::make_shared<JurvanImage>()};
    shop->owner = std::make_shared<JurvanFormContact>();
    shop->owner->name = QStringLiteral("王阿姨");
    shop->owner->address = QStringLiteral("溪口路 12 号");
    shop->owner->tel = QStringLiteral("13900000101");
    shop->owner->user = std::make_shared<JurvanUser>();
    shop->owner->user->userId = QStringLiteral("501");
    shop->owner->user->userName = QStringLiteral("溪口王姨");
    return shop;
}

TEST(ShopDetailRowTableTest, AShopWithPicturesHasSixRowsAndWithoutFive)
{
    auto shop = fullShop();
    Rows rows = Rows::forShop(shop.get(), false);
    EXPECT_EQ(rows.titles, (QStringList{"溪口早餐铺", "店铺简介", "图片详情", "店铺地址", "店铺联系人", "店铺电话"}));
    EXPECT_EQ(rows.descriptions, (QStringList{"营业时间: 06:30-13:00", "现磨豆浆，手工油条", "", "溪口路 12 号",
                                              "王阿姨（溪口王姨）", "13900000101（拨打7次）"}));
    EXPECT_EQ(rows.styles, (QList<int>{Rows::StyleBanner2, Rows::StyleDefault, Rows::StyleGallery, Rows::StyleDefault,
                                       Rows::StyleDefault, Rows::StyleDefault}));
    EXPECT_EQ(rows.accessoryTypes, (QList<int>{Rows::AccessoryUnfollowed, Rows::AccessoryNone, Rows::AccessoryDisclosure,
                                               Rows::AccessoryLocation, Rows::AccessoryMessage, Rows::AccessoryPhone}));
    EXPECT_EQ(rows.attributedDescriptions.size(), 6);
    EXPECT_EQ(rows.headRowIndex(), 0);

    // Without pictures the gallery row at index 2 drops out and the later rows move up, so the
    // address goes from index 3 to 2. The flag passed as true turns the first row's accessory from
    // unfollowed to followed.
    shop->pics.clear();
    rows = Rows::forShop(shop.get(), true);
    EXPECT_EQ(rows.titles, (QStringList{"溪口早餐铺", "店铺简介", "店铺地址", "店铺联系人", "店铺电话"}));
    EXPECT_EQ(rows.accessoryTypes, (QList<int>{Rows::AccessoryFollowed, Rows::AccessoryNone, Rows::AccessoryLocation,
                                               Rows::AccessoryMessage, Rows::AccessoryPhone}));
    EXPECT_EQ(rows.attributedDescriptions.size(), 5);
    EXPECT_EQ(rows.count(), 5);
}

// Missing fields leave their rows in place with empty texts. Five rows remain here because the
// shop has no pictures, so row indexes shift with the pictures and not with the other fields.
TEST(ShopDetailRowTableTest, MissingFieldsGiveEmptyTextsAndNoAccessory)
{
    auto shop = std::make_shared<JurvanShop>();
    shop->openTime = QStringLiteral("06:30"); // no close time: no hours
    shop->lat = QStringLiteral("30.27");      // no longitude: not locatable
    shop->msg = false;
    shop->owner = std::make_shared<JurvanFormContact>();
    shop->owner->user = std::make_shared<JurvanUser>();
    shop->owner->user->userName = QStringLiteral("溪口王姨"); // a user name without a contact name
    shop->times = QStringLiteral("12");                        // calls without a telephone
    const Rows rows = Rows::forShop(shop.get(), false);
    EXPECT_EQ(rows.titles.first(), QStringLiteral(""));
    EXPECT_EQ(rows.descriptions, (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(rows.accessoryTypes, (QList<int>{Rows::AccessoryUnfollowed, 0, 0, 0, 0}));
    for (const AttributedText &text : rows.attributedDescriptions)
        EXPECT_TRUE(text.isEmpty());

    EXPECT_EQ(Rows::forShop(nullptr, false).count(), 0);
    EXPECT_EQ(Rows::forShop(nullptr, false).headRowIndex(), -1);
    // With no shop to look at, the flag alone sets the length: true counts the gallery row and
    // gives six entries, false gives five. forShop differs, as it gives no rows at all for null.
    EXPECT_EQ(Rows::titlesWithFormOrDraft(nullptr, true), QStringList(6, ""));
    EXPECT_EQ(Rows::descriptionsWithFormOrDraft(nullptr, false), QStringList(5, ""));
    EXPECT_EQ(Rows::attributedDescriptionsWithFormOrDraft(nullptr, false).size(), 5);
}

TEST(ShopDetailRowTableTest, TheTelephoneRowNamesTheCallCountInFullWidthBrackets)
{
    // The caption is the count's text alone; the description is the telephone followed by that
    // caption in brackets, or the bare telephone when there is no caption. 9999 is the last count
    // named exactly, and 10000 already reads 9999+. Leading digits are enough, so "7次" counts as
    // 7, while zero, a negative number and plain words give nothing.
    struct Case {
        const char *times;
        const char *caption;
        const char *description;
    } cases[] = {
        {"", "", "13900000101"},
        {"0", "", "13900000101"},
        {"-3", "", "13900000101"},
        {"1", "拨打1次", "13900000101（拨打1次）"},
        {"9999", "拨打9999次", "13900000101（拨打9999次）"},
        {"10000", "拨打9999+次", "13900000101（拨打9999+次）"},
        {"12000", "拨打9999+次", "13900000101（拨打9999+次）"},
        {"7次", "拨打7次", "13900000101（拨打7次）"},
        {"很多", "", "13900000101"},
    };
    auto shop = fullShop();
    for (const Case &c : cases) {
        shop->times = QString::fromUtf8(c.times);
        EXPECT_EQ(Rows::timesStringWithTimes(shop->times), QString::fromUtf8(c.caption)) << c.times;
        const Rows rows = Rows::forShop(shop.get(), false);
        EXPECT_EQ(rows.descriptions.last(), QString::fromUtf8(c.description)) << c.times;
        EXPECT_EQ(rows.attributedDescriptions.last().string(), QString::fromUtf8(c.description)) << c.times;
    }
    // QString's == treats null and empty as equal, so the table above cannot tell them apart and
    // null is checked here.
    EXPECT_TRUE(Rows::timesStringWithTimes(QStringLiteral("0")).isNull());
}

// The colours come from the skin, which the resources hold.
class ShopDetailRowTableColourTest : public ::testing::Test
{
protected:
    // Remembers the old resource folder, then sets the new one before the theme, since the theme's
    // colours come from the resources.
    ShopDetailRowTableColourTest() : m_previousResources(MainBundle::resourceFolder())
    {
        MainBundle::setResourceFolder(testsupport::resourcesFolder());
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    }
    ~ShopDetailRowTableColourTest() override
    {
        // Both settings are shared by the whole program, so they are put back in the reverse order
        // for the tests that run later.
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        MainBundle::setResourceFolder(m_previousResources);
    }

private:
    QString m_previousResources;
};

TEST_F(ShopDetailRowTableColourTest, TheBracketedPartIsSmallerAndLighterThanTheName)
{
    auto shop = fullShop();
    // Index 4 is the contact row only while the shop has pictures: banner, memo, gallery, address,
    // contact. The number of runs is asserted below before the second one is read.
    const AttributedText contact = Rows::forShop(shop.get(), false).attributedDescriptions.at(4);
    ASSERT_EQ(contact.string(), QStringLiteral("王阿姨（溪口王姨）"));
    const QList<AttributedText::Run> runs = contact.runs();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].text, QStringLiteral("王阿姨"));
    EXPECT_EQ(runs[0].attributes.value(AttributedText::FontAttribute).value<QFont>().pixelSize(), 14);
    EXPECT_EQ(runs[1].attributes.value(AttributedText::FontAttribute).value<QFont>().pixelSize(), 12);
    EXPECT_NE(runs[0].attributes.value(AttributedText::ForegroundColorAttribute),
              runs[1].attributes.value(AttributedText::ForegroundColorAttribute));

    shop->owner->user->userName.clear(); // a name without a user name: no bracket
    EXPECT_EQ(Rows::forShop(shop.get(), false).descriptions.at(4), QStringLiteral("王阿姨"));
    EXPECT_EQ(Rows::forShop(shop.get(), false).attributedDescriptions.at(4).runs().size(), 1);
}

} // namespace
