#include "Platform/UI/NavigationController.h"
#include "Platform/UI/UiTestSupport.h"
#include "UICategories/ModalSnapshotView.h"
#include "UICategories/ModalTilt.h"
#include "UICategories/UIViewControllerModelViewController.h"
#include "support/ScopedScreenRegistrations.h"
#include "support/WaitUntil.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Presentation = UIViewControllerModelViewController;

QList<ModalSnapshotView *> snapshotsIn(pf::View *view)
{
    QList<ModalSnapshotView *> found;
    for (pf::View *subview : view->subviews()) {
        if (auto *snapshot = qobject_cast<ModalSnapshotView *>(subview))
            found << snapshot;
    }
    return found;
}

TEST(ModalTiltTest, BackPoseShrinksAndLiftsAboutTheBottomCentre)
{
    const QTransform back = ModalTilt::back().transform();
    EXPECT_EQ(back.map(QPointF(0, 0)), QPointF(0, -42.75));
    const QPointF corner = back.map(QPointF(-160, -548));
    EXPECT_DOUBLE_EQ(corner.x(), -160 * 0.9025);
    EXPECT_DOUBLE_EQ(corner.y(), -548 * 0.9025 - 42.75);
}

TEST(ModalTiltTest, TiltTakesTheTopAwayAndKeepsTheBottomEdge)
{
    const double height = 548;
    const QTransform tilt = ModalTilt::tilt(height).transform();
    EXPECT_EQ(tilt.map(QPointF(100, 0)), QPointF(100, 0)) << "the bottom edge stays";
    const QPointF top = tilt.map(QPointF(100, -height));
    const double w = 1 + std::sin(ModalTilt::kTiltRadians);
    EXPECT_NEAR(top.x(), 100 / w, 1e-9) << "the top edge narrows";
    EXPECT_NEAR(top.y(), -height * std::cos(ModalTilt::kTiltRadians) / w, 1e-9);
    EXPECT_EQ(ModalTilt::interpolated(ModalTilt::identity(), ModalTilt::back(), 1), ModalTilt::back());
    EXPECT_EQ(ModalTilt::interpolated(ModalTilt::tilt(height), ModalTilt::back(), 0), ModalTilt::tilt(height));
}

class PresentationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a->view()->setBackgroundColor(Qt::white);
        window.setRootViewController(a);
        uitest::show(window);
    }

    uitest::ImmediateAnimations immediate;
    pf::Window window;
    pf::ViewController *a = new pf::ViewController;
};

TEST_F(PresentationTest, PushBackLeavesThePresentersPictureTiltedBackUnderTheNewScreen)
{
    auto *b = new pf::ViewController;
    Presentation::presentModalViewControllerWithPushbackAnimation(a, b);
    ASSERT_EQ(a->presentedViewController(), b);
    pf::View *container = b->view()->superview();
    ASSERT_EQ(container, &window);
    const QList<ModalSnapshotView *> snapshots = snapshotsIn(container);
    ASSERT_EQ(snapshots.size(), 1);
    ModalSnapshotView *picture = snapshots.first();
    EXPECT_EQ(picture->tag(), ModalSnapshotView::kModalSnapshotTag);
    EXPECT_EQ(container->subviews().indexOf(picture) + 1, container->subviews().indexOf(b->view()))
        << "directly below the new screen";
    EXPECT_EQ(picture->frame(), a->view()->convertRectTo(a->view()->bounds(), container));
    EXPECT_EQ(picture->tilt(), ModalTilt::back());
    EXPECT_EQ(b->view()->frame(), window.bounds()) << "the new screen slid into place";
}

TEST_F(PresentationTest, PopFrontHidesTheScreenAtOnceThenDismissesItAndTakesThePicturesAway)
{
    auto *b = new pf::ViewController;
    QPointer<pf::View> bView = b->view();
    Presentation::presentModalViewControllerWithPushbackAnimation(a, b);
    Presentation::dismissViewControllerWithPopfrontAnimation(b);
    EXPECT_TRUE(bView->isHidden()) << "only its picture moves";
    const QList<ModalSnapshotView *> pictures = snapshotsIn(&window);
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures.first()->tilt(), ModalTilt::identity()) << "the presenter came forward";
    EXPECT_EQ(pictures.last()->frame(), window.bounds().translated(0, window.bounds().height()));

    uitest::settle();
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_TRUE(snapshotsIn(&window).isEmpty());
    EXPECT_FALSE(a->view()->isHidden());
}

TEST(PresentationTimingTest, TransitionsPlayOverTheirGroupTimeBeforeTheScreenGoes)
{
    const uitest::ManualAnimationClock clock;
    // Plays frame by frame (with the completions between them) until the condition holds.
    const auto playUntil = [](const std::function<bool()> &condition) {
        for (int frame = 0; frame < 200 && !condition(); ++frame) {
            pf::AnimationDriver::advanceBy(16);
            uitest::settle();
        }
        return condition();
    };
    pf::Window window;
    auto *a = new pf::ViewController;
    window.setRootViewController(a);
    uitest::show(window);
    auto *b = new pf::ViewController;
    Presentation::presentModalViewControllerWithPushbackAnimation(a, b);
    ModalSnapshotView *picture = snapshotsIn(&window).value(0);
    ASSERT_NE(picture, nullptr);
    pf::AnimationDriver::advanceBy(150);
    uitest::settle();
    EXPECT_GT(picture->tilt().angle, 0) << "tilting back on the way";
    EXPECT_GT(b->view()->frame().y(), 0) << "still sliding up";
    ASSERT_TRUE(playUntil([&] { return picture->tilt() == ModalTilt::back(); }));

    Presentation::dismissViewControllerWithPopfrontAnimation(b);
    pf::AnimationDriver::advanceBy(300);
    uitest::settle();
    EXPECT_EQ(a->presentedViewController(), b) << "dismissed only when the transition has played";
    ASSERT_TRUE(playUntil([&] { return !a->presentedViewController(); }));
    uitest::settle();
    EXPECT_TRUE(snapshotsIn(&window).isEmpty());
}

TEST_F(PresentationTest, PopFrontOfAScreenPresentedOtherwiseDoesNothing)
{
    auto *b = new pf::ViewController;
    a->presentViewController(b, false);
    Presentation::dismissViewControllerWithPopfrontAnimation(b);
    uitest::settle();
    EXPECT_EQ(a->presentedViewController(), b);
    EXPECT_FALSE(b->view()->isHidden());
    Presentation::dismissViewControllerWithPopfrontAnimation(nullptr);
    a->dismissViewController(false);
}

TEST_F(PresentationTest, PictureGoesWithAScreenDismissedAnotherWay)
{
    auto *b = new pf::ViewController;
    Presentation::presentModalViewControllerWithPushbackAnimation(a, b);
    a->dismissViewController(false);
    uitest::settle();
    EXPECT_TRUE(snapshotsIn(&window).isEmpty());
}

TEST_F(PresentationTest, VerticalPresentationWrapsTheScreenInTheAppsNavigationController)
{
    ScopedScreenRegistrations registrations;
    registrations.registerClass(QStringLiteral("JurvanNavigationController"), [](const ScreenRequest &) {
        return std::make_unique<pf::NavigationController>();
    });
    auto *b = new pf::ViewController;
    Presentation::presentViewControllerVertical(a, b, true);
    auto *navigation = qobject_cast<pf::NavigationController *>(a->presentedViewController());
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->viewControllers(), QList<pf::ViewController *>{b});
    uitest::settle();
    EXPECT_EQ(navigation->view()->frame(), window.bounds());
    a->dismissViewController(false);
    registrations.unregisterClass(QStringLiteral("JurvanNavigationController"));

    QPointer<pf::ViewController> unwrapped = new pf::ViewController;
    Presentation::presentViewControllerVertical(a, unwrapped, true);
    uitest::settle();
    EXPECT_EQ(a->presentedViewController(), nullptr) << "no navigation controller of the app: nothing shown";
    EXPECT_TRUE(unwrapped.isNull()) << "and the screen is released";
}

} // namespace
