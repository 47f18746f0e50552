#include "Platform/UI/TapGestureRecognizer.h"

#include <QLineF>

namespace pf {

namespace {
// Later taps of a multi-tap must land near the first.
constexpr qreal kMultiTapRadius = 45;
} // namespace

TapGestureRecognizer::TapGestureRecognizer(QObject *parent) : GestureRecognizer(parent)
{
}

bool TapGestureRecognizer::isEnclosingSingleTap(const GestureRecognizer *recognizer, const View *view)
{
    const auto *tap = qobject_cast<const TapGestureRecognizer *>(recognizer);
    return tap && tap->view() != view && tap->numberOfTapsRequired() == 1 && tap->numberOfTouchesRequired() == 1;
}

void TapGestureRecognizer::touchesBegan(const QList<Touch> &touches)
{
    Q_UNUSED(touches);
    m_nextTapTimer.stop();
    const QPointF start = centroid();
    if (m_maxTouches == 0) {
        if (m_taps == 0)
            m_firstTapStart = start;
        else if (QLineF(start, m_firstTapStart).length() > kMultiTapRadius)
            setState(State::Failed);
        m_tapStart = start;
    }
    m_maxTouches = qMax(m_maxTouches, numberOfTouches());
    if (m_maxTouches > m_touchesRequired)
        setState(State::Failed);
}

void TapGestureRecognizer::touchesMoved(const QList<Touch> &touches)
{
    Q_UNUSED(touches);
    if (QLineF(centroid(), m_tapStart).length() > kAllowableMovement)
        setState(State::Failed);
}

void TapGestureRecognizer::touchesEnded(const QList<Touch> &touches)
{
    if (numberOfTouches() > touches.size())
        return; // other fingers are still down
    const bool enoughTouches = m_maxTouches == m_touchesRequired;
    m_maxTouches = 0;
    if (!enoughTouches) {
        setState(State::Failed);
        return;
    }
    if (++m_taps >= m_tapsRequired)
        setState(State::Ended);
    else
        m_nextTapTimer.start(std::chrono::milliseconds(kNextTapTimeoutMs), false, [this] { setState(State::Failed); });
}

void TapGestureRecognizer::reset()
{
    m_taps = 0;
    m_maxTouches = 0;
    m_nextTapTimer.stop();
}

} // namespace pf
