#include "ViewControllers/FrameTestSupport.h"
#include "ViewControllers/RecordingScreen.h"

#include "Platform/UI/Screen.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

namespace {

using frametest::FrameTest;

class JVBaseViewControllerTest : public FrameTest
{
protected:
    // A stack of "A" under "B", shown.
    void showTwoScreens()
    {
        m_a = new RecordingScreen(QStringLiteral("A"), m_log);
        m_b = new RecordingScreen(QStringLiteral("B"), m_log);
        m_navigation = new JurvanNavigationController(m_a);
        showRoot(m_navigation);
        m_navigation->pushViewController(m_b, false);
        uitest::settle();
        m_log->clear();
    }

    // Down at x 40, a first step of 20 points begins the swipe, then the rest of the distance.
    void swipe(qreal distance, qreal rise = 0)
    {
        uitest::Finger finger(window());
        finger.down(QPointF(40, 300));
        finger.moveTo(QPointF(60, 300 + rise * 20 / qMax<qreal>(distance, 1)));
        finger.moveTo(QPointF(60 + distance, 300 + rise));
        finger.up();
        uitest::settle();
    }

    std::shared_ptr<QStringList> m_log = std::make_shared<QStringList>();
    QPointer<RecordingScreen> m_a;
    QPointer<RecordingScreen> m_b;
    QPointer<JurvanNavigationController> m_navigation;
};

TEST(JVBaseViewControllerAngleTest, SwipeBeginsWithin25DegreesOfTheHorizontal)
{
    struct Case {
        QPointF velocity;
        QPointF translation;
        bool horizontal;
    };
    const Case cases[] = {
        {{300, 0}, {30, 0}, true},
        {{-300, 0}, {-30, 0}, true},     // leftwards may begin; it cannot move the screen
        {{100, 46.6}, {0, 0}, true},     // 24.99 degrees
        {{100, 46.7}, {0, 0}, false},    // 25.03 degrees
        {{0, 0}, {30, 13}, true},        // no horizontal speed: the translation judges
        {{0, 80}, {30, 0}, true},
        {{0, 80}, {0, 30}, false},       // straight down
        {{0, 0}, {0, 0}, false},         // nothing to judge
    };
    for (const Case &c : cases)
        EXPECT_EQ(JVBaseViewController::isHorizontalPan(c.velocity, c.translation), c.horizontal)
            << c.velocity.x() << "," << c.velocity.y() << " " << c.translation.x() << "," << c.translation.y();
}

TEST_F(JVBaseViewControllerTest, ReleasedSwipeClosesAt100PointsAndSpringsBackBelow)
{
    uitest::ImmediateAnimations immediate;
    struct Case {
        qreal distance;
        bool closes;
    };
    for (const Case c : {Case{99, false}, Case{100, true}, Case{40, false}, Case{250, true}}) {
        showTwoScreens();
        swipe(c.distance);
        EXPECT_EQ(m_navigation->viewControllers().size(), c.closes ? 1 : 2) << c.distance;
        if (!c.closes) {
            EXPECT_EQ(m_b->view()->frame().x(), 0) << c.distance;
            EXPECT_EQ(m_a->view()->superview(), nullptr) << "the previous view leaves the container";
            EXPECT_EQ(m_a->view()->viewWithTag(JVBaseViewController::kSwipeOverlayTag), nullptr);
            EXPECT_TRUE(m_a->view()->transform().isIdentity());
            EXPECT_EQ(m_b->transformView(), nullptr);
        }
    }
}

TEST_F(JVBaseViewControllerTest, TrackingClampsBetweenTheStartAndTheFullWidth)
{
    showTwoScreens();
    uitest::Finger finger(window());
    finger.down(QPointF(40, 300));
    finger.moveTo(QPointF(60, 300));
    finger.moveTo(QPointF(140, 300));
    EXPECT_EQ(m_b->totalTranslation(), 80);
    EXPECT_EQ(m_b->view()->frame().x(), 80);
    pf::View *overlay = m_a->view()->viewWithTag(JVBaseViewController::kSwipeOverlayTag);
    ASSERT_NE(overlay, nullptr);
    EXPECT_NEAR(overlay->backgroundColor().alphaF(), 0.5 - 80 * 0.5 / 320, 0.01);
    EXPECT_NEAR(m_a->view()->transform().m11(), 0.98 + 80 * 0.02 / 320, 1e-9);
    EXPECT_EQ(m_a->view()->superview(), m_b->view()->superview());

    finger.moveTo(QPointF(10, 300)); // back past the start
    EXPECT_EQ(m_b->totalTranslation(), 0);
    EXPECT_EQ(m_b->view()->frame().x(), 0);
    finger.moveTo(QPointF(400, 300)); // past the right edge
    EXPECT_EQ(m_b->totalTranslation(), 320);
    finger.up();
    uitest::ImmediateAnimations immediate;
    uitest::settle();
    EXPECT_EQ(m_navigation->viewControllers().size(), 1);
}

TEST_F(JVBaseViewControllerTest, SwipeNeverBeginsOnARootScreenSteeplyOrWhenSwitchedOff)
{
    uitest::ImmediateAnimations immediate;
    showTwoScreens();
    swipe(150, 150); // 45 degrees
    EXPECT_EQ(m_navigation->viewControllers().size(), 2);

    m_b->disablePopGestureRecognizer();
    swipe(150);
    EXPECT_EQ(m_navigation->viewControllers().size(), 2);
    m_b->enablePopGestureRecognizer();
    swipe(150);
    ASSERT_EQ(m_navigation->viewControllers().size(), 1);

    swipe(150); // A is the root now
    EXPECT_EQ(m_navigation->viewControllers().size(), 1);
    EXPECT_EQ(m_a->view()->frame().x(), 0);
}

TEST_F(JVBaseViewControllerTest, AppearCallsComeInThePlatformsOrderOnPushPopAndSwipe)
{
    uitest::ImmediateAnimations immediate;
    showTwoScreens();
    m_navigation->popViewController(true);
    uitest::settle();
    EXPECT_EQ(*m_log, QStringList({"B willDisappear", "A willAppear", "B didDisappear", "A didAppear"}));

    m_log->clear();
    auto *c = new RecordingScreen(QStringLiteral("C"), m_log);
    m_navigation->pushViewController(c, true);
    uitest::settle();
    EXPECT_EQ(*m_log, QStringList({"C didLoad", "A willDisappear", "C willAppear", "A didDisappear", "C didAppear"}));

    m_log->clear();
    swipe(150);
    EXPECT_EQ(*m_log, QStringList({"C beginPopover", "C willDisappear", "A willAppear", "C didDisappear",
                                   "A didAppear", "C endPopover"}));
}

TEST_F(JVBaseViewControllerTest, AnimatedPopSlidesOverTheDimmedPreviousScreenThenPops)
{
    showTwoScreens();
    pf::ViewController *popped = m_navigation->popViewController(true);
    EXPECT_EQ(popped, m_b.data());
    pf::View *overlay = m_a->view()->viewWithTag(JurvanNavigationController::kPopOverlayTag);
    ASSERT_NE(overlay, nullptr);
    EXPECT_NEAR(m_a->view()->transform().m11(), 0.98, 1e-9);
    EXPECT_EQ(m_navigation->viewControllers().size(), 2) << "the stack changes after the slide";
    ASSERT_TRUE(waitUntil([this] { return m_navigation->viewControllers().size() == 1; }, 2000));
    uitest::settle();
    EXPECT_EQ(m_a->view()->viewWithTag(JurvanNavigationController::kPopOverlayTag), nullptr);
    EXPECT_TRUE(m_a->view()->transform().isIdentity());
    EXPECT_EQ(m_a->view()->frame(), m_navigation->view()->bounds());
}

TEST_F(JVBaseViewControllerTest, NibNameTakesTheFourInchVariantOnlyOnThatScreen)
{
    EXPECT_EQ(JVBaseViewController(QStringLiteral("Form")).nibName(), QStringLiteral("Form~4-inch"));
    EXPECT_TRUE(JVBaseViewController().nibName().isNull());
    pf::Screen::main().setModel(pf::Screen::Model::FourPointSevenInch);
    EXPECT_EQ(JVBaseViewController(QStringLiteral("Form")).nibName(), QStringLiteral("Form"));
    pf::Screen::main().setModel(pf::Screen::Model::FourInch);
}

} // namespace
