/*
 * Checks how the root controller of the tabs routes requests to the right tab, when it marks a
 * column as seen and how its underlined bar is laid out. The fixture builds three tabs from
 * screens that record the calls they get: a feed, a conversation list and the user's own page.
 * Tabs are recognised by the column they carry or by their destination, and both the columns and
 * the tab style live in global state that the fixture sets before building the root and resets
 * afterwards. Showing the root loads its view; a request made earlier is held until then.
 */
#include "ViewControllers/ColumnTestScreens.h"
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/NewTabBar/JurvanNewTabBarViewController.h"
#include "ViewControllers/NewTabBar/UnderlineTabBar.h"
#include "ViewControllers/BaseViewController/UIViewControllerJVTabBarController.h"

namespace {

using frametest::FrameTest;

// Stand-ins of the login gate and the conversation list, known to the root by class.
class LoginTransitionViewController : public JVSDTabbedViewController, public PushToUserHome
{
    Q_OBJECT
    Q_PROPERTY(QString destinationControllerClass MEMBER destination)

public:
    // Tells the root which page the tab leads to. It reaches pushToUserHome() only while this
    // names the user's home, as the test that changes it shows.
    QString destination;
    QStringList calls;
    void pushToUserHome() override { calls.append(QStringLiteral("pushToUserHome")); }
    void showCouponsList() override { calls.append(QStringLiteral("showCouponsList")); }
};

class PublicTaskListViewController : public ColumnTestScreen
{
    Q_OBJECT

public:
    PublicTaskListViewController() : ColumnTestScreen(QStringLiteral("PublicTaskListViewController")) {}
};

// Builds a column the way server data does, with the id doubling as its name. In the fixture the
// column of type 6 belongs to the tab that showTask() selects.
std::shared_ptr<JurvanClip> tabColumn(int id, qint32 type)
{
    return JurvanClip::fromDictionary(QJsonObject{{"clipId", id}, {"name", QString::number(id)}, {"type", type}});
}

class JurvanNewTabBarViewControllerTest : public FrameTest
{
protected:
    JurvanNewTabBarViewControllerTest()
    {
        // Set before the root is made, so that its bar is built with underlined tabs.
        UIViewControllerJVTabBarController::setTabClass(UIViewControllerJVTabBarController::UnderlineStyleTabClass);
        auto &status = JurvanAppStatus::sharedInstance();
        // The first two tabs below carry these same column objects. The third has no column and is
        // known by its destination instead.
        status.userTabColumns = {tabColumn(101, 0), tabColumn(106, 6), tabColumn(114, 14)};
        status.userColumns = status.userTabColumns;
        news = new ColumnTestScreen(QStringLiteral("FeedsViewController"));
        news->setTabClip(status.userTabColumns[0]);
        conversations = new LoginTransitionViewController;
        conversations->setTabClip(status.userTabColumns[1]);
        list = new PublicTaskListViewController;
        // The task list is a child of the tab's screen, so the root has to look below the tab to
        // hand it a task.
        conversations->addChildViewController(list);
        me = new LoginTransitionViewController;
        me->destination = QStringLiteral("UserHomeViewController");
        root = new JurvanNewTabBarViewController(50);
        // Every tab is wrapped in a navigation controller, and it is these wrappers that
        // selectedIndex() looks up.
        root->setViewControllers({new JurvanNavigationController(news), new JurvanNavigationController(conversations),
                                  new JurvanNavigationController(me)});
    }
    ~JurvanNewTabBarViewControllerTest() override
    {
        // The tab style and the app status outlive the fixture; left as they are, they would leak
        // into later tests.
        UIViewControllerJVTabBarController::setTabClass({});
        JurvanAppStatus::sharedInstance().userTabColumns.clear();
        JurvanAppStatus::sharedInstance().userColumns.clear();
    }

    // Gives -1 when the selected controller is not one of the tabs.
    int selectedIndex() const { return int(root->viewControllers().indexOf(root->selectedViewController())); }

    // These pointers do not own the screens; they turn null when a screen is deleted.
    QPointer<ColumnTestScreen> news;
    QPointer<LoginTransitionViewController> conversations;
    QPointer<PublicTaskListViewController> list;
    QPointer<LoginTransitionViewController> me;
    QPointer<JurvanNewTabBarViewController> root;
};

// The request is kept while there is no view and carried out once on loading: the tab changes from
// 0 to 1 and the list receives the task a single time.
TEST_F(JurvanNewTabBarViewControllerTest, ATaskPushedBeforeTheViewLoadsOpensInTheConversationTab)
{
    root->showTask(QStringLiteral("77"));
    EXPECT_EQ(selectedIndex(), 0) << "waits for the view";
    showRoot(root);
    EXPECT_EQ(selectedIndex(), 1);
    EXPECT_EQ(list->showTaskId, QStringLiteral("77"));
    EXPECT_EQ(list->calls, QStringList({"showTask"}));
}

// Of two requests made before the view loads, the coupons list, asked for second, is carried out
// and the task is not. The held requests are not played one after another.
TEST_F(JurvanNewTabBarViewControllerTest, OnlyTheFirstEarlyRequestIsCarriedOut)
{
    root->showTask(QStringLiteral("77"));
    root->showCouponsList();
    showRoot(root);
    EXPECT_EQ(selectedIndex(), 2);
    EXPECT_EQ(me->calls, QStringList({"showCouponsList"}));
    EXPECT_TRUE(list->calls.isEmpty()) << "the task is dropped";
}

TEST_F(JurvanNewTabBarViewControllerTest, RoutesWithoutTheirTabChangeNothing)
{
    news->setTabClip(nullptr);
    conversations->setTabClip(nullptr);
    // Taking the clips off the tabs is not enough for this case; the column of type 6 has to leave
    // the list as well.
    JurvanAppStatus::sharedInstance().userTabColumns = {tabColumn(101, 0), tabColumn(103, 0), tabColumn(114, 14)};
    showRoot(root);
    root->showTask(QStringLiteral("5"));
    // A null clip is accepted and selects nothing.
    root->pushToPublicViewControllerWithClip(nullptr);
    EXPECT_EQ(selectedIndex(), 0);
    // With another destination no tab is the user's home, so the request neither changes the tab
    // nor reaches the screen.
    me->destination = QStringLiteral("PublicViewController");
    root->pushToUserHome();
    EXPECT_EQ(selectedIndex(), 0);
    EXPECT_TRUE(me->calls.isEmpty());
}

TEST_F(JurvanNewTabBarViewControllerTest, TheStartupFeedMarksTheFirstColumnSeen)
{
    frametest::setColumnCounts({{QStringLiteral("101"), {10, 13}}});
    // Makes sure the column starts with new content; otherwise the final check would pass without
    // anything being marked.
    ASSERT_TRUE(JurvanNotificationCenter::defaultCenter().hasNewContentWithClip(QStringLiteral("101")));
    showRoot(root);
    pf::NotificationCenter::defaultCenter().post(QStringLiteral("Notification_StartupFeedCompleted"));
    // The mark is still there right after the post because the root defers the work; settle() lets
    // the queued step run and clear it.
    EXPECT_TRUE(JurvanNotificationCenter::defaultCenter().hasNewContentWithClip(QStringLiteral("101")))
        << "later, on the main queue";
    uitest::settle();
    EXPECT_FALSE(JurvanNotificationCenter::defaultCenter().hasNewContentWithClip(QStringLiteral("101")));
}

TEST_F(JurvanNewTabBarViewControllerTest, UnderlinedBarOfFiftyPoints)
{
    showRoot(root);
    auto *bar = qobject_cast<UnderlineTabBar *>(root->tabBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->frame().height(), 50);
    EXPECT_EQ(bar->tabBackgroundColor(), QColor(QRgb(0xF0F0F2)));
    EXPECT_EQ(bar->edgeHeight(), 1);
    EXPECT_EQ(bar->seperatorWidth(), 0);
    EXPECT_EQ(bar->edgeColor(), JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("k")));
    JVTab *first = bar->tabs().first();
    EXPECT_EQ(QString::fromLatin1(first->metaObject()->className()), QStringLiteral("UnderlineStyleTab"));
    const QRectF icon = first->imageView()->frame();
    // The line is 1 point high on the bottom edge of the 50-point bar, so it starts at 49. Across,
    // it covers only the icon: the tab's x plus the icon's offset, with the icon's width.
    EXPECT_EQ(bar->underLineView()->frame(), QRectF(first->frame().x() + icon.x(), 49, icon.width(), 1));

    bar->tabs().at(2)->sendActionsForControlEvents(pf::Control::TouchUpInside);
    // Right after the tap the line has not reached the third tab, so the move is animated. The
    // wait below expects it to end under that tab's icon, using the first tab's icon offset for
    // the third as well.
    EXPECT_LT(bar->underLineView()->frame().x(), bar->tabs().at(2)->frame().x()) << "glides";
    JVTab *third = bar->tabs().at(2);
    ASSERT_TRUE(waitUntil([&] { return bar->underLineView()->frame().x() == third->frame().x() + icon.x(); }));
}

} // namespace

#include "JurvanNewTabBarViewControllerTest.moc"
