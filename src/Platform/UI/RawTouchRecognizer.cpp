#include "Platform/UI/RawTouchRecognizer.h"

#include "Platform/UI/View.h"

#include <QLineF>

namespace pf {

RawTouchRecognizer::RawTouchRecognizer(RawTouchHandler *handler, QObject *parent)
    : GestureRecognizer(parent), m_handler(handler)
{
    setCancelsTouchesInView(false);
}

void RawTouchRecognizer::touchesBegan(const QList<Touch> &touches)
{
    for (const Touch &touch : touches) {
        const bool continues = m_lastTapCount > 0 && touch.timestamp - m_lastTapTime <= kMultiTapIntervalMs
            && QLineF(touch.windowPosition, m_lastTapPosition).length() <= kMultiTapDistance;
        m_tracked.insert(touch.id, Tracked{touch.windowPosition, continues ? m_lastTapCount + 1 : 1});
    }
    m_handler->rawTouchesBegan(rawTouches(touches), int(this->touches().size()));
}

void RawTouchRecognizer::touchesMoved(const QList<Touch> &touches)
{
    for (const Touch &touch : touches) {
        auto it = m_tracked.find(touch.id);
        if (it != m_tracked.end() && QLineF(touch.windowPosition, it->start).length() > kTapSlop)
            it->tapCount = 0;
    }
}

void RawTouchRecognizer::touchesEnded(const QList<Touch> &touches)
{
    const QList<RawTouch> ended = rawTouches(touches);
    for (const Touch &touch : touches) {
        const Tracked tracked = m_tracked.take(touch.id);
        m_lastTapCount = tracked.tapCount;
        m_lastTapTime = touch.timestamp;
        m_lastTapPosition = touch.windowPosition;
    }
    m_handler->rawTouchesEnded(ended, int(this->touches().size()));
}

void RawTouchRecognizer::touchesCancelled(const QList<Touch> &)
{
    cancelTracked();
}

// Reached after another recogniser took the sequence (this one then failed).
void RawTouchRecognizer::reset()
{
    cancelTracked();
}

void RawTouchRecognizer::cancelTracked()
{
    if (m_tracked.isEmpty())
        return;
    m_tracked.clear();
    m_lastTapCount = 0;
    m_handler->rawTouchesCancelled();
}

QList<RawTouch> RawTouchRecognizer::rawTouches(const QList<Touch> &touches) const
{
    QList<RawTouch> list;
    for (const Touch &touch : touches) {
        const QPointF location = view() ? view()->convertPointFrom(touch.windowPosition, nullptr) : touch.windowPosition;
        list.append(RawTouch{touch.id, location, m_tracked.value(touch.id).tapCount});
    }
    return list;
}

} // namespace pf
