#include "Platform/UI/Controls/ValueAnimation.h"

namespace pf {

ValueAnimation::ValueAnimation(qreal from, qreal to, double seconds, QEasingCurve curve, Apply apply, QObject *parent)
    : Animation(parent), m_from(from), m_to(to), m_durationMs(std::max<qint64>(1, qint64(seconds * 1000))),
      m_curve(curve), m_apply(std::move(apply))
{
}

bool ValueAnimation::advance(qint64 elapsedMs)
{
    if (elapsedMs >= m_durationMs) {
        complete();
        return true;
    }
    const qreal progress = m_curve.valueForProgress(qreal(elapsedMs) / m_durationMs);
    m_apply(m_from + (m_to - m_from) * progress);
    return false;
}

void ValueAnimation::complete()
{
    m_apply(m_to);
}

} // namespace pf
