/*
 * Tests the gate that sits in a tab and holds either the login page or its destination, depending
 * on the current user. The fixture starts with an anonymous user and puts the gate second in a tab
 * bar, behind a news screen. The tests change the process-wide user, let the event loop run and
 * then read which child the gate holds. The last two also cover calls forwarded to the user's home
 * and the badge on the gate's tab.
 */
#include "ViewControllers/ColumnTestScreens.h"
#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/BadgedTab.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/TabBarNavigation/LoginTransitionViewController.h"

#include <QJsonObject>

namespace {

using frametest::FrameTest;

// The user's home as the gate knows it: by its class.
class UserHomeViewController : public ColumnTestScreen
{
    Q_OBJECT

public:
    UserHomeViewController() : ColumnTestScreen(QStringLiteral("UserHomeViewController")) {}
};

// The flag decides which page the gate shows, not whether a user exists: the anonymous user has an
// id and a name too.
std::shared_ptr<JurvanUser> user(const QString &id, const QString &name, bool anonymous = false)
{
    auto made = std::make_shared<JurvanUser>();
    made->userId = id;
    made->userName = name;
    made->isAnoymous = anonymous;
    return made;
}

class LoginTransitionViewControllerTest : public FrameTest
{
protected:
    LoginTransitionViewControllerTest() : screens({QStringLiteral("JurvanNewLoginViewController")})
    {
        // The tests find the home with qobject_cast, so it must be made as this class and not as a
        // plain ColumnTestScreen.
        registrations.registerClass(QStringLiteral("UserHomeViewController"),
                                              [](const ScreenRequest &) { return std::make_unique<UserHomeViewController>(); });
        // In place before the gate is built, so the gate starts on its login side.
        JurvanSDLibraryAccount::setCurrentUser(user("1000", "游客", true), false);
        gate = new LoginTransitionViewController(QStringLiteral("UserHomeViewController"));
        gate->setTabClip(JurvanClip::fromDictionary(QJsonObject{{"clipId", 114}, {"name", "我的"}, {"type", 14}}));
        news = new ColumnTestScreen(QStringLiteral("FeedsViewController"));
        tabs = new JVTabBarController;
        // The news screen comes first and is the one showing at the start, which the test of the
        // hidden tab depends on.
        tabs->setViewControllers({new JurvanNavigationController(news), new JurvanNavigationController(gate)});
    }
    ~LoginTransitionViewControllerTest() override
    {
        // The current user is static and would otherwise carry over into the next test.
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    }

    // Announces the new user and lets the event loop run, so the checks that follow see the result
    // of the change.
    static void signIn(const QString &id, const QString &name)
    {
        JurvanSDLibraryAccount::setCurrentUser(user(id, name), true);
        uitest::settle();
    }
    QString childName() const { return gate->currentChild() ? gate->currentChild()->objectName() : QString(); }

    RegisteredColumnScreens screens;
    ScopedScreenRegistrations registrations;
    // Weak pointers, because the controllers that hold these screens may delete them before the
    // fixture goes.
    QPointer<LoginTransitionViewController> gate;
    QPointer<ColumnTestScreen> news;
    QPointer<JVTabBarController> tabs;
};

TEST_F(LoginTransitionViewControllerTest, AnAnonymousUserSeesTheLoginPageWithTheGatesLeftButton)
{
    showRoot(tabs);
    EXPECT_EQ(gate->leftNaviButtonType(), 2);
    EXPECT_EQ(childName(), QStringLiteral("JurvanNewLoginViewController"));
    EXPECT_FALSE(gate->showsDestination());
    EXPECT_EQ(qobject_cast<JVBaseViewController *>(gate->currentChild())->leftNaviButtonType(), 2);
    EXPECT_EQ(gate->currentChild()->view()->frame(), gate->view()->bounds());
}

TEST_F(LoginTransitionViewControllerTest, SigningInWhileTheTabShowsSwapsInTheDestination)
{
    showRoot(tabs);
    tabs->setSelectedViewController(tabs->viewControllers().last());
    uitest::settle();
    auto *stack = gate->navigationController();
    // Covers the gate with a second screen, so the sign-in has to pop the stack back to one entry
    // as well as swap the child.
    stack->pushViewController(new ColumnTestScreen(QStringLiteral("PhoneBindingViewController")), false);
    uitest::settle();
    // Becomes null when the login page is deleted, which is how the release is checked below.
    QPointer<pf::ViewController> login = gate->currentChild();

    signIn(QStringLiteral("2001"), QStringLiteral("溪畔阿明"));
    EXPECT_EQ(stack->viewControllers().size(), 1) << "popped to the gate";
    EXPECT_TRUE(gate->showsDestination());
    auto *home = qobject_cast<UserHomeViewController *>(gate->currentChild());
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->showAsTabbedView());
    // The home must receive the gate's own clip object, not an equal copy, as the pointers are
    // compared.
    EXPECT_EQ(home->tabClip(), gate->tabClip());
    EXPECT_TRUE(home->isVisible());
    EXPECT_EQ(gate->childViewControllers().size(), 1);
    uitest::settle();
    EXPECT_TRUE(login.isNull()) << "the login page is released";

    signIn(QStringLiteral("2001"), QStringLiteral("溪畔阿明"));
    EXPECT_EQ(gate->currentChild(), home) << "the same user again changes nothing";
}

TEST_F(LoginTransitionViewControllerTest, AHiddenTabSwapsWhenItIsNextShown)
{
    showRoot(tabs);
    // Loads the view while the tab is hidden, so the swap waits for the tab to be shown and not
    // just for a view to exist.
    gate->view();
    signIn(QStringLiteral("2001"), QStringLiteral("溪畔阿明"));
    EXPECT_FALSE(gate->showsDestination()) << "waits while another tab shows";
    tabs->setSelectedViewController(tabs->viewControllers().last());
    uitest::settle();
    EXPECT_TRUE(gate->showsDestination());

    // The gate's tab is showing by now, so this swap needs no change of tab.
    JurvanSDLibraryAccount::setCurrentUser(user("1000", "游客", true), true);
    uitest::settle();
    EXPECT_EQ(childName(), QStringLiteral("JurvanNewLoginViewController")) << "signed out: the login page again";
}

TEST_F(LoginTransitionViewControllerTest, UserHomeRoutesWaitForTheViewAndReachTheHome)
{
    JurvanSDLibraryAccount::setCurrentUser(user("2001", "溪畔阿明"), false);
    auto *lone = new LoginTransitionViewController(QStringLiteral("UserHomeViewController"));
    // Called before the view exists, so the gate has to keep the request and pass it on once the
    // home is up. The later pushToUserHome() is checked without a settle, so it must go straight
    // through.
    lone->showCouponsList();
    showRoot(new JurvanNavigationController(lone));
    uitest::settle();
    auto *home = qobject_cast<UserHomeViewController *>(lone->currentChild());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->calls, QStringList({"showMyCoupons"}));
    lone->pushToUserHome();
    EXPECT_EQ(home->calls, QStringList({"showMyCoupons", "pushToNewMessagesView"}));
}

TEST_F(LoginTransitionViewControllerTest, GatesShowTheNewsOfTheirDestination)
{
    auto *conversations = new LoginTransitionViewController(QStringLiteral("PublicViewController"));
    auto *badged = qobject_cast<BadgedTab *>(conversations->tab());
    ASSERT_NE(badged, nullptr);
    frametest::setColumnCounts({{QStringLiteral("101"), {1, 1}}});
    // The two task counts, 2 and 1, add up to the 3 expected on the badge, while the message
    // counts are all 0.
    JurvanNotificationCenter::defaultCenter().disposeCountsInfo(QJsonObject{
        {"code", 0}, {"user", QJsonObject{{"messages", 0}, {"comments", 0}, {"msg", 0}}}, {"last", QJsonObject()},
        {"time", QJsonObject()}, {"count", QJsonObject()}, {"contrib", QJsonObject()},
        {"tasks", QJsonObject{{"31", 2}, {"32", 1}}}});
    // No settle follows, so the tab has to update its badge while the notification is being
    // delivered.
    pf::NotificationCenter::defaultCenter().post(ClipCountsDidChangeNotification);
    EXPECT_FALSE(badged->badgeContainer()->isHidden());
    EXPECT_EQ(badged->badgeLabel()->text(), QStringLiteral("3")) << "the conversations' pseudo column \"1005\"";
    auto *home = qobject_cast<BadgedTab *>(gate->tab());
    // Compared with the centre's own answer, so the check holds whether or not there is news.
    EXPECT_EQ(home->badgeDot()->isHidden(), !JurvanNotificationCenter::defaultCenter().hasNewContentOfCurrentUser());
    // This gate never joins a stack or tab bar, so the test deletes it itself.
    delete conversations;
}

} // namespace

#include "LoginTransitionViewControllerTest.moc"
