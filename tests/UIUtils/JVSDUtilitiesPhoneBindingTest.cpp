/*
 * Drives the phone binding gate from question to outcome against a real window and navigation
 * stack. A gate lets a user with a phone number straight through. Otherwise it asks, and on yes it
 * pushes the binding screen and holds the action until a notification reports the binding. The
 * tests play the user by tapping the alert and play the binding screen by posting that
 * notification, then compare the recorded events and the names on the stack. The gate, the
 * signed-in user and the dialogs are reached through static calls, so the fixture resets them
 * after each test.
 */
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/SecretStore.h"
#include "Core/Model/JurvanUser.h"
#include "DialogTestSupport.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/UiTestSupport.h"
#include "support/TempDataRoot.h"
#include "TestScreens.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "Platform/UI/Controls/Label.h"
#include "support/ScopedScreenRegistrations.h"

#include <gtest/gtest.h>

namespace {

using Gate = JVSDUtilitiesPhoneBinding;

// An empty phone makes the user unbound for the gate, whatever the anonymous flag says in these
// tests.
std::shared_ptr<JurvanUser> userWithPhone(const QString &phone, bool anonymous = false)
{
    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("1001");
    user->phoneNumber = phone;
    user->isAnoymous = anonymous;
    return user;
}

// Starts each test with an unbound user and one screen named "root" on the stack. Tests that need
// a bound user replace the current user before they call the gate.
class PhoneBindingGateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rootScreen->setObjectName(QStringLiteral("root"));
        window.setRootViewController(navigation);
        uitest::show(window);
        // A user is signed in but has an empty number, so a gate called without further setup asks
        // its question.
        JurvanSDLibraryAccount::setCurrentUser(userWithPhone(QString()), false);
    }
    void TearDown() override
    {
        // Blocks made by record() point to this fixture. A gate left pending would keep such a
        // block beyond the fixture's life, and a later notification would then run it on a
        // destroyed object.
        Gate::phoneBindingCleanup();
        // Some tests end with the question still on screen, and it must not be there when the next
        // test looks for its own alert.
        pf::OverlayDialog::dismissAllAsCancelled();
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
        uitest::settle();
        // Nothing is written into the temporary folder after it has gone.
        pf::UserDefaults::standardUserDefaults().waitForPendingSaves();
        SecretStore::shared().waitForPendingSaves();
    }

    // Names run from the bottom of the stack to the top. The binding and editor screens are
    // recognised by an object name equal to the name they are registered under.
    QStringList stackNames() const
    {
        QStringList names;
        for (pf::ViewController *controller : navigation->viewControllers())
            names << controller->objectName();
        return names;
    }
    // Answers the gate's question: "否" is 0, "是" is 1.
    void answer(int index)
    {
        pf::AlertView *alert = dialogtest::shown<pf::AlertView>(window);
        // A failed assertion here leaves only this helper. The calling test carries on, so its
        // later expectations may fail as well.
        ASSERT_NE(alert, nullptr);
        dialogtest::tap(alert, index);
        // Lets the dismissal and whatever the answer sets off finish, so callers can check events
        // and the stack straight away.
        uitest::settle();
    }
    // Posts the notification without giving the current user a phone number. The user therefore
    // still counts as unbound afterwards, and a following gate asks again.
    static void bind() { pf::NotificationCenter::defaultCenter().post(Gate::PhoneBindingViewControllerDidBindNotification); }
    // The event name is copied into the block, because a held block runs long after this call has
    // returned.
    Gate::Block record(const QString &event)
    {
        return [this, event] { events << event; };
    }

    // Declared first and so destroyed last, which keeps the temporary folder in place while the
    // other members are torn down.
    TempDataRoot dataRoot;
    uitest::ImmediateAnimations immediate;
    RegisteredTestScreens screens;
    pf::Window window;
    pf::ViewController *rootScreen = new pf::ViewController;
    pf::NavigationController *navigation = new pf::NavigationController(rootScreen);
    QStringList events;
};

// With a number present both "bound" and "done" run inside the call, in that order, and no dialog
// is presented. Nothing stays held, so the notification that follows adds no event.
TEST_F(PhoneBindingGateTest, BoundUserGoesOnAtOnceWithoutBeingAsked)
{
    JurvanSDLibraryAccount::setCurrentUser(userWithPhone(QStringLiteral("+8613800000000")), false);
    Gate::alertPhoneBindingIfNeededWithNavigationController(navigation, record("bound"), record("unbound"), record("done"));
    EXPECT_EQ(events, QStringList({"bound", "done"}));
    EXPECT_EQ(pf::OverlayDialog::presentedCount(), 0);
    bind();
    EXPECT_EQ(events, QStringList({"bound", "done"})) << "a later binding does not run it again";
}

class UnboundUserTest : public PhoneBindingGateTest, public ::testing::WithParamInterface<std::shared_ptr<JurvanUser>>
{
};

// Until the question is answered none of the three blocks may run, not even "unbound".
TEST_P(UnboundUserTest, IsAskedToVerifyAPhoneFirst)
{
    JurvanSDLibraryAccount::setCurrentUser(GetParam(), false);
    Gate::alertPhoneBindingIfNeededWithNavigationController(navigation, record("bound"), record("unbound"), record("done"));
    pf::AlertView *alert = dialogtest::shown<pf::AlertView>(window);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), QStringLiteral("提示"));
    EXPECT_EQ(alert->message(), QStringLiteral("为了您资金的安全，请先验证手机号"));
    EXPECT_EQ(dialogtest::buttonTitles(alert), QStringList({QStringLiteral("否"), QStringLiteral("是")}));
    EXPECT_TRUE(events.isEmpty());
}

// Three ways to be unbound: no user at all, a user without a number, and an anonymous user without
// a number.
INSTANTIATE_TEST_SUITE_P(Users, UnboundUserTest,
                         ::testing::Values(nullptr, userWithPhone(QString()), userWithPhone(QString(), true)),
                         [](const ::testing::TestParamInfo<std::shared_ptr<JurvanUser>> &testInfo) {
                             // The null test has to come first, since the other two names are
                             // chosen by reading the user.
                             return std::string(!testInfo.param ? "NoUser" : testInfo.param->isAnoymous ? "Anonymous" : "NoPhone");
                         });

// Choosing no runs none of the blocks, pushes no screen and holds nothing, so a binding reported
// later has no effect.
TEST_F(PhoneBindingGateTest, AnsweringNoLeavesEverythingAsItWas)
{
    Gate::alertPhoneBindingIfNeededWithNavigationController(navigation, record("bound"), record("unbound"), record("done"));
    answer(0);
    EXPECT_EQ(stackNames(), QStringList{"root"});
    bind();
    EXPECT_TRUE(events.isEmpty());
}

// "unbound" runs as soon as yes is chosen, while "done" waits for the notification. The first
// notification uses up the held action, so the second one finds nothing to run. "bound" is kept
// for users who already had a number and does not run here.
TEST_F(PhoneBindingGateTest, HeldActionRunsOnceWhenTheBindingScreenReportsTheBinding)
{
    Gate::alertPhoneBindingIfNeededWithNavigationController(navigation, record("bound"), record("unbound"), record("done"));
    answer(1);
    EXPECT_EQ(events, QStringList{"unbound"});
    ASSERT_EQ(stackNames(), QStringList({"root", Gate::PhoneBindingViewController}));
    EXPECT_TRUE(navigation->topViewController()->hidesBottomBarWhenPushed());

    bind();
    EXPECT_EQ(events, QStringList({"unbound", "done"}));
    bind();
    EXPECT_EQ(events, QStringList({"unbound", "done"}));
    EXPECT_EQ(stackNames(), QStringList({"root", Gate::PhoneBindingViewController})) << "the gate does not pop";
}

// The form with a single block treats it like "done": it is held after yes and runs on the
// binding. Here the binding screen is popped first, so the notification must find nothing held.
TEST_F(PhoneBindingGateTest, LeavingTheBindingScreenWithoutBindingForgetsTheHeldAction)
{
    Gate::alertPhoneBindingIfNeededWithNavigationController(navigation, record("done"));
    answer(1);
    navigation->popViewController(false);
    // Work that the pop leaves to the event loop has to finish before the notification is posted.
    uitest::settle();
    bind();
    EXPECT_TRUE(events.isEmpty());

    Gate::alertPhoneBindingIfNeededWithNavigationController(navigation, record("again"));
    answer(1);
    bind();
    EXPECT_EQ(events, QStringList{"again"}) << "the next gate works as usual";
}

// At most one action is held at a time. "first" is dropped when the second gate is answered with
// yes, so one notification gives "second" alone.
TEST_F(PhoneBindingGateTest, NewGateReplacesAPendingOne)
{
    Gate::alertPhoneBindingIfNeededWithNavigationController(navigation, record("first"));
    answer(1);
    Gate::alertPhoneBindingIfNeededWithNavigationController(navigation, record("second"));
    answer(1);
    bind();
    EXPECT_EQ(events, QStringList{"second"});

    Gate::alertPhoneBindingIfNeededWithNavigationController(navigation, record("third"));
    answer(1);
    // Now the user has a number, so the fourth gate runs its block at once. It must also drop
    // "third", or the notification below would add it to the list.
    JurvanSDLibraryAccount::setCurrentUser(userWithPhone(QStringLiteral("+8613800000000")), false);
    Gate::alertPhoneBindingIfNeededWithNavigationController(navigation, record("fourth"));
    bind();
    EXPECT_EQ(events, QStringList({"second", "fourth"})) << "a gate passed at once holds nothing for a binding";
}

// On the binding, everything from the binding screen upwards gives way to the shop editor: root,
// binding, code becomes root, editor. A plain gate would leave the stack alone.
TEST_F(PhoneBindingGateTest, ShopCreationReplacesTheBindingScreenAndWhatIsAboveIt)
{
    pf::ViewController *configured = nullptr;
    Gate::alertPhoneBindingIfNeededWithNavigationControllerShopEditViewControllerConfigureBlock(
        navigation, record("bound"), record("unbound"), [&](pf::ViewController *editor) { configured = editor; });
    answer(1);
    auto *code = new pf::ViewController;
    code->setObjectName(QStringLiteral("code"));
    navigation->pushViewController(code, false);
    ASSERT_EQ(stackNames(), QStringList({"root", Gate::PhoneBindingViewController, "code"}));

    bind();
    ASSERT_EQ(stackNames(), QStringList({"root", Gate::ShopEditViewController}));
    pf::ViewController *editor = navigation->topViewController();
    // The configure block receives the very instance that ends up on the stack, so what it sets is
    // what the user sees.
    EXPECT_EQ(configured, editor);
    EXPECT_EQ(editor->title(), QStringLiteral("创建店铺"));
    EXPECT_TRUE(editor->hidesBottomBarWhenPushed());
    EXPECT_EQ(editor->property("leftNaviButtonType").toInt(), 1);
    // The "bound" block stays silent even after the binding, as the user was unbound when the gate
    // was called.
    EXPECT_EQ(events, QStringList{"unbound"});
}

TEST_F(PhoneBindingGateTest, ShopCreationForABoundUserPushesTheEditor)
{
    JurvanSDLibraryAccount::setCurrentUser(userWithPhone(QStringLiteral("+8613800000000")), false);
    // An empty configure block is allowed, and the editor is pushed without it.
    Gate::alertPhoneBindingIfNeededWithNavigationControllerShopEditViewControllerConfigureBlock(navigation, {});
    EXPECT_EQ(stackNames(), QStringList({"root", Gate::ShopEditViewController}));
}

// Without a navigation controller, or with the binding screen unregistered, yes still runs
// "unbound". As no binding screen can be shown, "done" is not held and the notification does
// nothing.
TEST_F(PhoneBindingGateTest, WithoutItsScreensOrANavigationControllerTheGateHoldsNothing)
{
    Gate::alertPhoneBindingIfNeededWithNavigationController(nullptr, {}, record("unbound"), record("done"));
    answer(1);
    bind();
    EXPECT_EQ(events, QStringList{"unbound"});

    ScopedScreenRegistrations registrations;
    registrations.unregisterClass(Gate::PhoneBindingViewController);
    registrations.unregisterClass(Gate::ShopEditViewController);
    Gate::alertPhoneBindingIfNeededWithNavigationController(navigation, {}, record("unbound"), record("done"));
    answer(1);
    bind();
    EXPECT_EQ(events, QStringList({"unbound", "unbound"}));
    EXPECT_EQ(stackNames(), QStringList{"root"});

    // A bound user skips the question and goes on to the editor, which cannot be created now. The
    // configure block is not called and a toast appears in the navigation controller's view
    // instead.
    JurvanSDLibraryAccount::setCurrentUser(userWithPhone(QStringLiteral("+8613800000000")), false);
    Gate::alertPhoneBindingIfNeededWithNavigationControllerShopEditViewControllerConfigureBlock(
        navigation, [&](pf::ViewController *) { events << "configured"; });
    EXPECT_EQ(stackNames(), QStringList{"root"});
    EXPECT_EQ(events, QStringList({"unbound", "unbound"}));
    const auto *toast = qobject_cast<pf::Label *>(navigation->view()->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text(), JVSDUtilitiesToast::kUnavailableText);
}

// The given screen is kept and those above it are cut: root, a, b trimmed at a gives root, a. A
// screen that is not on the stack leaves the list whole, and a null controller gives an empty
// list.
TEST_F(PhoneBindingGateTest, StackIsTrimmedAfterTheGivenScreen)
{
    auto *a = new pf::ViewController;
    auto *b = new pf::ViewController;
    navigation->setViewControllers({rootScreen, a, b}, false);
    EXPECT_EQ(Gate::viewControllersOfNavigationController(navigation, a), QList<pf::ViewController *>({rootScreen, a}));
    EXPECT_EQ(Gate::viewControllersOfNavigationController(navigation, b), QList<pf::ViewController *>({rootScreen, a, b}));
    pf::ViewController elsewhere;
    EXPECT_EQ(Gate::viewControllersOfNavigationController(navigation, &elsewhere),
              QList<pf::ViewController *>({rootScreen, a, b}));
    EXPECT_TRUE(Gate::viewControllersOfNavigationController(nullptr, a).isEmpty());

    EXPECT_EQ(Gate::phoneBindNavigationControllerThatContainsViewController(a), navigation) << "the window's root";
    // A screen outside the stack has no navigation controller to report, so the result is null.
    EXPECT_EQ(Gate::phoneBindNavigationControllerThatContainsViewController(&elsewhere), nullptr);
}

} // namespace
