#include "Core/Skins/SkinTestSupport.h"
#include "support/ResourceFolder.h"

#include <QFile>

#include <ostream>

namespace {

struct HexCase
{
    const char *name;
    const char *text;
    bool isColor;
};

void PrintTo(const HexCase &c, std::ostream *os)
{
    *os << c.name;
}

class JurvanSDSkinManagerHexTest : public SkinTest, public ::testing::WithParamInterface<HexCase>
{
};

TEST_P(JurvanSDSkinManagerHexTest, OnlySixBareHexDigitsMakeAColour)
{
    JurvanSDSkinManager manager;
    manager.setUp(table({{"x", QString::fromLatin1(GetParam().text)}}));

    EXPECT_EQ(JurvanSDSkinManager::isHexTypeColor(QString::fromLatin1(GetParam().text)), GetParam().isColor);
    if (GetParam().isColor)
        EXPECT_NE(manager.getSkinColor("x").alpha(), 0);
    else
        expectClear(manager.getSkinColor("x"));
}

INSTANTIATE_TEST_SUITE_P(Texts, JurvanSDSkinManagerHexTest,
                         ::testing::Values(HexCase{"MixedCase", "00ff7F", true},
                                           HexCase{"UpperCase", "ABCDEF", true},
                                           HexCase{"Black", "000000", true},
                                           HexCase{"NumberSign", "#00ff7F", false},
                                           HexCase{"ZeroX", "0x00ff7F", false},
                                           HexCase{"FourDigits", "ff7F", false},
                                           HexCase{"NonHexDigit", "00ff7G", false},
                                           HexCase{"WithAlpha", "00ff7F00", false},
                                           HexCase{"LeadingBlank", " 0ff7F", false},
                                           HexCase{"Empty", "", false}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(SkinTest, ColoursByKeyWithAlphaAndIgnoredGroup)
{
    JurvanSDSkinManager manager;
    manager.setUp(table({{"b", "1B1E21"}}));

    expectRgb(manager.getSkinColor("b"), 27, 30, 33);
    expectRgb(manager.getSkinColor("b", 0.5f), 27, 30, 33, 0.5f);
    expectRgb(manager.getSkinColor("b", QStringLiteral("ArticleDetailColorDict")), 27, 30, 33);
    expectRgb(manager.getSkinColor("b", QString()), 27, 30, 33);
    expectRgb(manager.getSkinColor("b", QStringLiteral("any"), 0.25f), 27, 30, 33, 0.25f);
    expectClear(manager.getSkinColor("missing"));
    expectClear(manager.getSkinColor("missing", QStringLiteral("any")));
}

TEST_F(SkinTest, FallbackColourOnlyWhenTheKeyGivesNone)
{
    JurvanSDSkinManager manager;
    manager.setUp(table({{"a0", "000000"}, {"bad", "#FFFFFF"}}));

    expectRgb(manager.getSkinColorDefaultValue("missing", 0x1B1E21), 27, 30, 33);
    expectRgb(manager.getSkinColorDefaultValue("bad", 0x808080), 128, 128, 128);
    expectRgb(manager.getSkinColorDefaultValue("a0", 0xFFFFFF), 0, 0, 0);
}

TEST_F(SkinTest, TableIsTheUnionOfGroupsAndIgnoresTopLevelValues)
{
    JurvanSDSkinManager manager;
    manager.setUp(QVariantMap{{"A", QVariantMap{{"k", "111111"}, {"a", "AAAAAA"}}},
                              {"B", QVariantMap{{"k", "222222"}}},
                              {"Empty", QVariantMap()},
                              {"k0", "333333"},
                              {"HtmlStyleDict", QVariantMap{{"HtmlStyleName", "grey"}}}});

    EXPECT_EQ(manager.getSkinColorString("k"), "222222");
    EXPECT_EQ(manager.getSkinColorString("a"), "AAAAAA");
    EXPECT_TRUE(manager.getSkinColorString("k0").isNull());
    EXPECT_FALSE(manager.skinColorsDict().contains("A"));
    EXPECT_EQ(manager.getHtmlContentStyle(), "grey");

    manager.setUp(QVariant(QStringLiteral("not a dictionary")));
    manager.setUp(QVariant());
    EXPECT_EQ(manager.getSkinColorString("a"), "AAAAAA");
}

TEST_F(SkinTest, StartsWithTheApplicationsOwnTable)
{
    writeMainTable(table({{"b", "010203"}}));
    writeTheme("grey_st01", table({{"b", "0A0B0C"}}));

    JurvanSDSkinManager manager;
    expectRgb(manager.getSkinColor("b"), 1, 2, 3);
}

TEST_F(SkinTest, WithoutAnApplicationTableTheFallbackThemesIsLoadedOnFirstUse)
{
    writeTheme("grey_st01", table({{"b", "0A0B0C"}}));

    JurvanSDSkinManager manager;
    expectRgb(manager.getSkinColor("b"), 10, 11, 12);
    EXPECT_EQ(manager.resourceBundle(), bundlePath("grey_st01"));
}

TEST_F(SkinTest, ThemesReplaceTheWholeTable)
{
    writeMainTable(table({{"b", "010203"}, {"only-main", "010101"}}));
    writeTheme("grey_st01", table({{"b", "0A0B0C"}}));
    writeTheme("blue_st01", table({{"b", "0000FF"}}));
    writeTheme("red_ckxx01", table({{"b", "FF0000"}}));
    JurvanSDSkinManager manager;

    manager.setTheme("red_ckxx01");
    expectRgb(manager.getSkinColor("b"), 255, 0, 0);
    expectClear(manager.getSkinColor("only-main"));

    manager.setTheme(QString());
    expectRgb(manager.getSkinColor("b"), 0, 0, 255);
    EXPECT_EQ(manager.resourceBundle(), bundlePath("blue_st01"));

    manager.setTheme("no-such-theme");
    expectRgb(manager.getSkinColor("b"), 10, 11, 12);
}

TEST_F(SkinTest, ThemeNamesThatWouldLeaveTheResourcesAreRefused)
{
    writeTheme("grey_st01", table({{"b", "0A0B0C"}}));
    QTemporaryDir outside;
    writeTable(outside.filePath("evil.bundle"), table({{"b", "FF00FF"}}));
    const QString escaping = QDir(m_resources.path()).relativeFilePath(outside.filePath("evil"));

    EXPECT_TRUE(JurvanSDSkinManager::resourceBundleForTheme(escaping).isNull());
    JurvanSDSkinManager manager;
    manager.setTheme(escaping);
    expectRgb(manager.getSkinColor("b"), 10, 11, 12);
}

TEST_F(SkinTest, BackgroundColourIsKeptAcrossThemeChanges)
{
    writeTheme("grey_st01", table({{"GlobalBackGroundKey", "F2F2F2"}}));
    writeTheme("blue_st01", table({{"GlobalBackGroundKey", "F0F4F8"}}));
    JurvanSDSkinManager manager;
    expectRgb(manager.backGroundColor(), 0xF2, 0xF2, 0xF2);

    manager.setTheme(QString());
    expectRgb(manager.backGroundColor(), 0xF2, 0xF2, 0xF2);
    expectRgb(manager.backGroundColorWithAlpha(0.5f), 0xF0, 0xF4, 0xF8, 0.5f);
}

TEST_F(SkinTest, MissingFilesGiveAnEmptyTableAndClearColours)
{
    JurvanSDSkinManager manager;
    EXPECT_TRUE(manager.skinColorsDict().isEmpty());
    expectClear(manager.getSkinColor("b"));
    EXPECT_TRUE(manager.getHtmlContentStyle().isNull());
}

// Every key the screens read, in every table the application ships.
TEST(ShippedSkinsTest, DefineEveryKeyTheScreensRead)
{
    const QStringList colourKeys = {
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
        "k0", "k1", "k2", "a0", "b0", "l0", "m0", "GlobalBackGroundKey",
        "FeedImageCardHeat", "FeedImageCardContent", "FeedImageCardTitle", "FeedImageCardTime",
        "FeedImageCardTitleImageFull", "FeedImageCardContentImageFull", "FeedImageCardContentLineBackground",
        "SimpleClipRectangleCell_ImageBgColor", "SimpleClipRectangleCell_ImageBorderColor",
        "JurvanSDTab_BackgroundColor", "JurvanSDTab_TabBarBackColor", "JurvanSDTab_EdgeColor",
        "ArticleDetailOriginalTextKey", "ArticleDetailLikeNumNoOpinion", "ArticleDetailLikeNumLiked",
        "ArticleDetailCommentNumKey", "TextColorTitle", "BackgroundTitleView", "BackgroundCellSelectedIndicator"};
    const QString resources = testsupport::resourcesFolder();
    const QStringList tables = {resources, resources + "/grey_st01.bundle", resources + "/blue_st01.bundle"};

    for (const QString &folder : tables) {
        ASSERT_TRUE(QFile::exists(folder + "/skinofDefaultModel.plist")) << folder.toStdString();
        JurvanSDSkinManager manager;
        manager.setUp(pf::PropertyList::readFile(folder + "/skinofDefaultModel.plist"));
        for (const QString &key : colourKeys)
            EXPECT_TRUE(JurvanSDSkinManager::isHexTypeColor(manager.getSkinColorString(key)))
                << folder.toStdString() << " " << key.toStdString();
        EXPECT_FALSE(manager.getHtmlContentStyle().isEmpty()) << folder.toStdString();
    }
}

} // namespace
