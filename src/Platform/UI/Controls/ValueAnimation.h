#pragma once

#include "Platform/UI/Animation.h"

#include <QEasingCurve>

#include <functional>

namespace pf {

// A number moving from one value to another over a duration on the animation clock, for
// controls that draw their own motion (wheels). Ends at the target, reported by finished().
class ValueAnimation : public Animation
{
    Q_OBJECT

public:
    using Apply = std::function<void(qreal value)>;

    ValueAnimation(qreal from, qreal to, double seconds, QEasingCurve curve, Apply apply, QObject *parent = nullptr);

    qreal target() const { return m_to; }

protected:
    bool advance(qint64 elapsedMs) override;
    void complete() override;

private:
    qreal m_from;
    qreal m_to;
    qint64 m_durationMs;
    QEasingCurve m_curve;
    Apply m_apply;
};

} // namespace pf
