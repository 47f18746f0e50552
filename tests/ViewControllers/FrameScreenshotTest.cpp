#include "ViewControllers/FrameTestSupport.h"
#include "ViewControllers/SampleScreens.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibraryUserServices.h"
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/API/Hosts/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppClientContext.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Routing/ViewControllerRegistry.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/ViewRenderer.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/LeftNavigationView/ViewController.h"
#include "ViewControllers/NewTabBar/JurvanNewTabBarViewController.h"
#include "ViewControllers/TabBarNavigation/JVTabBarController.h"
#include "ViewControllers/TabBarNavigation/MoreTabViewController.h"
#include "ViewControllers/TabBarNavigation/UIViewControllerJVTabBarController.h"
#include "support/LocalServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>

namespace {

using frametest::FrameTest;

// The frame built from the sample portal's columns in the blue theme, drawn to PNG files beside
// the test program (screenshots/), for people to look at.
class FrameScreenshotTest : public FrameTest
{
protected:
    FrameScreenshotTest()
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        JurvanHttpClient::setAPIHost(server.host());
        WelmAppHostInfo::info().setImageHost(server.host());
        pf::ImageLoader::Settings settings;
        settings.cacheFolder = QDir::temp().filePath(QStringLiteral("frame-shots-images"));
        loader = std::make_unique<pf::ImageLoader>(settings);
        pf::ImageLoader::setShared(loader.get());
        auto user = std::make_shared<JurvanUser>();
        user->userId = QStringLiteral("2001");
        user->userName = QStringLiteral("溪畔阿明");
        user->role = 1;
        user->region = std::make_shared<JurvanRegion>();
        user->region->name = QStringLiteral("云溪县");
        JurvanSDLibraryAccount::setCurrentUser(user, false);
        ViewControllerRegistry::registerClass(QStringLiteral("FeedsViewController"), [this](const ScreenRequest &) {
            auto feeds = std::make_unique<SampleArticleList>(false);
            lists.append(feeds.get());
            return feeds;
        });
        frametest::setColumnCounts({{QStringLiteral("101"), {10, 13}}, {QStringLiteral("104"), {2, 7}},
                                    {QStringLiteral("103"), {4, 4}}});
    }
    ~FrameScreenshotTest() override
    {
        ViewControllerRegistry::unregisterClass(QStringLiteral("FeedsViewController"));
        UIViewControllerJVTabBarController::setTabClass({});
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        WelmAppInfoManager::defaultManager().setNaviStyle(0);
        JurvanHttpClient::sharedClient().clearConnectionCache();
        pf::ImageLoader::setShared(nullptr);
        loader.reset(); // its connections close before the server stops
    }

    void loadColumns(qint32 naviStyle)
    {
        WelmAppInfoManager::defaultManager().setNaviStyle(naviStyle);
        bool done = false;
        JurvanSDLibraryUserServices::getAppItemsWithCompletionBlock([&done](const QJsonValue &reply, const auto &) {
            JurvanSDLibraryColumns::clipsWithColumnsData(reply[QStringLiteral("navi")], false);
            done = true;
        });
        ASSERT_TRUE(waitUntil([&done] { return done; }));
    }
    // Every list has its rows and every picture has arrived.
    void waitForContent()
    {
        waitUntil([this] {
            for (const auto &list : lists) {
                if (list && list->isViewLoaded() && list->rowCount() == 0)
                    return false;
            }
            return true;
        });
        processEventsFor(400);
        uitest::settle();
    }
    void writeShot(const QString &name)
    {
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    LocalServer server;
    std::unique_ptr<pf::ImageLoader> loader;
    QList<QPointer<SampleArticleList>> lists;
};

TEST_F(FrameScreenshotTest, LeftDrawerOfNavigationStyleZero)
{
    loadColumns(0);
    ASSERT_FALSE(JurvanAppStatus::sharedInstance().userColumns.isEmpty());
    auto *drawer = new ViewController;
    drawer->setTitle(QStringLiteral("云溪生活"));
    showRoot(new JurvanNavigationController(drawer));
    drawer->cellDidSelectedWithClip(JurvanAppStatus::sharedInstance().userColumns.first());
    waitForContent();
    writeShot(QStringLiteral("style0-drawer-closed"));
    {
        uitest::ImmediateAnimations immediate;
        drawer->leftNavigationButtonTapped();
        uitest::settle();
    }
    uitest::settle();
    EXPECT_TRUE(drawer->centerViewMovedRight());
    writeShot(QStringLiteral("style0-drawer-open"));
}

TEST_F(FrameScreenshotTest, TabRootOfNavigationStyleFour)
{
    loadColumns(4);
    const JurvanAppStatus::ClipList tabColumns = JurvanAppStatus::sharedInstance().userTabColumns;
    ASSERT_EQ(tabColumns.size(), 4);
    UIViewControllerJVTabBarController::setTabClass(UIViewControllerJVTabBarController::UnderlineStyleTabClass);
    QList<pf::ViewController *> tabs;
    for (const auto &clip : tabColumns) {
        auto *screen = new SampleArticleList(true);
        lists.append(screen);
        screen->setTabClip(clip);
        screen->setShowAsTabbedView(true);
        screen->setTitle(clip->htext.isEmpty() ? clip->name : clip->htext);
        screen->setClip(clip);
        screen->reloadData();
        tabs.append(new JurvanNavigationController(screen));
    }
    auto *root = new JurvanNewTabBarViewController(50);
    root->setViewControllers(tabs);
    showRoot(new JurvanNavigationController(root));
    for (int i = 0; i < tabs.size(); ++i) {
        auto *screen = qobject_cast<SampleArticleList *>(qobject_cast<pf::NavigationController *>(tabs[i])->topViewController());
        const QString clipId = tabColumns[i]->clipId;
        if (JurvanNotificationCenter::defaultCenter().hasNewContentWithClip(clipId))
            screen->tab()->setBadgeValue(QString::number(JurvanNotificationCenter::defaultCenter().badgeNumberOfClip(clipId)));
    }
    qobject_cast<SampleArticleList *>(qobject_cast<pf::NavigationController *>(tabs[0])->topViewController())
        ->tab()->showBadgeIcon(true);
    waitForContent();
    writeShot(QStringLiteral("style4-tab-root"));
}

TEST_F(FrameScreenshotTest, MoreTabInTheDefaultTabBar)
{
    loadColumns(3);
    WelmAppInfoManager::defaultManager().setSupportMultiRegion(true);
    auto *more = new MoreTabViewController;
    more->setTitle(QStringLiteral("更多"));
    more->setColumns(JurvanAppStatus::sharedInstance().userTabMoreColumns);
    auto *news = new SampleArticleList(true);
    news->setTitle(QStringLiteral("新闻"));
    auto *tabs = new JVTabBarController(50);
    tabs->setTabBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColorDefaultValue(
        QStringLiteral("JurvanSDTab_TabBarBackColor"), 0xE6E6E6));
    tabs->setEdgeColor(JurvanSDSkinManager::sharedInstance().getSkinColorDefaultValue(
        QStringLiteral("JurvanSDTab_EdgeColor"), 0xB3B3B3));
    tabs->setEdgeHeight(1);
    tabs->setViewControllers({new JurvanNavigationController(news), new JurvanNavigationController(more)});
    showRoot(new JurvanNavigationController(tabs));
    tabs->setSelectedViewController(tabs->viewControllers().last());
    processEventsFor(300);
    uitest::settle();
    writeShot(QStringLiteral("style3-more-tab"));
    WelmAppInfoManager::defaultManager().setSupportMultiRegion(false);
}

} // namespace
