#include "ViewControllers/FrameTestSupport.h"
#include "ViewControllers/RecordingScreen.h"

#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/BaseViewController/JVTabBarControllerDelegate.h"
#include "ViewControllers/BaseViewController/JurvanSDTab.h"

namespace {

using frametest::FrameTest;

struct SelectionLog : JVTabBarControllerDelegate {
    QList<pf::ViewController *> selections;
    void tabBarControllerDidSelectViewController(JVTabBarController *, pf::ViewController *selected) override
    {
        selections.append(selected);
    }
};

class JVTabBarControllerTest : public FrameTest
{
protected:
    // Three tabs, each a navigation controller with one screen, shown in the root stack (or as
    // the window's root, where no outer stack takes bar-hiding screens).
    void showTabs(unsigned height = JVTabBarController::kDefaultTabBarHeight, bool inRootStack = true)
    {
        tabs = new JVTabBarController(height);
        tabs->setDelegate(&delegate);
        for (const char *name : {"新闻", "论坛", "我"}) {
            auto *screen = new RecordingScreen(QString::fromUtf8(name), log);
            screens.append(screen);
            navigations.append(new JurvanNavigationController(screen));
        }
        tabs->setViewControllers({navigations[0], navigations[1], navigations[2]});
        if (inRootStack) {
            root = new JurvanNavigationController(tabs);
            showRoot(root);
        } else {
            showRoot(tabs);
        }
        uitest::settle();
    }
    RecordingScreen *push(int tab, const QString &name, bool hidesBar, bool animated = true)
    {
        auto *screen = new RecordingScreen(name, log);
        screen->setHidesBottomBarWhenPushed(hidesBar);
        navigations[tab]->pushViewController(screen, animated);
        uitest::settle();
        return screen;
    }
    bool barShown() const { return !tabs->tabBar()->isHidden() && !tabs->tabBarView()->isTabBarHidding(); }

    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    SelectionLog delegate;
    QPointer<JVTabBarController> tabs;
    QPointer<JurvanNavigationController> root;
    QList<QPointer<RecordingScreen>> screens;
    QList<QPointer<JurvanNavigationController>> navigations;
};

TEST_F(JVTabBarControllerTest, SettingTabsSelectsTheLastThenTheFirstAndTheViewBuildsTheBar)
{
    tabs = new JVTabBarController;
    EXPECT_EQ(tabs->tabBarHeight(), 50u);
    tabs->setDelegate(&delegate);
    QList<pf::ViewController *> controllers;
    for (int i = 0; i < 3; ++i)
        controllers.append(new JurvanNavigationController(new RecordingScreen(QString::number(i), log)));
    tabs->setViewControllers(controllers);
    EXPECT_EQ(delegate.selections, QList<pf::ViewController *>({controllers[2], controllers[0]}));
    EXPECT_TRUE(controllers[0]->isViewLoaded());
    EXPECT_FALSE(controllers[1]->isViewLoaded());
    EXPECT_TRUE(controllers[2]->isViewLoaded());
    showRoot(new JurvanNavigationController(tabs));
    EXPECT_EQ(delegate.selections.size(), 3);
    EXPECT_EQ(tabs->tabBar()->tabs().size(), 3);
    EXPECT_TRUE(tabs->tabBar()->tabs().first()->isSelected());
}

TEST_F(JVTabBarControllerTest, BarStandsAtTheBottomWithItsHeightAndTheShownTabAppears)
{
    showTabs(60);
    EXPECT_EQ(tabs->tabBar()->frame(), QRectF(0, 568 - 60, 320, 60));
    EXPECT_EQ(navigations[0]->view()->frame(), QRectF(0, 0, 320, 508));
    EXPECT_TRUE(log->contains("新闻 didAppear"));
    EXPECT_FALSE(log->contains("论坛 didAppear"));

    log->clear();
    tabs->tabBar()->tabs().at(1)->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(tabs->selectedViewController(), navigations[1].data());
    EXPECT_EQ(*log, QStringList({"论坛 didLoad", "新闻 willDisappear", "论坛 willAppear", "新闻 didDisappear",
                                 "论坛 didAppear"}));
    EXPECT_TRUE(tabs->tabBar()->tabs().at(1)->isSelected());
    EXPECT_FALSE(tabs->tabBar()->tabs().at(0)->isSelected());
}

TEST_F(JVTabBarControllerTest, TappingTheSelectedTabPopsItToItsRoot)
{
    uitest::ImmediateAnimations immediate;
    showTabs();
    push(0, QStringLiteral("B"), false);
    push(0, QStringLiteral("C"), false);
    tabs->tabBar()->tabs().at(0)->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    EXPECT_EQ(navigations[0]->viewControllers().size(), 1);
}

TEST_F(JVTabBarControllerTest, BarHidingScreensInsideATabSlideTheBarAway)
{
    showTabs(JVTabBarController::kDefaultTabBarHeight, false);
    auto *hiding = new RecordingScreen(QStringLiteral("详情"), log);
    hiding->setHidesBottomBarWhenPushed(true);
    navigations[0]->pushViewController(hiding, true);
    EXPECT_TRUE(tabs->tabBarView()->isTabBarHidding());
    EXPECT_EQ(navigations[0]->view()->frame().height(), 568) << "the content runs under the bar at once";
    EXPECT_LT(tabs->tabBar()->transform().dx(), 1) << "the bar leaves to the left";
    ASSERT_TRUE(waitUntil([this] { return tabs->tabBar()->isHidden(); }, 2000));
    EXPECT_EQ(hiding->jvTabBarController(), tabs.data());

    {
        uitest::ImmediateAnimations immediate;
        auto *second = push(0, QStringLiteral("再一层"), true);
        EXPECT_FALSE(barShown()) << "hiding over hiding changes nothing";
        navigations[0]->popViewController(true);
        uitest::settle();
        EXPECT_FALSE(barShown());
        Q_UNUSED(second);
        navigations[0]->popViewController(true);
        uitest::settle();
        uitest::settle();
        EXPECT_TRUE(barShown());
        EXPECT_TRUE(tabs->tabBar()->transform().isIdentity());
        EXPECT_EQ(navigations[0]->view()->frame().height(), 518);
    }
}

// Each tab keeps its own history: a push in a shallow tab after leaving a deep one is a push.
TEST_F(JVTabBarControllerTest, APushInAnotherTabCountsAsAPushWhateverTheLastTabsDepth)
{
    uitest::ImmediateAnimations immediate;
    showTabs(JVTabBarController::kDefaultTabBarHeight, false);
    push(0, QStringLiteral("B"), false);
    push(0, QStringLiteral("C"), false);
    tabs->setSelectedViewController(navigations[1]);
    uitest::settle();
    auto *pushed = push(1, QStringLiteral("详情"), true);
    EXPECT_EQ(pushed->jvTabBarController(), tabs.data());
    EXPECT_FALSE(barShown());
}

TEST_F(JVTabBarControllerTest, BarHidingPushFromATabScreenGoesToTheOuterStack)
{
    uitest::ImmediateAnimations immediate;
    showTabs();
    auto *hiding = new RecordingScreen(QStringLiteral("详情"), log);
    hiding->setHidesBottomBarWhenPushed(true);
    navigations[0]->pushViewController(hiding, true);
    uitest::settle();
    EXPECT_EQ(root->viewControllers().size(), 2);
    EXPECT_EQ(root->topViewController(), hiding);
    EXPECT_EQ(navigations[0]->viewControllers().size(), 1);
    auto *plain = push(0, QStringLiteral("普通"), false);
    EXPECT_EQ(navigations[0]->topViewController(), plain) << "others stay in the tab";
}

TEST(JurvanSDTabTest, BadgeBubbleFollowsTheIconAndItsText)
{
    struct Case {
        qreal tabWidth;
        QString value;
        qreal bubbleXBeforeLayout;
        qreal bubbleXAfterLayout;
        qreal bubbleWidth;
    };
    const Case cases[] = {
        {80, QStringLiteral("3"), 43, 52, 19},
        {64, QStringLiteral("3"), 35, 42, 19},
    };
    for (const Case &c : cases) {
        JurvanSDTab tab;
        tab.setFrame(QRectF(0, 0, c.tabWidth, 50));
        tab.layoutIfNeeded();
        tab.setBadgeValue(c.value);
        EXPECT_EQ(tab.badgeContainer()->frame().x(), c.bubbleXBeforeLayout) << c.tabWidth;
        EXPECT_EQ(tab.badgeContainer()->frame().width(), c.bubbleWidth);
        EXPECT_GE(tab.badgeContainer()->frame().height(), 19);
        tab.setNeedsLayout();
        tab.layoutIfNeeded();
        EXPECT_EQ(tab.badgeContainer()->frame().x(), c.bubbleXAfterLayout) << c.tabWidth;
        EXPECT_FALSE(tab.badgeContainer()->isHidden());
    }
    JurvanSDTab tab;
    tab.setBadgeValue(QStringLiteral("3"));
    tab.setBadgeValue(QString());
    EXPECT_TRUE(tab.badgeContainer()->isHidden());
    EXPECT_EQ(tab.badgeLabel()->text(), QStringLiteral("3"));
    tab.setBadgeValue(QStringLiteral("3"));
    EXPECT_FALSE(tab.badgeContainer()->isHidden());
    tab.showBadgeIcon(true);
    tab.clearBadge();
    EXPECT_TRUE(tab.badgeContainer()->isHidden());
    EXPECT_TRUE(tab.badgeDot()->isHidden());
    EXPECT_TRUE(tab.badgeLabel()->text().isEmpty());
}

} // namespace
