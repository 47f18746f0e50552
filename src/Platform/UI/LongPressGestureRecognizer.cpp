#include "Platform/UI/LongPressGestureRecognizer.h"

#include <QLineF>

namespace pf {

LongPressGestureRecognizer::LongPressGestureRecognizer(QObject *parent) : GestureRecognizer(parent)
{
}

void LongPressGestureRecognizer::touchesBegan(const QList<Touch> &touches)
{
    Q_UNUSED(touches);
    if (isUnderWay())
        return;
    if (numberOfTouches() > m_touchesRequired) {
        m_timer.stop();
        setState(State::Failed);
        return;
    }
    m_start = centroid();
    if (numberOfTouches() == m_touchesRequired)
        m_timer.start(std::chrono::milliseconds(qRound(m_minimumPressDuration * 1000)), false,
                      [this] { setState(State::Began); });
}

void LongPressGestureRecognizer::touchesMoved(const QList<Touch> &touches)
{
    Q_UNUSED(touches);
    if (isUnderWay()) {
        setState(State::Changed);
    } else if (QLineF(centroid(), m_start).length() > m_allowableMovement) {
        m_timer.stop();
        setState(State::Failed);
    }
}

void LongPressGestureRecognizer::touchesEnded(const QList<Touch> &touches)
{
    Q_UNUSED(touches);
    m_timer.stop();
    setState(isUnderWay() ? State::Ended : State::Failed);
}

void LongPressGestureRecognizer::reset()
{
    m_timer.stop();
}

} // namespace pf
