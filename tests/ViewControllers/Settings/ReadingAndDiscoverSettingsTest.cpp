#include "ViewControllers/Share/ShareTestSupport.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/PerAppSettings.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Settings/DiscoverSettingsViewController.h"
#include "ViewControllers/Settings/ReadingSetupViewController.h"
#include "ViewControllers/Shared/SettingsRows/JVSDFontSizeView.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

namespace {

class ReadingAndDiscoverSettingsTest : public sharetest::ShareTest
{
protected:
    ReadingAndDiscoverSettingsTest() { JurvanHttpClient::setAPIHost(server.host()); }
    ~ReadingAndDiscoverSettingsTest() override { JurvanAppStatus::sharedInstance().userSettings = QJsonObject(); }

    template <class Screen>
    Screen *open(const QString &className)
    {
        auto *screenController = qobject_cast<Screen *>(ScreenByName::make(className).release());
        screenController->setTitle(QStringLiteral("消息和隐私"));
        window().rootViewController()->presentViewController(screenController, false);
        uitest::settle();
        screenController->tableView()->layoutIfNeeded();
        return screenController;
    }
    static JVSDSettingsViewCell *cellAt(SettingsSuperViewController *screenController, int section, int row)
    {
        return qobject_cast<JVSDSettingsViewCell *>(screenController->tableView()->cellForRowAtIndexPath(pf::IndexPath(section, row)));
    }
    void close()
    {
        window().rootViewController()->dismissViewController(false);
        uitest::settle();
    }

    LocalServer server;
};

} // namespace

TEST_F(ReadingAndDiscoverSettingsTest, ReadingShowsAndStoresTheDevicePreferences)
{
    PerAppSettings::setStreamMode(1);
    PerAppSettings::setWifiAutoDownload(true);
    PerAppSettings::setArticleFontSize(18);
    auto *reading = open<ReadingSetupViewController>(QStringLiteral("ReadingSetupViewController"));
    EXPECT_EQ(cellAt(reading, 0, 1)->accessoryType(), pf::TableViewCell::AccessoryType::Checkmark);
    EXPECT_EQ(cellAt(reading, 0, 0)->accessoryType(), pf::TableViewCell::AccessoryType::None);
    EXPECT_TRUE(cellAt(reading, 1, 0)->switcher()->isOn());
    EXPECT_EQ(cellAt(reading, 2, 0)->fontSizeView()->fontSize(), 16);

    reading->tableViewDidSelectRowAtIndexPath(reading->tableView(), pf::IndexPath(0, 2));
    EXPECT_EQ(PerAppSettings::streadMode(), 2);
    uitest::settle();
    reading->tableView()->layoutIfNeeded();
    EXPECT_EQ(cellAt(reading, 0, 2)->accessoryType(), pf::TableViewCell::AccessoryType::Checkmark);

    reading->tableViewDidSelectRowAtIndexPath(reading->tableView(), pf::IndexPath(1, 0));
    EXPECT_FALSE(PerAppSettings::wifiAutoDownload());
    JVSDSettingsViewCell *wifi = cellAt(reading, 1, 0);
    wifi->switcher()->setOn(true);
    wifi->switcher()->sendActionsForControlEvents(pf::Control::ValueChanged);
    EXPECT_TRUE(PerAppSettings::wifiAutoDownload());
    shoot(QStringLiteral("settings_reading.png"));
}

TEST_F(ReadingAndDiscoverSettingsTest, DiscoverySendsTheStoredSettingsMergedWithTheChanges)
{
    JurvanAppStatus::sharedInstance().userSettings = QJsonObject {{"sound", "1"}, {"wLikes", 1}};
    auto *discover = open<DiscoverSettingsViewController>(QStringLiteral("DiscoverSettingsViewController"));
    for (int row : {0, 1})
        EXPECT_TRUE(cellAt(discover, 0, row)->switcher()->isOn());
    EXPECT_TRUE(cellAt(discover, 1, 0)->switcher()->isOn());
    shoot(QStringLiteral("settings_discover.png"));
    // Flipping a missing key and back still sends it, now as a text.
    discover->tableViewDidSelectRowAtIndexPath(discover->tableView(), pf::IndexPath(0, 1));
    discover->tableViewDidSelectRowAtIndexPath(discover->tableView(), pf::IndexPath(0, 1));
    close();
    ASSERT_TRUE(waitUntil([&] { return server.requests().lastTo(QStringLiteral("/api/user/saveSetting")).has_value(); }));
    const auto sent = server.requests().lastTo(QStringLiteral("/api/user/saveSetting"));
    EXPECT_EQ(sent->param(QStringLiteral("disT2")), QStringLiteral("1"));
    EXPECT_EQ(sent->param(QStringLiteral("sound")), QStringLiteral("1"));
    EXPECT_EQ(sent->param(QStringLiteral("wLikes")), QStringLiteral("1"));
    EXPECT_FALSE(sent->hasParam(QStringLiteral("disT1")));
}
