#include "ViewControllers/Share/ShareTestSupport.h"

#include "Core/Config/PerAppSettings.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Utilities/CacheFolders.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanSection.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Settings/SettingsViewController.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"
#include "ViewControllers/Shared/SettingsRows/SettingsViewSectionView.h"
#include "ViewControllers/TabBarNavigation/MoreTabAppSharing.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QDirIterator>
#include <QFile>

namespace {

class SettingsViewControllerTest : public sharetest::ShareTest
{
protected:
    SettingsViewControllerTest() { JurvanHttpClient::setAPIHost(server.host()); }
    ~SettingsViewControllerTest() override { WelmAppInfoManager::defaultManager().settings().push = false; }

    SettingsViewController *open()
    {
        auto *settings = qobject_cast<SettingsViewController *>(ScreenByName::make(QStringLiteral("SettingsViewController")).release());
        auto *navigation = new pf::NavigationController(settings);
        window().rootViewController()->presentViewController(navigation, false);
        uitest::settle();
        settings->tableView()->layoutIfNeeded();
        return settings;
    }
    static QStringList rowTexts(SettingsViewController *settings)
    {
        QStringList texts;
        for (const auto &section : settings->dataSource())
            texts << section->rows.first()->text;
        return texts;
    }
    static void writeFile(const QString &folder, const QString &name, qint64 size)
    {
        const QString dir = QDir(pf::AppFolders::cachesPath()).filePath(folder);
        QDir().mkpath(dir);
        QFile file(QDir(dir).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }
    static quint64 bytesLeftInCaches()
    {
        quint64 total = 0;
        const QStringList excluded = CacheFolders::excludableFolders();
        QDirIterator it(pf::AppFolders::cachesPath(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(pf::AppFolders::cachesPath()).relativeFilePath(path);
            if (!excluded.contains(relative.section(QLatin1Char('/'), 0, 0)))
                total += quint64(it.fileInfo().size());
        }
        return total;
    }

    LocalServer server;
};

} // namespace

TEST_F(SettingsViewControllerTest, RowsFollowTheConfiguration)
{
    const QStringList always {QStringLiteral("清理缓存"), QStringLiteral("自动分享喜欢到社交站"), QStringLiteral("意见反馈"),
                              QStringLiteral("扫一扫"), QStringLiteral("应用分享")};
    EXPECT_EQ(rowTexts(open()), always);
    window().rootViewController()->dismissViewController(false);
    uitest::settle();

    WelmAppInfoManager::defaultManager().settings().push = true;
    SettingsViewController *withPush = open();
    EXPECT_EQ(rowTexts(withPush), QStringList {QStringLiteral("通知设置")} + always);
    EXPECT_EQ(withPush->tableViewHeightForHeaderInSection(withPush->tableView(), 0), 15);
    EXPECT_EQ(withPush->tableViewHeightForFooterInSection(withPush->tableView(), 1), 30);
    EXPECT_FALSE(withPush->tableViewViewForFooterInSection(withPush->tableView(), 2));
}

TEST_F(SettingsViewControllerTest, AutoShareRowFlipsTheStoredFlag)
{
    PerAppSettings::setAutoShare(false);
    SettingsViewController *settings = open();
    const pf::IndexPath row(1, 0);
    auto *cell = qobject_cast<JVSDSettingsViewCell *>(settings->tableView()->cellForRowAtIndexPath(row));
    ASSERT_TRUE(cell && cell->switcher());
    EXPECT_FALSE(cell->switcher()->isOn());
    settings->tableViewDidSelectRowAtIndexPath(settings->tableView(), row);
    EXPECT_TRUE(PerAppSettings::autoShare());
    EXPECT_TRUE(cell->switcher()->isOn());
    settings->tableViewDidSelectRowAtIndexPath(settings->tableView(), row);
    EXPECT_FALSE(PerAppSettings::autoShare());
}

TEST_F(SettingsViewControllerTest, ClearingTheCacheShowsTheBytesLeft)
{
    writeFile(QStringLiteral("images"), QStringLiteral("a"), 3 * 1024 * 1024);
    writeFile(QStringLiteral("audioComments"), QStringLiteral("b"), 1024 * 1024);
    writeFile(QStringLiteral("kept"), QStringLiteral("c"), 1536 * 1024);
    SettingsViewController *settings = open();
    ASSERT_TRUE(waitUntil([&] { return !settings->cacheSizeText().isEmpty(); }));
    EXPECT_EQ(settings->cacheSizeText(), QStringLiteral("已使用缓存: 5.5 MB"));

    const pf::IndexPath row(0, 0);
    settings->tableViewDidSelectRowAtIndexPath(settings->tableView(), row);
    auto *cell = qobject_cast<JVSDSettingsViewCell *>(settings->tableView()->cellForRowAtIndexPath(row));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->activityIndicator());
    ASSERT_TRUE(waitUntil([&] { return settings->cacheSizeText() != QStringLiteral("已使用缓存: 5.5 MB"); }));
    EXPECT_EQ(settings->cacheSizeText(),
              QStringLiteral("已使用缓存: %1 MB").arg(double(bytesLeftInCaches()) / 1024 / 1024, 0, 'f', 1));
    EXPECT_EQ(settings->cacheSizeText(), QStringLiteral("已使用缓存: 1.5 MB"));
    uitest::settle();
    auto *footer = qobject_cast<SettingsViewSectionView *>(settings->tableView()->footerViewForSection(0));
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->titleLabel()->text(), settings->cacheSizeText());
}

TEST_F(SettingsViewControllerTest, AppShareWaitsForTheShareTexts)
{
    SettingsViewController *settings = open();
    const pf::IndexPath row(4, 0);
    if (!settings->appSharing()->app()) {
        settings->tableViewDidSelectRowAtIndexPath(settings->tableView(), row);
        auto *toast = qobject_cast<pf::Label *>(settings->view()->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        ASSERT_TRUE(toast);
        EXPECT_EQ(toast->text(), QStringLiteral("数据获取请稍候…"));
    }
    ASSERT_TRUE(waitUntil([&] { return settings->appSharing()->app() != nullptr; }));
    EXPECT_EQ(settings->appSharing()->app()->weibo, QStringLiteral("云溪县的新鲜事、好味道和便民信息，都在「云溪生活」。"));
}

TEST_F(SettingsViewControllerTest, Screenshots)
{
    SettingsViewController *settings = open();
    ASSERT_TRUE(waitUntil([&] { return !settings->cacheSizeText().isEmpty(); }));
    shoot(QStringLiteral("settings_list.png"));
    window().rootViewController()->dismissViewController(false);
    uitest::settle();
    WelmAppInfoManager::defaultManager().settings().push = true;
    SettingsViewController *withPush = open();
    ASSERT_TRUE(waitUntil([&] { return !withPush->cacheSizeText().isEmpty(); }));
    shoot(QStringLiteral("settings_list_push.png"));
}

namespace {

// The settings as the drawer opens them: presented over the application's root stack.
class PresentedSettingsTest : public frametest::FrameTest
{
protected:
    PresentedSettingsTest()
    {
        auto *home = new pf::ViewController;
        showRoot(new JurvanNavigationController(home));
        FramePresenter::presentModally(ScreenByName::make(QStringLiteral("SettingsViewController")), home);
        uitest::settle();
        auto *root = qobject_cast<pf::NavigationController *>(window().rootViewController());
        auto *stack = qobject_cast<pf::NavigationController *>(root->presentedViewController());
        settings = qobject_cast<SettingsViewController *>(stack ? stack->topViewController() : nullptr);
    }
    ~PresentedSettingsTest() override { JurvanAppStatus::sharedInstance().buildQRImageId.clear(); }

    uitest::ImmediateAnimations immediate;
    QPointer<SettingsViewController> settings;
};

} // namespace

// The application's QR code opens over the settings that asked for it, not behind them.
TEST_F(PresentedSettingsTest, TheQRCodeShowsOverThePresentedSettings)
{
    ASSERT_NE(settings, nullptr);
    JurvanAppStatus::sharedInstance().buildQRImageId = QStringLiteral("portal.300.300.0.900");
    settings->appSharing()->shareActionViewDidSelectQRCode(nullptr);
    uitest::settle();
    pf::ImageView *code = nullptr;
    for (pf::ImageView *view : window().findChildren<pf::ImageView *>()) {
        if (view->frame().size() == QSizeF(300, 300))
            code = view;
    }
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(code->isVisible()) << "the code is on screen";
    EXPECT_TRUE(settings->view()->isAncestorOf(code));
}
