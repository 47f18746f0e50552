#include "ViewControllers/ScreenshotTest.h"

#include "Core/Model/JurvanClip.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/LeftNavigationView/ViewController.h"
#include "ViewControllers/NewTabBar/JurvanNewTabBarViewController.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/TabBarNavigation/MoreTabViewController.h"

namespace {

using FrameScreenshotTest = frametest::ScreenshotTest;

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
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("style3-more-tab"));
    WelmAppInfoManager::defaultManager().setSupportMultiRegion(false);
}

} // namespace
