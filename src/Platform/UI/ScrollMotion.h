#pragma once

#include "Platform/UI/Animation.h"

#include <QPointF>
#include <QRectF>
#include <functional>

namespace pf {

// The free movement of a scroll view's content after the finger lifts, or on its way to a
// chosen offset: momentum that decays by the deceleration rate per millisecond, and a critically
// damped spring that pulls content back inside the allowed range (the bounce). The allowed
// range is read at every step, so insets that change meanwhile are followed.
class ScrollMotion : public Animation
{
    Q_OBJECT

public:
    struct Axis {
        qreal position = 0;
        qreal velocity = 0; // points per millisecond
        qreal minimum = 0;
        qreal maximum = 0;
    };
    // Where the content may rest now, per axis (minimum, maximum).
    using Range = std::function<QRectF()>;
    using Apply = std::function<void(const QPointF &offset)>;

    // Momentum (velocity in points per second) within the range.
    ScrollMotion(const QPointF &offset, const QPointF &velocity, qreal decelerationRate,
                 bool bounces, Range range, Apply apply, QObject *parent = nullptr);
    // A spring from the offset to a fixed target.
    ScrollMotion(const QPointF &offset, const QPointF &velocity, const QPointF &target, Apply apply,
                 QObject *parent = nullptr);

    // Where a momentum motion would come to rest.
    static qreal restingPosition(qreal position, qreal velocityPerMs, qreal rate);

protected:
    bool advance(qint64 elapsedMs) override;
    void complete() override;

private:
    void stepAxis(Axis &axis, qreal minimum, qreal maximum) const;
    bool isSettled(const Axis &axis, qreal minimum, qreal maximum) const;
    QRectF currentRange() const;

    Axis m_x;
    Axis m_y;
    qreal m_rate;
    qreal m_springOmega;
    bool m_bounces = true;
    Range m_range;
    Apply m_apply;
    qint64 m_lastElapsed = 0;
};

} // namespace pf
