#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/RotationAnimation.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewAnimation.h"
#include "UiTestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace pf;

TEST(AnimationTest, EveryPropertyCompletesAtOnceUnderTheTestSwitch)
{
    uitest::ImmediateAnimations immediate;
    View view(QRectF(0, 0, 100, 100));
    bool finished = false;
    int calls = 0;
    ViewAnimation::animate(
        0.3, 0.5, ViewAnimation::CurveLinear,
        [&] {
            view.setFrame(QRectF(10, 20, 50, 60));
            view.setAlpha(0.25);
            view.setBackgroundColor(Qt::red);
            view.setTransform(QTransform::fromScale(2, 2));
        },
        [&](bool done) {
            finished = done;
            ++calls;
        });
    EXPECT_EQ(view.center(), QPointF(35, 50));
    EXPECT_EQ(view.alpha(), 0.25);
    EXPECT_EQ(view.backgroundColor(), QColor(Qt::red));
    EXPECT_EQ(view.transform(), QTransform::fromScale(2, 2));
    EXPECT_EQ(calls, 0); // the completion runs one turn later
    uitest::settle();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(AnimationDriver::instance().runningCount(), 0);
}

TEST(AnimationTest, ValuesMoveOverTheDurationWithOneDriver)
{
    uitest::ManualAnimationClock clock;
    View first(QRectF(0, 0, 100, 100));
    View second(QRectF(0, 0, 100, 100));
    bool done = false;
    ViewAnimation::animate(1.0, 0, ViewAnimation::CurveLinear, [&] {
        first.setAlpha(0);
        second.setCenter(QPointF(150, 50));
    }, [&](bool) { done = true; });
    EXPECT_EQ(first.alpha(), 1.0); // nothing moves before the first frame
    EXPECT_EQ(AnimationDriver::instance().runningCount(), 1);
    AnimationDriver::advanceBy(300);
    EXPECT_NEAR(first.alpha(), 0.7, 1e-6);
    EXPECT_NEAR(second.center().x(), 80, 1e-6);
    AnimationDriver::advanceBy(700);
    uitest::settle();
    EXPECT_TRUE(done);
    EXPECT_EQ(first.alpha(), 0.0);
    EXPECT_EQ(second.center(), QPointF(150, 50));
}

TEST(AnimationTest, ANewAnimationOrDirectChangeTakesOverAndTheOldReportsUnfinished)
{
    View view(QRectF(0, 0, 100, 100));
    int unfinished = 0;
    auto count = [&](bool finished) { unfinished += finished ? 0 : 1; };
    ViewAnimation::animate(1.0, [&] { view.setAlpha(0); }, count);
    ViewAnimation::animate(1.0, [&] { view.setAlpha(0.5); }, count);
    view.setAlpha(0.8);
    uitest::settle();
    EXPECT_EQ(unfinished, 2);
    EXPECT_EQ(view.alpha(), 0.8);
    EXPECT_EQ(AnimationDriver::instance().runningCount(), 0);
}

TEST(AnimationTest, SwitchingOnImmediateModeEndsRunningAnimations)
{
    View view(QRectF(0, 0, 100, 100));
    ViewAnimation::animate(5.0, [&] { view.setFrame(QRectF(0, 0, 10, 10)); });
    {
        uitest::ImmediateAnimations immediate;
        EXPECT_EQ(view.frame(), QRectF(0, 0, 10, 10));
    }
}

TEST(AnimationTest, TransformsInterpolateAsScaleAndTurn)
{
    uitest::ManualAnimationClock clock;
    View view(QRectF(0, 0, 100, 100));
    QTransform half;
    half.rotate(90);
    ViewAnimation::animate(1.0, 0, ViewAnimation::CurveLinear, [&] { view.setTransform(half); });
    AnimationDriver::advanceBy(500);
    // Half-way through a quarter turn the view is turned, not shrunk.
    const QTransform t = view.transform();
    EXPECT_NEAR(std::hypot(t.m11(), t.m12()), 1.0, 1e-6);
    EXPECT_GT(t.m12(), 0.1);
    uitest::ImmediateAnimations immediate;
}

TEST(AnimationTest, EndlessRotationStaysKeyedUntilRemoved)
{
    uitest::ManualAnimationClock clock;
    View view(QRectF(0, 0, 12, 12));
    const QString key = QStringLiteral("spin");
    RotationAnimation::add(&view, key, 1.0);
    EXPECT_TRUE(RotationAnimation::has(&view, key));
    AnimationDriver::advanceBy(100);
    EXPECT_NE(view.transform(), QTransform());
    RotationAnimation::add(&view, key, 1.0); // replaces
    {
        uitest::ImmediateAnimations immediate; // an endless turn cannot end; it stays
        EXPECT_TRUE(RotationAnimation::has(&view, key));
        RotationAnimation::remove(&view, key);
    }
    EXPECT_FALSE(RotationAnimation::has(&view, key));
    EXPECT_EQ(view.transform(), QTransform());
}
