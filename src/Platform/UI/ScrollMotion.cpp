#include "Platform/UI/ScrollMotion.h"


namespace pf {

namespace {

// Spring stiffness per millisecond: back inside in about 0.4 s, as the phone's bounce; a
// programmatic scroll to a target is a little brisker.
constexpr qreal kBounceOmega = 0.0125;
constexpr qreal kTargetOmega = 0.02;
// Slower than this (points per millisecond) the content is at rest.
constexpr qreal kRestVelocity = 0.01;
constexpr qreal kRestDistance = 0.25;
// After a stall, simulate at most this much time in one frame.
constexpr qint64 kMaxStepMs = 64;

} // namespace

ScrollMotion::ScrollMotion(const QPointF &offset, const QPointF &velocity, qreal decelerationRate,
                           bool bounces, Range range, Apply apply, QObject *parent)
    : Animation(parent), m_rate(decelerationRate), m_springOmega(kBounceOmega), m_bounces(bounces),
      m_range(std::move(range)),
      m_apply(std::move(apply))
{
    m_x.position = offset.x();
    m_y.position = offset.y();
    m_x.velocity = velocity.x() / 1000.0;
    m_y.velocity = velocity.y() / 1000.0;
}

ScrollMotion::ScrollMotion(const QPointF &offset, const QPointF &velocity, const QPointF &target,
                           Apply apply, QObject *parent)
    : ScrollMotion(offset, velocity, 0, true,
                   [target] { return QRectF(target, QSizeF(0, 0)); }, std::move(apply), parent)
{
    m_springOmega = kTargetOmega;
}

qreal ScrollMotion::restingPosition(qreal position, qreal velocityPerMs, qreal rate)
{
    if (rate <= 0 || rate >= 1)
        return position;
    return position + velocityPerMs * rate / (1 - rate);
}

QRectF ScrollMotion::currentRange() const
{
    return m_range();
}

void ScrollMotion::stepAxis(Axis &axis, qreal minimum, qreal maximum) const
{
    const qreal edge = axis.position < minimum ? minimum : (axis.position > maximum ? maximum : axis.position);
    if (edge == axis.position && m_rate > 0) {
        axis.velocity *= m_rate;
        axis.position += axis.velocity;
        if (!m_bounces && (axis.position < minimum || axis.position > maximum)) {
            axis.position = qBound(minimum, axis.position, maximum);
            axis.velocity = 0;
        }
        return;
    }
    // Outside (or a target spring): critically damped pull towards the edge.
    const qreal displacement = axis.position - edge;
    const qreal acceleration = -m_springOmega * m_springOmega * displacement - 2 * m_springOmega * axis.velocity;
    axis.velocity += acceleration;
    axis.position += axis.velocity;
}

bool ScrollMotion::isSettled(const Axis &axis, qreal minimum, qreal maximum) const
{
    const bool inside = axis.position >= minimum - kRestDistance && axis.position <= maximum + kRestDistance;
    return inside && qAbs(axis.velocity) < kRestVelocity;
}

bool ScrollMotion::advance(qint64 elapsedMs)
{
    const qint64 steps = qMin(elapsedMs - m_lastElapsed, kMaxStepMs);
    m_lastElapsed = elapsedMs;
    const QRectF range = currentRange();
    for (qint64 i = 0; i < steps; ++i) {
        stepAxis(m_x, range.left(), range.right());
        stepAxis(m_y, range.top(), range.bottom());
    }
    if (isSettled(m_x, range.left(), range.right()) && isSettled(m_y, range.top(), range.bottom())) {
        complete();
        return true;
    }
    m_apply(QPointF(m_x.position, m_y.position));
    return false;
}

void ScrollMotion::complete()
{
    const QRectF range = currentRange();
    auto rest = [this](const Axis &axis, qreal minimum, qreal maximum) {
        qreal position = axis.position;
        if (position >= minimum && position <= maximum)
            position = restingPosition(position, axis.velocity, m_rate);
        return qBound(minimum, position, maximum);
    };
    m_x.position = rest(m_x, range.left(), range.right());
    m_y.position = rest(m_y, range.top(), range.bottom());
    m_x.velocity = m_y.velocity = 0;
    m_apply(QPointF(m_x.position, m_y.position));
}

} // namespace pf
