/*
 * Checks how a tab with a title selector treats the user's columns: plain feed columns are shown
 * by one embedded feeds controller, while the others push a screen of their own. The column list
 * is shared state in JurvanAppStatus, so the fixture fills it before it creates the controller and
 * clears it afterwards. choose() calls the selector's delegate method directly and lets the screen
 * settle; the test then compares the embedded screen, the selector and the navigation stack.
 */
#include "ViewControllers/ColumnTestScreens.h"
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/TabBarNavigation/TabNaviFeedsViewController.h"

#include <QJsonObject>

namespace {

using frametest::FrameTest;

// sub is assigned after parsing; with type 0, a sub of 5 makes the column open as a commercial
// screen instead of a feed.
std::shared_ptr<JurvanClip> feedColumn(int id, qint32 type, qint32 sub = 0)
{
    auto clip = JurvanClip::fromDictionary(QJsonObject{{"clipId", id}, {"name", QStringLiteral("栏目%1").arg(id)},
                                                       {"type", type}, {"template", 1}});
    clip->sub = sub;
    return clip;
}

class TabNaviFeedsViewControllerTest : public FrameTest
{
protected:
    TabNaviFeedsViewControllerTest()
    {
        // Rows 0 and 3 are feeds, row 1 is commercial through its sub and row 2 is a forum through
        // its type.
        JurvanAppStatus::sharedInstance().userColumns = {feedColumn(101, 0), feedColumn(130, 0, 5), feedColumn(104, 4),
                                                         feedColumn(102, 0)};
        feeds = new TabNaviFeedsViewController;
        root = new JurvanNavigationController(feeds);
        showRoot(root);
        uitest::settle();
    }
    ~TabNaviFeedsViewControllerTest() override { JurvanAppStatus::sharedInstance().userColumns.clear(); }

    ColumnTestScreen *embedded() const { return qobject_cast<ColumnTestScreen *>(feeds->feedsViewController()); }
    void choose(int row)
    {
        feeds->jurvanScrollSelectorDidSelectTitleAtIndexPath(feeds->selector(), pf::IndexPath(0, row));
        uitest::settle();
    }

    RegisteredColumnScreens screens;
    QPointer<TabNaviFeedsViewController> feeds;
    QPointer<JurvanNavigationController> root;
};

TEST_F(TabNaviFeedsViewControllerTest, FeedColumnsShowInTheEmbeddedFeedsOthersOpenTheirScreens)
{
    ASSERT_NE(embedded(), nullptr);
    EXPECT_EQ(feeds->childViewControllers(), QList<pf::ViewController *>{embedded()});
    EXPECT_EQ(feeds->selector()->titles().size(), 4);
    EXPECT_EQ(embedded()->clip, JurvanAppStatus::sharedInstance().userColumns.first());
    EXPECT_EQ(embedded()->sourceType, 1);
    EXPECT_EQ(embedded()->calls, QStringList({"reloadData"}));
    EXPECT_EQ(embedded()->givenBar, feeds->navigationBar()) << "the feeds take the screen's bar";

    choose(3);
    EXPECT_EQ(embedded()->clip, JurvanAppStatus::sharedInstance().userColumns.at(3));
    choose(3);
    // Two calls in all: the load at the start and the one for row 3; choosing row 3 again adds
    // none.
    EXPECT_EQ(embedded()->calls.size(), 2) << "the feed shown is not reloaded again";

    choose(1);
    auto *commerce = qobject_cast<ColumnTestScreen *>(root->topViewController());
    ASSERT_NE(static_cast<pf::ViewController *>(commerce), feeds.data());
    EXPECT_EQ(commerce->objectName(), QStringLiteral("CommercialColumnViewController"));
    EXPECT_TRUE(commerce->segmentedBarHidden);
    EXPECT_TRUE(commerce->hidesBottomBarWhenPushed());
    EXPECT_EQ(feeds->selector()->selectedIndexPath(), pf::IndexPath(0, 3)) << "the feed shown stays chosen";
    // Back to the feeds, so that the next top screen can only come from the next choice.
    root->popViewController(false);

    choose(2);
    EXPECT_EQ(qobject_cast<ColumnTestScreen *>(root->topViewController())->objectName(), QStringLiteral("ForumViewController"));
    EXPECT_EQ(embedded()->clip, JurvanAppStatus::sharedInstance().userColumns.at(3));
}

} // namespace
