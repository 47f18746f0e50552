/*
 * Builds three of the app's outer frames at 320 by 568 points, writes a picture of each and checks
 * positions and visible texts. Every test first loads the columns of one navigation style, because
 * the controllers are then filled from the shared app status. It next shows the frame in the
 * window, waits until it has come to rest, and only then takes the shot and measures. The styles
 * covered are the left drawer (0), the tab root with badges (4) and the default tab bar with its
 * "more" tab (3).
 */
#include "ViewControllers/ScreenshotTest.h"

#include "Core/Model/JurvanClip.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/LeftNavigationView/ViewController.h"
#include "ViewControllers/NewTabBar/JurvanNewTabBarViewController.h"
#include "ViewControllers/BaseViewController/BadgedTab.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/TabBarNavigation/MoreTabViewController.h"

#include <algorithm>

namespace {

using FrameScreenshotTest = frametest::ScreenshotTest;

TEST_F(FrameScreenshotTest, LeftDrawerOfNavigationStyleZero)
{
    loadColumns(0);
    // The first column is selected below, and taking the first element of an empty list is not
    // allowed, so the test stops here if nothing was loaded.
    ASSERT_FALSE(JurvanAppStatus::sharedInstance().userColumns.isEmpty());
    auto *drawer = new ViewController;
    drawer->setTitle(QStringLiteral("云溪生活"));
    showRoot(new JurvanNavigationController(drawer));
    drawer->cellDidSelectedWithClip(JurvanAppStatus::sharedInstance().userColumns.first());
    waitForContent();
    writeShot(QStringLiteral("style0-drawer-closed"));
    EXPECT_EQ(drawer->centerView()->frame(), QRectF(0, 0, 320, 568));
    // Closed, the column list starts at -70. On opening it moves 70 points to reach 0 while the
    // centre moves 250, so the two travel different distances.
    EXPECT_EQ(drawer->columnView()->frame().left(), 250 - 320) << "the column list waits under the centre, to the left";
    EXPECT_EQ(drawer->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    EXPECT_TRUE(uitest::showsTexts(drawer->centerView(), {QStringLiteral("云溪生活"), QStringLiteral("端午龙舟赛报名开始 共设三个组别"),
                                                              QStringLiteral("云溪日报")}));
    {
        // Animations are cut short just for this block, so the drawer is at its end position when
        // the frames are read, and the setting ends with the scope.
        uitest::ImmediateAnimations immediate;
        drawer->leftNavigationButtonTapped();
        uitest::settle();
    }
    uitest::settle();
    EXPECT_TRUE(drawer->centerViewMovedRight());
    writeShot(QStringLiteral("style0-drawer-open"));
    EXPECT_EQ(drawer->centerView()->frame().left(), 250);
    EXPECT_EQ(drawer->columnView()->frame().left(), 0);
    // The column list's names, its member and its buttons show; the bar's title has gone right.
    EXPECT_TRUE(uitest::showsTexts(drawer->columnView(),
                                   {QStringLiteral("溪畔阿明"), QStringLiteral("本地新闻"), QStringLiteral("云溪论坛"),
                                    QStringLiteral("搜索"), QStringLiteral("设置"), QStringLiteral("投稿")}));
    EXPECT_FALSE(uitest::showsTexts(&window(), {QStringLiteral("云溪生活")}));
}

TEST_F(FrameScreenshotTest, TabRootOfNavigationStyleFour)
{
    loadColumns(4);
    const JurvanAppStatus::ClipList tabColumns = JurvanAppStatus::sharedInstance().userTabColumns;
    ASSERT_EQ(tabColumns.size(), 5);
    // The tab class is set on the controller class, not on one object, so it is chosen before any
    // screen is built. The badge checks at the end rely on the tabs being BadgedTab.
    UIViewControllerJVTabBarController::setTabClass(UIViewControllerJVTabBarController::UnderlineStyleTabClass);
    QList<pf::ViewController *> tabs;
    for (const auto &clip : tabColumns) {
        auto *screen = new SampleArticleList(true);
        lists.append(screen);
        screen->setTabClip(clip);
        screen->setShowAsTabbedView(true);
        // A column's htext is preferred as the title; its name serves when htext is empty.
        screen->setTitle(clip->htext.isEmpty() ? clip->name : clip->htext);
        screen->setClip(clip);
        screen->reloadData();
        // Each tab gets a navigation stack of its own. That is why later steps go from the tab to
        // its top view controller to reach the list screen.
        tabs.append(new JurvanNavigationController(screen));
    }
    auto *root = new JurvanNewTabBarViewController(50);
    root->setViewControllers(tabs);
    showRoot(new JurvanNavigationController(root));
    // Tabs were appended in the order of the columns, so index i means the same column in both
    // lists. Columns without new content are given no badge value, and so just two counts appear
    // in the bar's texts.
    for (int i = 0; i < tabs.size(); ++i) {
        auto *screen = qobject_cast<SampleArticleList *>(qobject_cast<pf::NavigationController *>(tabs[i])->topViewController());
        const QString clipId = tabColumns[i]->clipId;
        if (JurvanNotificationCenter::defaultCenter().hasNewContentWithClip(clipId))
            screen->tab()->setBadgeValue(QString::number(JurvanNotificationCenter::defaultCenter().badgeNumberOfClip(clipId)));
    }
    // The first tab is given the dot on top of its count of 3, so both kinds of badge are present
    // in the picture.
    qobject_cast<SampleArticleList *>(qobject_cast<pf::NavigationController *>(tabs[0])->topViewController())
        ->tab()->showBadgeIcon(true);
    waitForContent();
    writeShot(QStringLiteral("style4-tab-root"));
    // Converting to a null view gives the place in the window: the bar of height 50 must start at
    // 568 - 50 = 518, whatever views it is nested in.
    EXPECT_EQ(root->tabBar()->convertRectTo(root->tabBar()->bounds(), nullptr), QRectF(0, 568 - 50, 320, 50));
    // The texts are compared in order, so each count must follow the title of its own tab and the
    // three other tabs must have none.
    EXPECT_EQ(uitest::visibleTexts(root->tabBar()),
              QStringList({QStringLiteral("新闻"), "3", QStringLiteral("论坛"), "5", QStringLiteral("美食"),
                           QStringLiteral("服务"), QStringLiteral("商街")}))
        << "the news and forum columns' counts of new articles";
    // The forum's count stands at the top right of its tab; the first tab shows the dot.
    auto *forum = qobject_cast<BadgedTab *>(
        qobject_cast<SampleArticleList *>(qobject_cast<pf::NavigationController *>(tabs[1])->topViewController())->tab());
    ASSERT_TRUE(forum);
    const QRectF badge = forum->badgeContainer()->frame();
    // The badge must sit at the fixed top offset and begin right of the tab's middle, which holds
    // for any tab width.
    EXPECT_EQ(badge.top(), BadgedTab::kBadgeTop);
    EXPECT_GT(badge.left(), forum->bounds().center().x());
    EXPECT_FALSE(qobject_cast<BadgedTab *>(
                     qobject_cast<SampleArticleList *>(qobject_cast<pf::NavigationController *>(tabs[0])->topViewController())->tab())
                     ->badgeDot()
                     ->isHidden());
}

TEST_F(FrameScreenshotTest, MoreTabInTheDefaultTabBar)
{
    loadColumns(3);
    // The region entry depends on this flag, which is set before the controller is made and given
    // its columns.
    WelmAppInfoManager::defaultManager().setSupportMultiRegion(true);
    auto *more = new MoreTabViewController;
    more->setTitle(QStringLiteral("更多"));
    more->setColumns(JurvanAppStatus::sharedInstance().userTabMoreColumns);
    auto *news = new SampleArticleList(true);
    news->setTitle(QStringLiteral("新闻"));
    auto *tabs = new JVTabBarController(50);
    // The second argument is the default colour handed in along with the skin's key.
    tabs->setTabBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColorDefaultValue(
        QStringLiteral("JurvanSDTab_TabBarBackColor"), 0xE6E6E6));
    tabs->setEdgeColor(JurvanSDSkinManager::sharedInstance().getSkinColorDefaultValue(
        QStringLiteral("JurvanSDTab_EdgeColor"), 0xB3B3B3));
    tabs->setEdgeHeight(1);
    tabs->setViewControllers({new JurvanNavigationController(news), new JurvanNavigationController(more)});
    showRoot(new JurvanNavigationController(tabs));
    // The "more" controller was added last, so selecting the last one brings it up in place of the
    // news list.
    tabs->setSelectedViewController(tabs->viewControllers().last());
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("style3-more-tab"));
    // The more tab's columns and, with several regions, the region entry below them.
    EXPECT_TRUE(uitest::showsTexts(more->view(), {QStringLiteral("我的"), QStringLiteral("我要投稿"), QStringLiteral("视频看点"),
                                                  QStringLiteral("二手市场"), QStringLiteral("搜索")}));
    EXPECT_EQ(uitest::visibleTexts(tabs->tabBar()), QStringList({QStringLiteral("新闻"), QStringLiteral("更多")}));
    // The shop street has its row, and stays the column new shops are offered.
    const auto &moreColumns = JurvanAppStatus::sharedInstance().userTabMoreColumns;
    // The row is looked up by name, so the test does not depend on where the column stands. The
    // distance from the start is the row in section 0: a column found third would be row 2.
    const auto street = std::find_if(moreColumns.cbegin(), moreColumns.cend(),
                                     [](const auto &column) { return column->name == QStringLiteral("商业街"); });
    // Without a match the iterator would be the end, and the row computed from it would lie past
    // the last column.
    ASSERT_NE(street, moreColumns.cend());
    // Texts are checked as they show on screen, so the row is first scrolled to the middle,
    // without animation.
    more->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, int(street - moreColumns.cbegin())),
                                              pf::TableView::ScrollPosition::Middle, false);
    EXPECT_TRUE(uitest::waitForRest(&window()));
    EXPECT_TRUE(uitest::showsTexts(more->view(), {QStringLiteral("商业街")}));
    // Exactly one column takes new shops, and its id ties it to the shop street.
    const auto shopColumns = JurvanAppStatus::sharedInstance().contribFormColumns();
    ASSERT_EQ(shopColumns.size(), 1);
    EXPECT_EQ(shopColumns.first()->clipId, QStringLiteral("120"));
    // Section 1 holds the region entry, below the columns of section 0.
    more->tableView()->scrollToRowAtIndexPath(pf::IndexPath(1, 0), pf::TableView::ScrollPosition::Bottom, false);
    EXPECT_TRUE(uitest::waitForRest(&window()));
    EXPECT_TRUE(uitest::showsTexts(more->view(), {QStringLiteral("所在地")}));
    // The flag lives in the shared manager and would otherwise carry over into later tests.
    WelmAppInfoManager::defaultManager().setSupportMultiRegion(false);
}

} // namespace
