#pragma once

#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/ViewRest.h"
#include "Platform/UI/Window.h"
#include "support/QtPrinters.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>

namespace uitest {

// A finger on a shown window, driven by synthetic mouse events through the platform path (hit
// testing and mouse grab as for real input). Points are window pixels; every step advances the
// event clock by the given milliseconds.
class Finger
{
public:
    explicit Finger(pf::Window &window) : m_window(window) {}

    void down(QPointF at, int afterMs = 16)
    {
        pf::LayoutScheduler::flush();
        m_at = at.toPoint();
        QTest::mousePress(m_window.windowHandle(), Qt::LeftButton, {}, m_at, afterMs);
    }
    void moveTo(QPointF to, int afterMs = 16)
    {
        m_at = to.toPoint();
        QTest::mouseMove(m_window.windowHandle(), m_at, afterMs);
    }
    // Moves in equal steps of the given duration each.
    void dragBy(QPointF delta, int steps, int msPerStep = 16)
    {
        const QPointF start = m_at;
        for (int i = 1; i <= steps; ++i)
            moveTo(start + delta * qreal(i) / steps, msPerStep);
    }
    void up(int afterMs = 16) { QTest::mouseRelease(m_window.windowHandle(), Qt::LeftButton, {}, m_at, afterMs); }
    void tap(QPointF at)
    {
        down(at);
        up();
    }

private:
    pf::Window &m_window;
    QPoint m_at;
};

// Shows a window offscreen and waits until it is exposed.
inline void show(pf::Window &window)
{
    window.makeKeyAndVisible();
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("uitest: the window was not exposed");
    pf::LayoutScheduler::flush();
}

// Runs queued calls (completions, deferred releases, layout) without waiting for timers.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    pf::LayoutScheduler::flush();
}

// Waits until the views under the root are at rest (pf::ViewRest), then runs what that left
// queued. Answers whether they came to rest in time, and when not, what was still busy.
inline ::testing::AssertionResult waitForRest(const QWidget *root, int timeoutMs = 5000)
{
    settle(); // lays out what is new, so that its pictures start loading
    const bool atRest = waitUntil([root] { return pf::ViewRest::isAtRest(root); }, timeoutMs);
    const QStringList busy = pf::ViewRest::busy(root);
    settle();
    if (atRest)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not at rest after " << timeoutMs << " ms: "
                                         << (busy.isEmpty() ? QStringLiteral("at rest only now") : busy.join(QStringLiteral("; "))).toStdString();
}

// Every animation ends as it starts while one of these lives.
class ImmediateAnimations
{
public:
    ImmediateAnimations() { pf::AnimationDriver::setCompletesImmediately(true); }
    ~ImmediateAnimations() { pf::AnimationDriver::setCompletesImmediately(false); }
};

// Animations move only by pf::AnimationDriver::advanceBy() while one of these lives, so that a
// test sees a given frame however slowly the machine runs.
class ManualAnimationClock
{
public:
    ManualAnimationClock() { pf::AnimationDriver::setManualClock(true); }
    ~ManualAnimationClock() { pf::AnimationDriver::setManualClock(false); }
};

} // namespace uitest
