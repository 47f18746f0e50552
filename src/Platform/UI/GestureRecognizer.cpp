#include "Platform/UI/GestureRecognizer.h"

#include "Platform/UI/GestureDispatcher.h"
#include "Platform/UI/View.h"

namespace pf {

GestureRecognizer::GestureRecognizer(QObject *parent) : QObject(parent) {}

GestureRecognizer::~GestureRecognizer() = default;

View *GestureRecognizer::view() const
{
    return m_view;
}

void GestureRecognizer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (!enabled)
        GestureDispatcher::instance().recognizerDisabled(this);
}

void GestureRecognizer::requireGestureRecognizerToFail(GestureRecognizer *other)
{
    if (other && other != this && !m_requiredToFail.contains(other))
        m_requiredToFail.append(other);
}

QList<GestureRecognizer *> GestureRecognizer::failureRequirements() const
{
    QList<GestureRecognizer *> list;
    for (const QPointer<GestureRecognizer> &other : m_requiredToFail) {
        if (other)
            list.append(other);
    }
    return list;
}

QPointF GestureRecognizer::locationInView(const View *view) const
{
    const QPointF point = centroid();
    return view ? view->convertPointFrom(point, nullptr) : point;
}

QPointF GestureRecognizer::centroid() const
{
    if (m_touches.isEmpty())
        return m_lastCentroid;
    QPointF sum;
    for (const Touch &touch : m_touches)
        sum += touch.windowPosition;
    return sum / qreal(m_touches.size());
}

QPointF GestureRecognizer::vectorInView(const QPointF &vector, const View *view)
{
    if (!view)
        return vector;
    return view->convertPointFrom(vector, nullptr) - view->convertPointFrom(QPointF(), nullptr);
}

void GestureRecognizer::touchesCancelled(const QList<Touch> &touches)
{
    Q_UNUSED(touches);
    if (isUnderWay())
        setState(State::Cancelled);
    else
        setState(State::Failed);
}

void GestureRecognizer::setState(State state)
{
    GestureDispatcher::instance().requestState(this, state);
}

void GestureRecognizer::deliverBegan(const QList<Touch> &touches)
{
    for (const Touch &touch : touches) {
        m_touches.removeIf([&](const Touch &t) { return t.id == touch.id; });
        m_touches.append(touch);
    }
    m_lastCentroid = centroid();
    touchesBegan(touches);
}

void GestureRecognizer::deliverMoved(const QList<Touch> &touches)
{
    for (const Touch &touch : touches) {
        for (Touch &t : m_touches) {
            if (t.id == touch.id)
                t = touch;
        }
    }
    m_lastCentroid = centroid();
    touchesMoved(touches);
}

void GestureRecognizer::deliverEnded(const QList<Touch> &touches)
{
    // A finger that lifts somewhere else moved there first.
    QList<Touch> moved;
    for (const Touch &touch : touches) {
        for (const Touch &known : std::as_const(m_touches)) {
            if (known.id == touch.id && known.windowPosition != touch.windowPosition)
                moved.append(touch);
        }
    }
    if (!moved.isEmpty())
        deliverMoved(moved);
    for (const Touch &touch : touches) {
        for (Touch &known : m_touches) {
            if (known.id == touch.id)
                known.timestamp = touch.timestamp;
        }
    }
    touchesEnded(touches);
    for (const Touch &touch : touches)
        m_touches.removeIf([&](const Touch &t) { return t.id == touch.id; });
}

void GestureRecognizer::deliverCancelled()
{
    const QList<Touch> touches = m_touches;
    touchesCancelled(touches);
    m_touches.clear();
}

void GestureRecognizer::runActions()
{
    const QList<Action> actions = m_actions;
    QPointer<GestureRecognizer> guard(this);
    for (const Action &action : actions) {
        if (!guard)
            return;
        action(this);
    }
}

void GestureRecognizer::resetToPossible()
{
    m_state = State::Possible;
    m_touches.clear();
    reset();
}

} // namespace pf
