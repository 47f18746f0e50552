/*
 * Drives the drawer, whose centre view slides over a column list, with simulated fingers, direct
 * column selections and a fixed clock. The fixture sets up shared state first (configuration,
 * clock, usage recorder, columns), then builds the drawer inside its navigation controller; a test
 * calls show() when it wants the view loaded. Selected columns either open a screen, presented or
 * pushed, or reconfigure the feeds in the centre, and the tests read the outcome from the root
 * controller, the toast and the recorded usage lines. The cell tests at the end need no drawer and
 * check badges, heights and the check mark on cells alone.
 */
#include "ViewControllers/ColumnTestScreens.h"
#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/LeftNavigationView/JVSDColumnCell.h"
#include "ViewControllers/LeftNavigationView/ViewController.h"
#include "ViewControllers/Shared/FeedCommon/PanGestureFeedView.h"
#include "ViewControllers/Shared/UsageTrackRecords.h"

namespace {

using frametest::FrameTest;

// Sub, layout and role are set on the clip after parsing, so the dictionary carries just id, name
// and type. The defaults give a plain column: sub 0, layout 1 and no role.
std::shared_ptr<JurvanClip> column(int id, qint32 type, qint32 sub = 0, qint32 layout = 1, const QString &role = {})
{
    auto clip = JurvanClip::fromDictionary(
        QJsonObject{{"clipId", id}, {"name", QStringLiteral("栏目%1").arg(id)}, {"type", type}});
    clip->sub = sub;
    clip->layout = layout;
    clip->role = role;
    return clip;
}

class DrawerTest : public FrameTest
{
protected:
    // The configured value is saved in the initializer list, before the body overwrites it, so
    // that the destructor can put it back into the shared manager.
    DrawerTest() : m_tasksListInPublic(WelmAppInfoManager::defaultManager().showTasksListInPublic())
    {
        // As every configuration read has it, whether or not an earlier test read one.
        WelmAppInfoManager::defaultManager().settings().showTasksListInPublic = true;
        pf::Clock::setFixedTime(m_start);
        // The recorder captures this fixture, which is why the destructor must replace it before
        // the records are gone.
        UsageTrackRecords::setRecorder([this](const QString &text) { records.append(text); });
        JurvanAppStatus::sharedInstance().userColumns = {column(101, 0), column(104, 4), column(103, 0)};
        drawer = new ViewController;
        drawer->setTitle(QStringLiteral("云溪生活"));
        root = new JurvanNavigationController(drawer);
    }
    ~DrawerTest() override
    {
        // Dialogs a test left open, such as the login question, are dismissed here so that the
        // next test doesn't find them.
        pf::OverlayDialog::dismissAllAsCancelled();
        UsageTrackRecords::setRecorder({});
        pf::Clock::useSystemTime();
        JurvanAppStatus::sharedInstance().userColumns.clear();
        WelmAppInfoManager::defaultManager().settings().showTasksListInPublic = m_tasksListInPublic;
    }

    void show()
    {
        showRoot(root);
        uitest::settle();
    }
    qreal centerX() const { return drawer->centerView()->frame().x(); }
    // A horizontal drag from x by dx; the first 20 points begin the pan; it lasts `seconds`.
    void drag(qreal fromX, qreal dx, double seconds)
    {
        uitest::Finger finger(window());
        finger.down(QPointF(fromX, 300));
        const qreal first = dx > 0 ? 20 : -20;
        finger.moveTo(QPointF(fromX + first, 300));
        finger.moveTo(QPointF(fromX + first + dx, 300));
        pf::Clock::setFixedTime(m_start.addMSecs(qint64(seconds * 1000)));
        finger.up();
        uitest::settle();
        m_start = m_start.addSecs(10);
        pf::Clock::setFixedTime(m_start);
    }
    // Gives the object name of the screen inside the presented navigation controller. The result
    // is empty both when nothing is presented and when the presented controller isn't a navigation
    // controller.
    QString presented() const
    {
        auto *wrapper = qobject_cast<pf::NavigationController *>(root->presentedViewController());
        return wrapper ? wrapper->topViewController()->objectName() : QString();
    }
    // Empty while the root holds nothing above the drawer itself.
    QString pushed() const { return root->viewControllers().size() > 1 ? root->topViewController()->objectName() : QString(); }
    void closeEverything()
    {
        if (root->presentedViewController())
            root->dismissViewController(false);
        root->popToRootViewController(false);
        uitest::settle();
    }

    // Initialized in this order before the constructor body runs, so the registered screens and
    // immediate animations are in place when the drawer is created.
    bool m_tasksListInPublic;
    QDateTime m_start = QDateTime::fromSecsSinceEpoch(1717200000);
    QStringList records;
    RegisteredColumnScreens screens;
    uitest::ImmediateAnimations immediate;
    QPointer<ViewController> drawer;
    QPointer<JurvanNavigationController> root;
};

TEST_F(DrawerTest, ReleasedPansOpenOrCloseByPositionDirectionAndDuration)
{
    show();
    struct Case {
        bool startOpen;
        qreal dx;       // after the 20 points that begin the pan
        double seconds;
        bool open;
    };
    // Slow releases go by position and direction: moving right, 100 is not far enough and 110 is;
    // moving left, 200 springs back open and 160 closes. Quick ones go by direction, however short
    // the way: 10 points leftward in 0.2 seconds close a drawer that still stands at 240.
    const Case cases[] = {
        {false, 100, 0.5, false},  // x 100 moving right, slow: closes
        {false, 100, 0.15, true},  // a flick opens
        {false, 110, 0.5, true},   // x 110 moving right opens
        {true, -50, 0.5, true},    // x 200 moving left, slow: opens again
        {true, -90, 0.5, false},   // x 160 moving left closes
        {true, -10, 0.2, false},   // a leftward flick closes
    };
    for (const Case &c : cases) {
        // Each case leaves the drawer open or closed, so the button is tapped just when that
        // differs from the state the next case starts in.
        if (c.startOpen != drawer->centerViewMovedRight())
            drawer->leftNavigationButtonTapped();
        uitest::settle();
        // An open centre begins at x 250, so its drag has to start further right, at 280, to land
        // on it.
        drag(c.startOpen ? 280 : 40, c.dx, c.seconds);
        EXPECT_EQ(centerX(), c.open ? 250 : 0) << c.dx << " " << c.seconds;
        // The list is shifted 70 points to the left while the drawer is closed and stands at 0
        // when it is open.
        EXPECT_EQ(drawer->columnView()->frame().x(), c.open ? 0 : 250 - 320);
    }
}

TEST_F(DrawerTest, DraggingStaysInTheDrawersRangeWithTheListInParallax)
{
    show();
    uitest::Finger finger(window());
    finger.down(QPointF(20, 300));
    finger.moveTo(QPointF(40, 300));
    // The pan began at 40, so 165 means a move of 125, half of the 250 range. The list covers its
    // 70 points in the same proportion and stands at -35.
    finger.moveTo(QPointF(165, 300));
    EXPECT_EQ(centerX(), 125);
    EXPECT_EQ(drawer->columnView()->frame().x(), -70 + 125 * 70.0 / 250);
    // This would be a move of 275, which is held at 250; the later move to 0 would be -40 and is
    // held at 0. The list stops at its own ends together with the centre.
    finger.moveTo(QPointF(315, 300));
    EXPECT_EQ(centerX(), 250);
    EXPECT_EQ(drawer->columnView()->frame().x(), 0);
    finger.moveTo(QPointF(0, 300));
    EXPECT_EQ(centerX(), 0);
    EXPECT_EQ(drawer->columnView()->frame().x(), -70);
    finger.up();
    uitest::settle();
    EXPECT_EQ(PANGESTURE_FEEDVIEW->view(), drawer->view());
}

TEST_F(DrawerTest, TapsOnTheUncoveredCentreCloseTheOpenDrawer)
{
    show();
    drawer->leftNavigationButtonTapped();
    uitest::settle();
    ASSERT_TRUE(drawer->centerViewMovedRight());
    uitest::Finger finger(window());
    finger.tap(QPointF(200, 300));
    uitest::settle();
    EXPECT_TRUE(drawer->centerViewMovedRight()) << "the list takes taps at x <= 250";
    finger.tap(QPointF(290, 300));
    uitest::settle();
    EXPECT_FALSE(drawer->centerViewMovedRight());
}

TEST_F(DrawerTest, ColumnsOpenByTheDrawersOwnTable)
{
    show();
    struct Case {
        std::shared_ptr<JurvanClip> clip;
        QString presented;
        QString pushed;
    };
    // The ids only label failures; type, sub and layout choose the screen. Type 6 with sub 1
    // pushes the shop list, while type 6 with sub 0 presents the task list, and that one depends
    // on showTasksListInPublic, which the fixture sets to true. Type 0 leaves the feeds for subs
    // 2, 3 and 4 or for layout 256.
    const Case cases[] = {
        {column(1, 6, 1), "", "ShopListViewController"},
        {column(2, 0, 2), "", "JurvanServiceProviderListViewController"},
        {column(3, 0, 3), "", "CouponFeedListViewController"},
        {column(4, 0, 4), "", "CommercialColumnViewController"},
        {column(5, 4), "ForumViewController", ""},
        {column(6, 5), "SearchArticlesViewController", ""},
        {column(7, 6), "PublicTaskListViewController", ""},
        {column(8, 19), "", "SPCategoryViewController"},
        {column(9, 1), "", "JVSDExternalViewController"},
        {column(10, 2, 0, 64), "", "JurvanSecondhandViewController"},
        {column(11, 0, 0, 256), "", "JurvanFeedForumViewController"},
        // What the settings button and the user line open (the user is anonymous).
        {column(13, 13), "SettingsViewController", ""},
        {column(14, 14), "JurvanNewLoginViewController", ""},
        // No screen here: the drawer says so.
        {column(12, 12), "", ""},
        {column(15, 15), "", ""},
        {column(18, 18), "", ""},
    };
    for (const Case &c : cases) {
        drawer->cellDidSelectedWithClip(c.clip);
        uitest::settle();
        EXPECT_EQ(presented(), c.presented) << c.clip->clipId.toStdString();
        EXPECT_EQ(pushed(), c.pushed) << c.clip->clipId.toStdString();
        auto *toast = qobject_cast<pf::Label *>(window().viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        // A toast is expected exactly when neither kind of screen opened, so a case that opens a
        // screen also fails if the unavailable text appears.
        EXPECT_EQ(toast ? toast->text() : QString(),
                  c.presented.isEmpty() && c.pushed.isEmpty() ? FramePresenter::kUnavailableText : QString())
            << c.clip->clipId.toStdString();
        // Both the toast and the opened screen must go before the next case, or their leftovers
        // would be read as its result.
        JVSDUtilitiesToast::removeToastFromParentView();
        closeEverything();
    }
}

// Without the conversation list the column opens the public account's conversation, presented
// with a close button.
TEST_F(DrawerTest, TheConversationColumnPresentsTheConversationToClose)
{
    WelmAppInfoManager::defaultManager().settings().showTasksListInPublic = false;
    show();
    drawer->cellDidSelectedWithClip(column(7, 6));
    uitest::settle();
    ASSERT_EQ(presented(), QStringLiteral("PublicViewController"));
    auto *wrapper = qobject_cast<pf::NavigationController *>(root->presentedViewController());
    auto *conversation = qobject_cast<JVBaseViewController *>(wrapper->topViewController());
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(conversation->leftNaviButtonType(), 0);
    closeEverything();
}

TEST_F(DrawerTest, FeedColumnsReconfigureTheCentreAndCloseTheDrawer)
{
    // Each pair is the seen count and the current count, so both columns start with new content: 3
    // items in 1003 and 2 in 101.
    frametest::setColumnCounts({{QStringLiteral("1003"), {1, 4}}, {QStringLiteral("101"), {10, 12}}});
    show();
    auto *feeds = qobject_cast<ColumnTestScreen *>(drawer->feedsViewController());
    ASSERT_NE(feeds, nullptr);
    EXPECT_EQ(feeds->givenBar, drawer->navigationBar());
    drawer->leftNavigationButtonTapped();
    uitest::settle();

    drawer->cellDidSelectedWithClip(column(1003, 0));
    uitest::settle();
    EXPECT_FALSE(drawer->centerViewMovedRight());
    EXPECT_TRUE(feeds->clipHasNewData);
    EXPECT_TRUE(JurvanNotificationCenter::defaultCenter().hasNewContentWithClip(QStringLiteral("1003")))
        << "the pseudo column is never marked seen here";
    EXPECT_TRUE(feeds->calls.contains(QStringLiteral("reloadData")));

    // Unlike 1003, an ordinary column is marked seen by being selected, so its new content is gone
    // afterwards.
    drawer->cellDidSelectedWithClip(column(101, 0));
    EXPECT_FALSE(JurvanNotificationCenter::defaultCenter().hasNewContentWithClip(QStringLiteral("101")));
    drawer->cellDidSelectedWithClip(column(3, 3));
    EXPECT_EQ(feeds->sourceType, 2);
    EXPECT_EQ(feeds->layoutType, JurvanAppStatus::sharedInstance().defaultLayoutType());
}

TEST_F(DrawerTest, UsageRecordsNoteLeavingBeforeEnteringAndRolesAreChecked)
{
    show();
    drawer->cellDidSelectedWithClip(column(101, 0));
    drawer->cellDidSelectedWithClip(column(101, 0));
    drawer->cellDidSelectedWithClip(column(103, 0));
    // Each record starts with the fixed clock's seconds and ends with the column id; 5 is written
    // on entering and 6 on leaving. The second selection of 101 adds nothing, and moving to 103
    // writes the leaving of 101 first.
    EXPECT_EQ(records, QStringList({"1717200000 2 5 101", "1717200000 2 6 101", "1717200000 2 5 103"}));

    records.clear();
    drawer->leftNavigationButtonTapped();
    uitest::settle();
    // This column asks for a role and the user is anonymous, so the selection stops at the
    // question: no usage is recorded and the drawer stays open.
    drawer->cellDidSelectedWithClip(column(105, 0, 0, 1, QStringLiteral("1")));
    uitest::settle();
    EXPECT_TRUE(records.isEmpty());
    EXPECT_NE(window().findChild<pf::AlertView *>(), nullptr) << "the login question";
    EXPECT_TRUE(drawer->centerViewMovedRight());
}

TEST_F(DrawerTest, ACouponLaunchBeforeTheViewOpensTheCouponsOnceLoaded)
{
    // The request comes before the view is loaded, so it has to be kept: no screen is made until
    // show() loads the drawer, which then presents the user's home and calls its coupon list.
    drawer->showCouponsList();
    EXPECT_TRUE(screens.made().isEmpty());
    show();
    EXPECT_EQ(presented(), QStringLiteral("UserHomeViewController"));
    EXPECT_EQ(screens.last()->calls, QStringList({"showMyCoupons"}));
    EXPECT_TRUE(drawer->columnView()->userBadgeDot()->isHidden());
}

TEST(JVSDColumnCellTest, BadgesShowTheNumberOrTheDotOfNewContent)
{
    struct Case {
        int seen, now;
        qint32 type;
        bool containerShown, dotShown;
        QString text;
        qreal width;
    };
    // The number is now minus seen: 12 - 5 gives 7, and 125 - 5 = 120 is shown as 99+ in a badge
    // of 28 points instead of 20.
    const Case cases[] = {
        {5, 5, 4, false, false, "", 20},      // nothing new
        {5, 12, 4, true, false, "7", 20},     // a number column (type 4)
        {5, 125, 4, true, false, "99+", 28},  // wide from 100
        {5, 12, 0, false, true, "", 20},      // a dot column (type 0)
    };
    for (const Case &c : cases) {
        // The counts are keyed by clip id and must be set before setClip(), with the same id as
        // the clip made below.
        frametest::setColumnCounts({{QStringLiteral("101"), {c.seen, c.now}}});
        JVSDColumnCell cell(JVSDColumnCell::Plain, QStringLiteral("cell"));
        auto clip = column(101, c.type);
        clip->name = QStringLiteral("新闻%1").arg(c.now);
        cell.setClip(clip);
        EXPECT_EQ(!cell.badgeContainer()->isHidden(), c.containerShown) << c.now;
        EXPECT_EQ(!cell.badgeDot()->isHidden(), c.dotShown) << c.now;
        if (c.containerShown) {
            EXPECT_EQ(cell.badgeLabel()->text(), c.text);
            EXPECT_EQ(cell.badgeContainer()->frame().width(), c.width);
        }
    }
    // Type 7 is a header row, 32 high with a name and 16 without one. Other rows are 45 high, or
    // 51 when they have a description.
    auto header = column(7, 7);
    EXPECT_EQ(JVSDColumnCell::heightForClip(header), 32);
    header->name.clear();
    EXPECT_EQ(JVSDColumnCell::heightForClip(header), 16);
    auto described = column(8, 0);
    described->desc = QStringLiteral("简介");
    EXPECT_EQ(JVSDColumnCell::heightForClip(described), 51);
    EXPECT_EQ(JVSDColumnCell::heightForClip(column(9, 0)), 45);
}

TEST(JVSDColumnCellTest, OneCheckMarkMovesToTheSelectedRow)
{
    JVSDColumnCell first(JVSDColumnCell::Plain, QStringLiteral("cell"));
    JVSDColumnCell second(JVSDColumnCell::Plain, QStringLiteral("cell"));
    // Both cells take the style that marks selection with a check mark. That mark is one view
    // shared by the cells, so selecting the second takes it from the first without the first being
    // deselected.
    first.setSelectedStyle(1);
    second.setSelectedStyle(1);
    first.setSelected(true);
    EXPECT_NE(first.accessoryView(), nullptr);
    second.setSelected(true);
    EXPECT_EQ(first.accessoryView(), nullptr);
    EXPECT_EQ(JVSDColumnCell::checkmarkView(), second.accessoryView());
}

} // namespace
