#include "Core/Config/AppInfoSettings.h"
#include "Core/Config/ConfigDictionary.h"

#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

TEST(AppInfoSettings, ReadsTheKeysBothConfigurationsShare)
{
    AppInfoSettings settings;
    settings.amapKey = QStringLiteral("held");
    settings.read(ConfigDictionary(QVariantMap{
        {"APPABOUT", "about"}, {"UMENGID", "u"}, {"SHOWAD", "1"}, {"ADSLOTID", "a"}, {"SplashAdSlotId", "s"},
        {"LOGINREQUIRED", "2"}, {"THEME", AppInfoSettings::FeedTitleImageTheme}, {"PUSH", "0"}, {"WXAPPID", "w"},
        {"QQAppId", "q"}, {"GLOBALSHARE", "g"}, {"GLOBALCLIPLAYOUT", "c"}, {"NAVIBIGIMG", "n"},
        {"ARTICLENOTESTYLE", "note"}, {"QRIMAGE", "qr"}, {"BARURL", "b"}, {"SUPPORTORDER", "1"}}));

    const QStringList texts = {settings.appAbout, settings.umengId,         settings.adslotId, settings.splashAdSlotId,
                               settings.wxKey,    settings.qqAppId,         settings.globalShareType,
                               settings.globalClipLayout, settings.naviBigImage, settings.noteStyle,
                               settings.qrImage,  settings.barURL};
    EXPECT_EQ(texts, (QStringList{"about", "u", "a", "s", "w", "q", "g", "c", "n", "note", "qr", "b"}));
    EXPECT_TRUE(settings.showAd);
    EXPECT_FALSE(settings.push);
    EXPECT_EQ(settings.loginType, 1);
    EXPECT_TRUE(settings.showFeedTitleImage) << "the title image follows the theme";
    EXPECT_TRUE(settings.supportOrderFunction);
    EXPECT_TRUE(settings.showTasksListInPublic);
    EXPECT_EQ(settings.amapKey, "held") << "a list without a map key keeps the one held";

    settings.read(ConfigDictionary(QVariantMap{{"AMAPKEY", "m"}, {"LOGINREQUIRED", "0"}}));
    EXPECT_EQ(settings.amapKey, "m");
    EXPECT_EQ(settings.loginType, 0);
    EXPECT_FALSE(settings.showFeedTitleImage);
    EXPECT_TRUE(settings.appAbout.isNull());
}

} // namespace
