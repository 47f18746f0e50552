#include "ViewControllers/Share/ShareTestSupport.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Application/JurvanAppDelegateBridges.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/RemoteNotificationSettings.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Settings/NotificationConfigureViewController.h"
#include "ViewControllers/Settings/NotificationSettingRows.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QJsonDocument>

namespace {

class RecordingBridges : public JurvanAppDelegateBridges
{
public:
    QStringList played;
    void playNotificationSound() override { played << QStringLiteral("sound"); }
    void playNotificationShake() override { played << QStringLiteral("shake"); }
};

class FixedPermission : public pf::RemoteNotificationSettings
{
public:
    explicit FixedPermission(bool allowed) : m_allowed(allowed) {}
    bool notificationsAllowed() const override { return m_allowed; }

private:
    bool m_allowed;
};

class NotificationConfigureViewControllerTest : public sharetest::ShareTest
{
protected:
    NotificationConfigureViewControllerTest()
    {
        JurvanHttpClient::setAPIHost(server.host());
        JurvanAppDelegateBridges::install(bridges);
        JurvanAppStatus::sharedInstance().userSettings = QJsonObject {{"pushT1", "1"}, {"pushT3", "1"}, {"pushT4", "0"},
                                                                      {"lang", "zh"}};
    }
    ~NotificationConfigureViewControllerTest() override
    {
        JurvanAppDelegateBridges::install(nullptr);
        pf::RemoteNotificationSettings::install(nullptr);
        JurvanAppStatus::sharedInstance().userSettings = QJsonObject();
    }
    NotificationConfigureViewController *open()
    {
        auto *settings = qobject_cast<NotificationConfigureViewController *>(
            ScreenByName::make(QStringLiteral("NotificationConfigureViewController")).release());
        settings->setTitle(QStringLiteral("通知设置"));
        window().rootViewController()->presentViewController(settings, false);
        uitest::settle();
        return settings;
    }
    JVSDSettingsViewCell *cellAt(NotificationConfigureViewController *settings, int section, int row)
    {
        settings->tableView()->layoutIfNeeded();
        return qobject_cast<JVSDSettingsViewCell *>(settings->tableView()->cellForRowAtIndexPath(pf::IndexPath(section, row)));
    }
    void close()
    {
        window().rootViewController()->dismissViewController(false);
        uitest::settle();
    }

    LocalServer server;
    std::shared_ptr<RecordingBridges> bridges = std::make_shared<RecordingBridges>();
};

} // namespace

TEST(NotificationSettingRowsTest, SwitchStates)
{
    const struct {
        QStringList keys;
        QJsonObject stored;
        bool on;
    } cases[] = {
        {{"pushT2"}, {}, true},
        {{"pushND"}, {}, false},
        // A missing sound or vibration is off, as the push receiver takes it.
        {{"sound"}, {}, false},
        {{"shake"}, {}, false},
        {{"sound"}, {{"sound", 1}}, true},
        {{"pushT3", "pushT4"}, {{"pushT3", "1"}}, true},
        {{"pushT3", "pushT4"}, {{"pushT3", "1"}, {"pushT4", "0"}}, false},
        {{"badge"}, {{"badge", "0"}}, false},
        {{}, {}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NotificationSettingRows::switchState(c.keys, c.stored), c.on) << c.keys.join(',').toStdString();
    EXPECT_EQ(NotificationSettingRows::keysForRow(1, 2), (QStringList {"pushT3", "pushT4"}));
    EXPECT_TRUE(NotificationSettingRows::keysForRow(0, 0).isEmpty());
    EXPECT_TRUE(NotificationSettingRows::keysForRow(9, 0).isEmpty());
}

TEST_F(NotificationConfigureViewControllerTest, SendsTheStoredSettingsMergedWithTheChanges)
{
    NotificationConfigureViewController *settings = open();
    JVSDSettingsViewCell *comments = cellAt(settings, 1, 2);
    ASSERT_TRUE(comments);
    EXPECT_FALSE(comments->switcher()->isOn());
    comments->switcher()->setOn(true);
    comments->switcher()->sendActionsForControlEvents(pf::Control::ValueChanged);
    settings->tableViewDidSelectRowAtIndexPath(settings->tableView(), pf::IndexPath(2, 0));
    EXPECT_EQ(bridges->played, QStringList {"sound"});
    close();
    ASSERT_TRUE(waitUntil([&] { return !server.requests().to(QStringLiteral("/api/user/saveSetting")).isEmpty(); }));
    const auto sent = server.requests().lastTo(QStringLiteral("/api/user/saveSetting"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->param(QStringLiteral("pushT3")), QStringLiteral("1"));
    EXPECT_EQ(sent->param(QStringLiteral("pushT4")), QStringLiteral("1"));
    EXPECT_EQ(sent->param(QStringLiteral("sound")), QStringLiteral("1"));
    EXPECT_EQ(sent->param(QStringLiteral("pushT1")), QStringLiteral("1"));
    EXPECT_EQ(sent->param(QStringLiteral("lang")), QStringLiteral("zh"));
}

TEST_F(NotificationConfigureViewControllerTest, SendsNothingWithoutChangesOrBeforeTheSettingsAreKnown)
{
    open();
    close();
    JurvanAppStatus::sharedInstance().userSettings = QJsonObject();
    NotificationConfigureViewController *unknown = open();
    JVSDSettingsViewCell *system = cellAt(unknown, 1, 0);
    ASSERT_TRUE(system);
    EXPECT_FALSE(system->switcher()->isEnabled());
    unknown->rowDidSwitch(pf::IndexPath(1, 0), false);
    close();
    processEventsFor(100);
    EXPECT_TRUE(server.requests().to(QStringLiteral("/api/user/saveSetting")).isEmpty());
}

TEST_F(NotificationConfigureViewControllerTest, RefusedNotificationsLockTheSwitches)
{
    pf::RemoteNotificationSettings::install(std::make_shared<FixedPermission>(false));
    NotificationConfigureViewController *settings = open();
    EXPECT_EQ(cellAt(settings, 0, 0)->titleLabel()->text(), QStringLiteral("接收新消息通知: 已关闭"));
    JVSDSettingsViewCell *sound = cellAt(settings, 2, 0);
    EXPECT_FALSE(sound->switcher()->isEnabled());
    settings->tableViewDidSelectRowAtIndexPath(settings->tableView(), pf::IndexPath(2, 0));
    EXPECT_FALSE(sound->switcher()->isOn());
    EXPECT_TRUE(bridges->played.isEmpty());
    shoot(QStringLiteral("settings_notifications_refused.png"));
}

TEST_F(NotificationConfigureViewControllerTest, Screenshot)
{
    NotificationConfigureViewController *settings = open();
    EXPECT_EQ(cellAt(settings, 0, 0)->titleLabel()->text(), QStringLiteral("接收新消息通知: 已开启"));
    shoot(QStringLiteral("settings_notifications.png"));
}
