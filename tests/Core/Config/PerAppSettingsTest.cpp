#include "Core/Config/ConfigTestSupport.h"

#include "Core/Config/PerAppSettings.h"
#include "Core/Config/WelmPortalInfoManager.h"

namespace {

class PerAppSettingsTest : public AppStateTest
{
};

TEST_F(PerAppSettingsTest, FontSizeIsFourteenTwentyOrSixteen)
{
    EXPECT_EQ(PerAppSettings::articleFontSize(), 16) << "before the first use wrote anything";
    const std::pair<qint64, qint64> sizes[] = {{14, 14}, {20, 20}, {18, 16}, {15, 16}, {-14, 16}, {40, 16}};
    for (const auto &[stored, read] : sizes) {
        PerAppSettings::setArticleFontSize(stored);
        EXPECT_EQ(PerAppSettings::articleFontSize(), read) << stored;
    }
    EXPECT_EQ(defaults().integerForKey(QStringLiteral("12_UserDefaultsKey_ArticleFontSize")), 40)
        << "stored as given";
}

TEST_F(PerAppSettingsTest, FirstUseMarksTheAppAndResetsEveryReadingSetting)
{
    EXPECT_FALSE(PerAppSettings::hasUsedApp());
    EXPECT_EQ(PerAppSettings::streadMode(), 0);
    EXPECT_FALSE(PerAppSettings::wifiAutoDownload());
    PerAppSettings::setStreamMode(3);
    PerAppSettings::setWifiAutoDownload(false);
    PerAppSettings::setScreenBrightness(80.25);
    PerAppSettings::setArticleFontSize(20);
    PerAppSettings::setReadLaterItem(5);
    PerAppSettings::setAutoShare(true);
    PerAppSettings::setReceiveNotification(false);

    PerAppSettings::setHasUsedApp();

    EXPECT_TRUE(PerAppSettings::hasUsedApp());
    EXPECT_EQ(PerAppSettings::streadMode(), 1);
    EXPECT_TRUE(PerAppSettings::wifiAutoDownload());
    EXPECT_DOUBLE_EQ(PerAppSettings::screenBrightness(), 50.0);
    EXPECT_EQ(PerAppSettings::articleFontSize(), 16);
    EXPECT_EQ(PerAppSettings::readLaterItem(), 2);
    EXPECT_FALSE(PerAppSettings::autoShare());
    EXPECT_TRUE(PerAppSettings::receiveNotification());
}

TEST_F(PerAppSettingsTest, BrightnessKeepsTheStoredFloatsPrecision)
{
    PerAppSettings::setScreenBrightness(0.1);
    EXPECT_DOUBLE_EQ(PerAppSettings::screenBrightness(), double(0.1f));
}

TEST_F(PerAppSettingsTest, TwoAppsKeepTheirOwnSettings)
{
    PerAppSettings::setAutoShare(true);
    PerAppSettings::setHasUsedApp();
    PerAppSettings::setArticleFontSize(20);

    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("34"));
    EXPECT_FALSE(PerAppSettings::hasUsedApp());
    EXPECT_EQ(PerAppSettings::articleFontSize(), 16);
    PerAppSettings::setArticleFontSize(14);

    WelmAppInfoManager::defaultManager().setAppId(AppId);
    EXPECT_TRUE(PerAppSettings::hasUsedApp());
    EXPECT_EQ(PerAppSettings::articleFontSize(), 20);
}

// A portal build from the start: the portal configuration exists once the app's is made.
struct PortalBuild
{
    PortalBuild() { BuildSettings::setPortalId(QStringLiteral("900")); }
};

class PortalSettingsTest : private PortalBuild, public AppStateTest
{
};

TEST_F(PortalSettingsTest, APortalBuildKeepsTheFirstUseMarkInThePortalConfiguration)
{
    WelmPortalInfoManager *portal = WelmPortalInfoManager::defaultManager();
    ASSERT_NE(portal, nullptr);
    EXPECT_FALSE(PerAppSettings::hasUsedApp());

    PerAppSettings::setHasUsedApp();
    portal->waitForPendingWrites();

    EXPECT_TRUE(PerAppSettings::hasUsedApp());
    EXPECT_TRUE(portal->hasUsedApp());
    EXPECT_FALSE(defaults().objectForKey(QStringLiteral("12_UserDefaultsKey_HasUsedApp")).isValid());
    EXPECT_EQ(defaults().integerForKey(QStringLiteral("12_UserDefaultsKey_StreamMode")), 1);
}

} // namespace
