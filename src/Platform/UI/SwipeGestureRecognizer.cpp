/*
 * Follows the centroid of the touches and ends the gesture during the move, as soon as the stroke
 * is long and straight enough. Lifting a finger or running out of time sets the failed state
 * instead.
 */
#include "Platform/UI/SwipeGestureRecognizer.h"


namespace pf {

namespace {
// How far off its axis a stroke may wander, relative to its length along the axis.
constexpr qreal kMaximumSlope = 0.5;
} // namespace

SwipeGestureRecognizer::SwipeGestureRecognizer(QObject *parent) : GestureRecognizer(parent) {}

void SwipeGestureRecognizer::touchesBegan(const QList<Touch> &touches)
{
    if (numberOfTouches() > m_touchesRequired) {
        setState(State::Failed);
        return;
    }
    // Each finger that lands moves the start to the new centroid and restarts the clock.
    m_start = centroid();
    m_startTime = touches.first().timestamp;
}

void SwipeGestureRecognizer::touchesMoved(const QList<Touch> &touches)
{
    if (touches.first().timestamp - m_startTime > kMaximumDurationMs) {
        setState(State::Failed);
        return;
    }
    if (numberOfTouches() != m_touchesRequired)
        return;
    const QPointF d = centroid() - m_start;
    struct Axis {
        DirectionFlag flag;
        qreal along;
        qreal across;
    };
    // Signs are turned so that along is positive in the axis's own direction.
    const Axis axes[] = {{Right, d.x(), d.y()}, {Left, -d.x(), d.y()},
                         {Down, d.y(), d.x()}, {Up, -d.y(), d.x()}};
    for (const Axis &axis : axes) {
        if (!(m_direction & axis.flag) || axis.along < kMinimumDistance)
            continue;
        // A stroke 60 along may stray up to 30 across. No stroke can pass this for two axes, so
        // their order does not matter.
        if (qAbs(axis.across) <= axis.along * kMaximumSlope) {
            setState(State::Ended);
            return;
        }
    }
}

void SwipeGestureRecognizer::touchesEnded(const QList<Touch> &touches)
{
    Q_UNUSED(touches);
    setState(State::Failed);
}

} // namespace pf
