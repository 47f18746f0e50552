#include "Core/Skins/SkinTestSupport.h"
#include "Core/Skins/ThemedColorResolver.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/ThemedColor.h"

#include <QJsonObject>

#include <ostream>

namespace {

struct ResolveCase
{
    const char *name;
    ThemedColor color;
    QColor expected;
};

void PrintTo(const ResolveCase &c, std::ostream *os)
{
    *os << c.name;
}

class ThemedColorResolverTest : public SkinTest, public ::testing::WithParamInterface<ResolveCase>
{
};

TEST_P(ThemedColorResolverTest, GivesTheColourToDrawWith)
{
    JurvanSDSkinManager skins;
    skins.setUp(table({{"a", "1A2B3C"}, {"e", "ABCDEF"}, {"bad", "#123456"}}));

    EXPECT_EQ(ThemedColorResolver::resolve(GetParam().color, skins), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Colors, ThemedColorResolverTest,
    ::testing::Values(ResolveCase{"Fixed", ThemedColor::fixed(249, 135, 0), QColor(249, 135, 0)},
                      ResolveCase{"Clear", ThemedColor::clear(), QColor(Qt::transparent)},
                      ResolveCase{"SkinKey", ThemedColor::skin("a"), QColor(0x1A, 0x2B, 0x3C)},
                      ResolveCase{"OtherSkinKey", ThemedColor::skin("e"), QColor(0xAB, 0xCD, 0xEF)},
                      ResolveCase{"KeyTheSkinLacks", ThemedColor::skin("z"), QColor(Qt::transparent)},
                      ResolveCase{"KeyWithoutAColour", ThemedColor::skin("bad"), QColor(Qt::transparent)}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(SkinTest, OrderColoursFollowTheThemeInUseWhenDrawn)
{
    writeTheme("first", table({{"a", "112233"}}));
    writeTheme("second", table({{"a", "445566"}}));
    auto &skins = JurvanSDSkinManager::sharedInstance();
    const auto paid = JurvanOrder::fromDictionary(QJsonObject{{"orderId", "1"}, {"status", 3}});
    const auto items = paid->defaultItemsForSellerActor(nullptr);
    ASSERT_FALSE(items.isEmpty());

    skins.setTheme("first");
    expectRgb(ThemedColorResolver::resolve(paid->colorOfStatus()), 0x11, 0x22, 0x33);
    expectRgb(ThemedColorResolver::resolve(items.first().tintColor), 0x11, 0x22, 0x33);
    skins.setTheme("second");
    expectRgb(ThemedColorResolver::resolve(paid->colorOfStatus()), 0x44, 0x55, 0x66);
    skins.setTheme(QString());
}

} // namespace
