#include "Platform/Foundation/Timer.h"
#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/LongPressGestureRecognizer.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/PinchGestureRecognizer.h"
#include "Platform/UI/SwipeGestureRecognizer.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "UiTestSupport.h"
#include "support/AudioSamples.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <QStringList>
#include <gtest/gtest.h>

using namespace pf;
using State = GestureRecognizer::State;

namespace {

// Records the states its recognisers report, by name.
struct Log {
    QStringList entries;
    GestureRecognizer::Action recorder(const QString &name)
    {
        return [this, name](GestureRecognizer *r) {
            static const char *names[] = {"possible", "began", "changed", "ended", "cancelled", "failed"};
            entries << name + ":" + names[int(r->state())];
        };
    }
};

// A plain view that accepts presses, as a control does, and notes a cancellation.
class PressableView : public View
{
public:
    using View::View;
    bool pressed = false;
    bool released = false;
    bool cancelled = false;
    bool refuseForeignTaps = false;

    void touchesCancelled() override { cancelled = true; }
    bool gestureRecognizerShouldBegin(GestureRecognizer *recognizer) override
    {
        return !(refuseForeignTaps && recognizer->view() != this
                 && qobject_cast<TapGestureRecognizer *>(recognizer));
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        pressed = true;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *) override { released = true; }
};

class Delegate : public GestureRecognizerDelegate
{
public:
    bool begin = true;
    bool receive = true;
    bool simultaneous = false;
    bool gestureRecognizerShouldBegin(GestureRecognizer *) override { return begin; }
    bool gestureRecognizerShouldReceiveTouch(GestureRecognizer *, const Touch &) override { return receive; }
    bool gestureRecognizerShouldRecognizeSimultaneously(GestureRecognizer *, GestureRecognizer *) override
    {
        return simultaneous;
    }
};

class GestureRecognizerTest : public ::testing::Test
{
protected:
    GestureRecognizerTest()
    {
        auto *controller = new ViewController;
        window.setRootViewController(controller);
        outer = new View(QRectF(0, 20, 320, 548), controller->view());
        inner = new PressableView(QRectF(60, 100, 200, 200), outer);
        uitest::show(window);
    }

    template<typename R>
    R *add(View *view, const QString &name)
    {
        auto *recognizer = new R;
        recognizer->addAction(log.recorder(name));
        view->addGestureRecognizer(recognizer);
        return recognizer;
    }

    Window window;
    View *outer;
    PressableView *inner;
    Log log;
    uitest::Finger finger {window};
    const QPointF insideInner {160, 220};
};

} // namespace

TEST_F(GestureRecognizerTest, TapRecognisesOnLiftAndFailsWhenTheFingerWanders)
{
    auto *tap = add<TapGestureRecognizer>(inner, "tap");
    finger.tap(insideInner);
    EXPECT_EQ(log.entries, QStringList{"tap:ended"});
    EXPECT_EQ(tap->locationInView(inner), QPointF(100, 100));
    uitest::settle();
    EXPECT_EQ(tap->state(), State::Possible);

    log.entries.clear();
    finger.down(insideInner);
    finger.dragBy(QPointF(30, 0), 3);
    finger.up();
    EXPECT_TRUE(log.entries.isEmpty());
}

TEST_F(GestureRecognizerTest, WaitingRecognizerFiresOnlyAfterTheOtherFails)
{
    auto *single = add<TapGestureRecognizer>(inner, "single");
    auto *twice = add<TapGestureRecognizer>(inner, "double");
    twice->setNumberOfTapsRequired(2);
    single->requireGestureRecognizerToFail(twice);
    const ManualTime manualTime;
    const std::chrono::milliseconds nextTapTimeout(TapGestureRecognizer::kNextTapTimeoutMs);

    finger.tap(insideInner);
    pf::Timer::advance(nextTapTimeout - std::chrono::milliseconds(1));
    uitest::settle();
    EXPECT_TRUE(log.entries.isEmpty()); // the double tap may still come
    pf::Timer::advance(std::chrono::milliseconds(1));
    uitest::settle();
    EXPECT_EQ(log.entries, QStringList{"single:ended"});
    EXPECT_EQ(twice->state(), State::Possible); // reset after failing

    log.entries.clear();
    finger.tap(insideInner);
    finger.tap(insideInner);
    pf::Timer::advance(nextTapTimeout);
    uitest::settle();
    EXPECT_EQ(log.entries, QStringList{"double:ended"});
}

TEST_F(GestureRecognizerTest, FirstToRecogniseWinsUnlessSimultaneousIsAllowed)
{
    add<PanGestureRecognizer>(inner, "inner");
    auto *outerPan = add<PanGestureRecognizer>(outer, "outer");
    finger.down(insideInner);
    finger.dragBy(QPointF(40, 0), 4);
    finger.up();
    EXPECT_EQ(log.entries, (QStringList{"inner:began", "inner:changed", "inner:changed", "inner:ended"}));

    Delegate delegate;
    delegate.simultaneous = true;
    outerPan->setDelegate(&delegate);
    uitest::settle();
    log.entries.clear();
    finger.down(insideInner);
    finger.dragBy(QPointF(40, 0), 2);
    finger.up();
    EXPECT_TRUE(log.entries.contains("inner:began"));
    EXPECT_TRUE(log.entries.contains("outer:began"));
}

TEST_F(GestureRecognizerTest, DelegateCanVetoBeginningAndTouches)
{
    auto *tap = add<TapGestureRecognizer>(inner, "tap");
    Delegate delegate;
    tap->setDelegate(&delegate);
    delegate.begin = false;
    finger.tap(insideInner);
    EXPECT_TRUE(log.entries.isEmpty());
    uitest::settle();
    EXPECT_EQ(tap->state(), State::Possible);

    delegate.begin = true;
    delegate.receive = false;
    finger.tap(insideInner);
    EXPECT_TRUE(log.entries.isEmpty());
    delegate.receive = true;
    finger.tap(insideInner);
    EXPECT_EQ(log.entries, QStringList{"tap:ended"});
}

TEST_F(GestureRecognizerTest, RecognitionCancelsTheTouchedViewsTouchesUnlessToldNot)
{
    auto *pan = add<PanGestureRecognizer>(outer, "pan");
    finger.down(insideInner);
    EXPECT_TRUE(inner->pressed);
    finger.dragBy(QPointF(0, 40), 4);
    finger.up();
    EXPECT_TRUE(inner->cancelled);
    EXPECT_FALSE(inner->released); // the rest of the sequence was taken away

    uitest::settle();
    inner->pressed = inner->cancelled = inner->released = false;
    pan->setCancelsTouchesInView(false);
    finger.down(insideInner);
    finger.dragBy(QPointF(0, 40), 4);
    finger.up();
    EXPECT_FALSE(inner->cancelled);
    EXPECT_TRUE(inner->released);
}

TEST_F(GestureRecognizerTest, TouchedViewCanKeepItsOwnTaps)
{
    add<TapGestureRecognizer>(outer, "outer");
    inner->refuseForeignTaps = true;
    finger.tap(insideInner);
    EXPECT_TRUE(log.entries.isEmpty());
    EXPECT_TRUE(inner->released);
    finger.tap(QPointF(20, 400)); // outside the control
    EXPECT_EQ(log.entries, QStringList{"outer:ended"});
}

TEST_F(GestureRecognizerTest, PanReportsTranslationAndVelocityInTheViewsCoordinates)
{
    auto *pan = add<PanGestureRecognizer>(outer, "pan");
    QPointF translation, velocity;
    pan->addAction([&](GestureRecognizer *) {
        translation = pan->translationInView(outer);
        velocity = pan->velocityInView(outer);
    });
    outer->setTransform(QTransform::fromScale(2, 2)); // outer points are half as long
    finger.down(QPointF(160, 300));
    finger.dragBy(QPointF(100, 0), 10, 10); // 1000 pixels per second
    EXPECT_NEAR(translation.x(), 50, 0.01);
    EXPECT_NEAR(velocity.x(), 500, 1);
    pan->setTranslation(QPointF(), outer);
    finger.moveTo(QPointF(280, 300), 10);
    EXPECT_NEAR(translation.x(), 10, 0.01);
    finger.moveTo(QPointF(280, 300), 300); // resting: no speed left
    finger.up(10);
    EXPECT_NEAR(velocity.x(), 0, 0.01);
    outer->setTransform(QTransform());
}

TEST_F(GestureRecognizerTest, DisablingARunningPanCancelsIt)
{
    auto *pan = add<PanGestureRecognizer>(outer, "pan");
    finger.down(insideInner);
    finger.dragBy(QPointF(0, 30), 3);
    pan->setEnabled(false);
    finger.dragBy(QPointF(0, 30), 3);
    finger.up();
    EXPECT_EQ(log.entries.last(), "pan:cancelled");
    EXPECT_EQ(log.entries.count("pan:changed"), 1); // began at 20 points, changed at 30
}

TEST_F(GestureRecognizerTest, LongPressBeginsAfterTheDurationAndFollowsTheFinger)
{
    auto *press = add<LongPressGestureRecognizer>(inner, "press");
    press->setMinimumPressDuration(0.1);
    const ManualTime manualTime;
    finger.down(insideInner);
    pf::Timer::advance(std::chrono::milliseconds(99));
    EXPECT_TRUE(log.entries.isEmpty());
    pf::Timer::advance(std::chrono::milliseconds(1));
    uitest::settle();
    finger.moveTo(insideInner + QPointF(30, 0));
    finger.up();
    EXPECT_EQ(log.entries, (QStringList{"press:began", "press:changed", "press:ended"}));

    uitest::settle();
    log.entries.clear();
    finger.down(insideInner);
    finger.moveTo(insideInner + QPointF(30, 0)); // moved away before the time is up
    pf::Timer::advance(std::chrono::milliseconds(200));
    finger.up();
    EXPECT_TRUE(log.entries.isEmpty());
}

TEST_F(GestureRecognizerTest, SwipeNeedsDirectionDistanceAndSpeed)
{
    struct Case {
        SwipeGestureRecognizer::Direction direction;
        QPointF stroke;
        int msPerStep;
        bool recognised;
    };
    const Case cases[] = {
        {SwipeGestureRecognizer::Right, {80, 0}, 16, true},
        {SwipeGestureRecognizer::Right, {-80, 0}, 16, false},
        {SwipeGestureRecognizer::Left | SwipeGestureRecognizer::Up, {0, -80}, 16, true},
        {SwipeGestureRecognizer::Right, {80, 70}, 16, false}, // too steep
        {SwipeGestureRecognizer::Right, {80, 0}, 200, false}, // too slow
        {SwipeGestureRecognizer::Down, {0, 30}, 16, false},   // too short
    };
    auto *swipe = add<SwipeGestureRecognizer>(outer, "swipe");
    for (const Case &c : cases) {
        swipe->setDirection(c.direction);
        log.entries.clear();
        finger.down(QPointF(160, 300));
        finger.dragBy(c.stroke, 4, c.msPerStep);
        finger.up();
        uitest::settle();
        EXPECT_EQ(!log.entries.isEmpty(), c.recognised) << c.stroke.x() << "," << c.stroke.y();
    }
}

TEST_F(GestureRecognizerTest, PinchFollowsTwoTouches)
{
    auto *pinch = add<PinchGestureRecognizer>(inner, "pinch");
    qreal scale = 0;
    pinch->addAction([&](GestureRecognizer *) { scale = pinch->scale(); });
    QPointingDevice *device = QTest::createTouchDevice();
    QWindow *handle = window.windowHandle();
    const QPoint a(140, 220), b(180, 220);
    QTest::touchEvent(handle, device).press(0, a).press(1, b);
    QTest::touchEvent(handle, device).move(0, a - QPoint(10, 0)).move(1, b + QPoint(10, 0));
    QTest::touchEvent(handle, device).move(0, a - QPoint(30, 0)).move(1, b + QPoint(30, 0));
    QTest::touchEvent(handle, device).release(0, a - QPoint(30, 0)).release(1, b + QPoint(30, 0));
    EXPECT_EQ(log.entries, (QStringList{"pinch:began", "pinch:changed", "pinch:ended"}));
    EXPECT_NEAR(scale, 100.0 / 60.0, 1e-6);
}
