/*
 * Drives a navigation controller inside a shown window and checks its stack, its view tree and the
 * order in which screens and delegate hear of a change. Screens and delegate write to one shared
 * journal, so their calls can be compared as a single list. Some tests make animations immediate,
 * others wait for a transition or advance it by hand. Work that finishes later needs turns of the
 * event loop, which is why settling or waiting comes before such checks.
 */
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/NavigationControllerDelegate.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "UiTestSupport.h"

#include <QPointer>
#include <QStringList>
#include <gtest/gtest.h>

using namespace pf;

namespace {

// One list serves the whole program, so it has to be cleared before any step whose calls are
// compared on their own.
QStringList &journal()
{
    static QStringList entries;
    return entries;
}

class JournalingScreen : public ViewController
{
public:
    explicit JournalingScreen(const QString &name) { setTitle(name); }
    // Tells a screen that comes back with its old view from one that had to load it again.
    int loads = 0;

protected:
    void viewDidLoad() override
    {
        ++loads;
        journal() << title() + ".didLoad";
    }
    void viewWillAppear(bool) override { journal() << title() + ".willAppear"; }
    void viewDidAppear(bool) override { journal() << title() + ".didAppear"; }
    void viewWillDisappear(bool) override { journal() << title() + ".willDisappear"; }
    void viewDidDisappear(bool) override { journal() << title() + ".didDisappear"; }
};

// Shares the journal with the screens, which shows where the delegate's calls fall among the
// appearance calls.
class DelegateJournal : public NavigationControllerDelegate
{
public:
    void navigationControllerWillShowViewController(NavigationController *, ViewController *controller,
                                                    bool) override
    {
        journal() << "willShow " + controller->title();
    }
    void navigationControllerDidShowViewController(NavigationController *, ViewController *controller,
                                                   bool) override
    {
        journal() << "didShow " + controller->title();
    }
};

// Each test starts with A as the root of a window already on screen and with an empty journal, so
// the entries it compares come from its own actions.
class NavigationControllerTest : public ::testing::Test
{
protected:
    NavigationControllerTest()
    {
        // Drops what an earlier test left behind; the second clear, after show(), drops A's own
        // load and first appearance.
        journal().clear();
        a = new JournalingScreen("A");
        navigation = new NavigationController(a);
        window.setRootViewController(navigation);
        uitest::show(window);
        journal().clear();
    }

    Window window;
    // The fixture deletes neither of these: a was handed to the navigation controller, and that to
    // the window.
    JournalingScreen *a;
    NavigationController *navigation;
};

} // namespace

TEST_F(NavigationControllerTest, PushAndPopRunTheAppearCallsInThePlatformsOrder)
{
    uitest::ImmediateAnimations immediate;
    auto *b = new JournalingScreen("B");
    DelegateJournal delegate;
    navigation->setDelegate(&delegate);
    navigation->pushViewController(b, true);
    uitest::settle();
    // Each half of the transition runs in the same order: the screen that leaves, the screen that
    // comes, then the delegate. B loads its view before all of this.
    EXPECT_EQ(journal(), (QStringList{"B.didLoad", "A.willDisappear", "B.willAppear", "willShow B",
                                      "A.didDisappear", "B.didAppear", "didShow B"}));
    EXPECT_EQ(b->navigationController(), navigation);
    EXPECT_EQ(b->view()->superview(), navigation->view());
    EXPECT_EQ(a->view()->superview(), nullptr); // only the top view stays in the container

    journal().clear();
    // The popped screen is still alive when it is returned, so the pointer can be compared here.
    EXPECT_EQ(navigation->popViewController(true), b);
    uitest::settle();
    EXPECT_EQ(journal(), (QStringList{"B.willDisappear", "A.willAppear", "willShow A", "B.didDisappear",
                                      "A.didAppear", "didShow A"}));
    // A's view left the container during the push but was kept, so coming back loads nothing.
    EXPECT_EQ(a->loads, 1);
    EXPECT_EQ(navigation->viewControllers(), QList<ViewController *>{a});
}

TEST_F(NavigationControllerTest, AnimatedPushSlidesAndCallsCompletionAfterwards)
{
    auto *b = new JournalingScreen("B");
    bool completed = false;
    navigation->pushViewController(b, true, [&] { completed = true; });
    EXPECT_TRUE(navigation->isTransitioning());
    // B still stands to the right of its final place: the slide has been set up but is not over.
    EXPECT_GT(b->view()->frame().x(), 0);
    // The calls that close the transition, A.didDisappear and B.didAppear, have to wait for the
    // end of the slide.
    EXPECT_EQ(journal().last(), "B.willAppear");
    EXPECT_TRUE(QTest::qWaitFor([&] { return completed; }, 2000));
    EXPECT_EQ(b->view()->frame(), navigation->view()->bounds());
    // No delegate is set in this test, so B's own call is the last entry.
    EXPECT_EQ(journal().last(), "B.didAppear");
}

TEST_F(NavigationControllerTest, ChangesDuringATransitionWaitForIt)
{
    auto *b = new JournalingScreen("B");
    auto *c = new JournalingScreen("C");
    navigation->pushViewController(b, true);
    navigation->pushViewController(c, true);
    EXPECT_EQ(navigation->topViewController(), c); // the stack changes at once
    // Asks for c's visibility too, so that a pause between the two slides could not end the wait
    // early.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !navigation->isTransitioning() && c->isVisible(); }, 3000));
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(navigation->view()->subviews(), QList<View *>{c->view()});
}

// A quick push and back: the slide may end only after the stack is back to the screen it left.
TEST_F(NavigationControllerTest, ABackQueuedBehindAPushKeepsEditingOnTheScreenItReturnsTo)
{
    // Time is moved by hand here, so the push is still under way when the pop is queued behind it.
    uitest::ManualAnimationClock clock;
    auto *field = new TextField(QRectF(10, 10, 200, 30));
    a->view()->addSubview(field);
    // Without editing under way at the start, the check at the end would prove nothing.
    ASSERT_TRUE(field->becomeFirstResponder());
    auto *b = new JournalingScreen("B");
    navigation->pushViewController(b, true);
    navigation->popToViewController(a, false);
    // The extra 20 carries the step past the end of the slide instead of just up to it.
    AnimationDriver::advanceBy(qint64(NavigationController::kTransitionDuration * 1000) + 20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !navigation->isTransitioning(); }, 2000));
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(navigation->view()->subviews(), QList<View *>{a->view()});
    EXPECT_EQ(a->view()->frame(), navigation->view()->bounds());
}

TEST_F(NavigationControllerTest, PopToRootReleasesThePoppedScreens)
{
    uitest::ImmediateAnimations immediate;
    // A QPointer becomes null when its object is deleted, which is how the release shows below.
    QPointer<JournalingScreen> b = new JournalingScreen("B");
    QPointer<JournalingScreen> c = new JournalingScreen("C");
    navigation->pushViewController(b, false);
    navigation->pushViewController(c, false);
    journal().clear();
    const QList<ViewController *> popped = navigation->popToRootViewController(true);
    // The list runs from the lowest popped screen to the top. It holds plain pointers, so it is
    // compared before settle() gives the screens a chance to be deleted.
    EXPECT_EQ(popped, (QList<ViewController *>{b, c}));
    uitest::settle();
    // B never showed again: only the old and the new top hear of it.
    EXPECT_EQ(journal(), (QStringList{"C.willDisappear", "A.willAppear", "C.didDisappear", "A.didAppear"}));
    // Gives deferred deletion another turn before the pointers are checked.
    uitest::settle();
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(c.isNull());
}

TEST_F(NavigationControllerTest, SetViewControllersKeepsScreensThatStay)
{
    uitest::ImmediateAnimations immediate;
    QPointer<JournalingScreen> b = new JournalingScreen("B");
    QPointer<JournalingScreen> c = new JournalingScreen("C");
    navigation->pushViewController(b, false);
    // A stays at the bottom, B drops out although it was on top, and C is new and becomes the
    // visible screen.
    navigation->setViewControllers({a, c}, false);
    uitest::settle();
    EXPECT_EQ(navigation->topViewController(), c);
    EXPECT_TRUE(c->isVisible());
    uitest::settle();
    EXPECT_TRUE(b.isNull());
    EXPECT_FALSE(c.isNull());
    navigation->popViewController(false);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(navigation->popViewController(false), nullptr); // the root stays
}

TEST_F(NavigationControllerTest, PushingAScreenThatIsAlreadyShownIsRefused)
{
    // A second entry for the same screen would claim its one view twice, so the stack must stay as
    // it is; null is turned away likewise.
    navigation->pushViewController(a, false);
    EXPECT_EQ(navigation->viewControllers(), QList<ViewController *>{a});
    navigation->pushViewController(nullptr, false);
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(NavigationControllerTest, ModalPresentationCoversAndDismissalUncovers)
{
    uitest::ImmediateAnimations immediate;
    QPointer<JournalingScreen> modal = new JournalingScreen("M");
    bool presented = false;
    a->presentViewController(modal, true, [&] { presented = true; });
    uitest::settle();
    // a asked for the presentation, but the navigation controller around it becomes the presenter,
    // and the modal view goes into the window itself, not into the container.
    EXPECT_EQ(navigation->presentedViewController(), modal);
    EXPECT_EQ(modal->presentingViewController(), navigation);
    EXPECT_EQ(modal->view()->superview(), &window);
    EXPECT_EQ(journal(), (QStringList{"M.didLoad", "A.willDisappear", "M.willAppear", "A.didDisappear",
                                      "M.didAppear"}));
    EXPECT_TRUE(presented);

    QPointer<JournalingScreen> second = new JournalingScreen("N");
    modal->presentViewController(second, false);
    // Cleared only after N is up, so the journal from here on holds what the dismissal causes.
    journal().clear();
    // Dismissing from the screen under the first presented one takes both away.
    a->dismissViewController(true);
    uitest::settle();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(journal().last(), "A.didAppear");
    uitest::settle();
    // Nobody else deletes M or N here: dismissing them has to release both, including N, which M
    // presented.
    EXPECT_TRUE(modal.isNull());
    EXPECT_TRUE(second.isNull());
}

TEST_F(NavigationControllerTest, ChildControllersGetForwardedAppearance)
{
    auto *child = new JournalingScreen("Child");
    a->addChildViewController(child);
    a->view()->addSubview(child->view());
    // A container that shows a child while on screen tells it so.
    child->beginAppearanceTransition(true, false);
    child->endAppearanceTransition();
    journal().clear();
    window.hide();
    // The parent hears first in each half, and both screens are told they will disappear before
    // either is told it did. There is no settle() in between, so hide() has to deliver all four
    // calls before it returns.
    EXPECT_EQ(journal(), (QStringList{"A.willDisappear", "Child.willDisappear", "A.didDisappear",
                                      "Child.didDisappear"}));
    EXPECT_EQ(child->parentViewController(), a);
    // The child is not on the stack itself; it finds the navigation controller through its parent.
    EXPECT_EQ(child->navigationController(), navigation);
    child->removeFromParentViewController();
    EXPECT_TRUE(a->childViewControllers().isEmpty());
}
