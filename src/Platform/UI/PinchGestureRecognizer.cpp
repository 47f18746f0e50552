#include "Platform/UI/PinchGestureRecognizer.h"

#include <QLineF>

namespace pf {

PinchGestureRecognizer::PinchGestureRecognizer(QObject *parent) : GestureRecognizer(parent) {}

void PinchGestureRecognizer::setScale(qreal scale)
{
    // Later changes are relative to the new scale, as the phone's reset of scale to 1 expects.
    if (m_scale > 0)
        m_initialSpread *= m_scale / qMax<qreal>(scale, 1e-6);
    m_scale = scale;
}

qreal PinchGestureRecognizer::spread() const
{
    const QList<Touch> &all = touches();
    if (all.size() < 2)
        return 0;
    return QLineF(all.at(0).windowPosition, all.at(1).windowPosition).length();
}

void PinchGestureRecognizer::touchesBegan(const QList<Touch> &touches)
{
    if (numberOfTouches() > 2 && !isUnderWay()) {
        setState(State::Failed);
        return;
    }
    if (numberOfTouches() == 2) {
        m_initialSpread = spread();
        m_scale = 1;
        m_lastTime = touches.first().timestamp;
    }
}

void PinchGestureRecognizer::touchesMoved(const QList<Touch> &touches)
{
    if (numberOfTouches() < 2 || m_initialSpread <= 0)
        return;
    const qreal current = spread();
    const qint64 time = touches.first().timestamp;
    if (!isUnderWay()) {
        if (qAbs(current - m_initialSpread) <= kHysteresis)
            return;
        m_initialSpread = current;
        m_lastTime = time;
        m_scale = 1;
        setState(State::Began);
        return;
    }
    const qreal scale = current / m_initialSpread;
    if (time > m_lastTime)
        m_velocity = (scale - m_scale) * 1000.0 / qreal(time - m_lastTime);
    m_scale = scale;
    m_lastTime = time;
    setState(State::Changed);
}

void PinchGestureRecognizer::touchesEnded(const QList<Touch> &touches)
{
    Q_UNUSED(touches);
    if (numberOfTouches() - touches.size() >= 2)
        return;
    setState(isUnderWay() ? State::Ended : State::Failed);
}

void PinchGestureRecognizer::reset()
{
    m_initialSpread = 0;
    m_scale = 1;
    m_velocity = 0;
}

} // namespace pf
