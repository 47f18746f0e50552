#include "Platform/UI/GestureDispatcher.h"

#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/View.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>

namespace pf {

namespace {

constexpr int kMouseTouchId = -1;

View *nearestView(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *view = qobject_cast<View *>(w))
            return view;
    }
    return nullptr;
}

Touch touchAt(const QWidget *anyWidgetOfWindow, int id, const QPointF &global, qint64 timestamp)
{
    return Touch{id, anyWidgetOfWindow->window()->mapFromGlobal(global), timestamp};
}

} // namespace

GestureDispatcher &GestureDispatcher::instance()
{
    static GestureDispatcher *dispatcher = new GestureDispatcher;
    return *dispatcher;
}

GestureDispatcher::GestureDispatcher()
{
    if (qApp)
        qApp->installEventFilter(this);
}

bool GestureDispatcher::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    return handleMouseEvent(widget, event);
}

bool GestureDispatcher::handleMouseEvent(QWidget *widget, QEvent *event)
{
    auto *mouse = static_cast<QMouseEvent *>(event);
    // An ignored mouse event is offered again to each parent; the sequence sees it once.
    const MouseSignature signature{int(event->type()), qint64(mouse->timestamp()),
                                   mouse->globalPosition()};
    if (signature == m_lastMouse)
        return m_lastMouseResult;
    m_lastMouse = signature;

    const Touch touch = touchAt(widget, kMouseTouchId, mouse->globalPosition(), mouse->timestamp());
    bool down = m_touches.contains(kMouseTouchId);
    const bool leftHeld = mouse->buttons() & Qt::LeftButton;
    // A release that never arrived (a popup took it) must not leave the mouse stuck down.
    const bool stale = down
        && ((event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            || (event->type() == QEvent::MouseMove && !leftHeld));
    if (stale) {
        touchesCancelled();
        down = false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The second click of a double click arrives as a press and then a double click.
        if (mouse->button() != Qt::LeftButton || down)
            return m_lastMouseResult = false;
        touchesBegan(widget, {touch});
        break;
    case QEvent::MouseMove:
        if (!down)
            return m_lastMouseResult = false;
        touchesMoved({touch});
        break;
    default:
        if (mouse->button() != Qt::LeftButton || !down)
            return m_lastMouseResult = false;
        {
            const bool tookOver = m_tookOver;
            touchesEnded({touch});
            return m_lastMouseResult = tookOver || m_tookOver;
        }
    }
    return m_lastMouseResult = m_tookOver;
}

bool GestureDispatcher::handleTouchEvent(View *view, QTouchEvent *event)
{
    if (event->type() == QEvent::TouchCancel) {
        touchesCancelled();
        return true;
    }
    QList<Touch> began, moved, ended;
    for (const QEventPoint &point : event->points()) {
        const Touch touch = touchAt(view, point.id(), point.globalPosition(), event->timestamp());
        switch (point.state()) {
        case QEventPoint::Pressed:
            began.append(touch);
            break;
        case QEventPoint::Released:
            ended.append(touch);
            break;
        case QEventPoint::Updated:
            moved.append(touch);
            break;
        default:
            break;
        }
    }
    if (!began.isEmpty())
        touchesBegan(view, began);
    if (!moved.isEmpty())
        touchesMoved(moved);
    if (!ended.isEmpty())
        touchesEnded(ended);
    return true;
}

void GestureDispatcher::touchesBegan(QWidget *target, const QList<Touch> &touches)
{
    if (m_touches.isEmpty()) {
        resetFinished();
        m_receiving.clear();
        m_tookOver = false;
        m_hitView = nearestView(target);
        for (View *view = m_hitView; view; view = view->superview()) {
            for (GestureRecognizer *recognizer : view->gestureRecognizers()) {
                if (!recognizer->isEnabled() || isFinal(recognizer->state()))
                    continue;
                if (recognizer->delegate()
                    && !recognizer->delegate()->gestureRecognizerShouldReceiveTouch(recognizer,
                                                                                   touches.first()))
                    continue;
                m_receiving.append(recognizer);
                if (!isParticipant(recognizer))
                    m_participants.append(recognizer);
            }
        }
    }
    for (const Touch &touch : touches)
        m_touches.insert(touch.id, touch);
    for (GestureRecognizer *recognizer : receivers())
        recognizer->deliverBegan(touches);
}

void GestureDispatcher::touchesMoved(const QList<Touch> &touches)
{
    for (const Touch &touch : touches)
        m_touches.insert(touch.id, touch);
    for (GestureRecognizer *recognizer : receivers())
        recognizer->deliverMoved(touches);
}

void GestureDispatcher::touchesEnded(const QList<Touch> &touches)
{
    // The lifting touches stay down while delivered, so that a recogniser ending with them still
    // takes them away from the touched view (a tap on a part of a row must not select the row).
    for (const Touch &touch : touches)
        m_touches.insert(touch.id, touch);
    for (GestureRecognizer *recognizer : receivers())
        recognizer->deliverEnded(touches);
    for (const Touch &touch : touches)
        m_touches.remove(touch.id);
    if (m_touches.isEmpty()) {
        m_receiving.clear();
        scheduleReset();
    }
}

void GestureDispatcher::touchesCancelled()
{
    m_touches.clear();
    for (GestureRecognizer *recognizer : receivers())
        recognizer->deliverCancelled();
    m_receiving.clear();
    scheduleReset();
}

QList<GestureRecognizer *> GestureDispatcher::receivers() const
{
    QList<GestureRecognizer *> list;
    for (const QPointer<GestureRecognizer> &recognizer : m_receiving) {
        if (recognizer && recognizer->isEnabled() && !isFinal(recognizer->state()))
            list.append(recognizer);
    }
    return list;
}

void GestureDispatcher::requestState(GestureRecognizer *recognizer, State state)
{
    const State current = recognizer->state();
    if (isFinal(current) || (state == current && state != State::Changed))
        return;
    if (current == State::Possible) {
        if (state == State::Began || state == State::Ended)
            tryRecognize(recognizer, state);
        else if (state == State::Failed || state == State::Cancelled)
            fail(recognizer);
        else if (m_pending.contains(recognizer))
            m_pending[recognizer] = State::Began;
        return;
    }
    // Began or Changed: a running continuous gesture.
    finishContinuous(recognizer, state == State::Failed ? State::Cancelled : state);
}

void GestureDispatcher::finishContinuous(GestureRecognizer *recognizer, State state)
{
    if (state == State::Began)
        state = State::Changed;
    recognizer->m_state = state;
    recognizer->runActions();
    if (isFinal(state))
        scheduleReset();
}

bool GestureDispatcher::mustWait(GestureRecognizer *recognizer, bool *blocked) const
{
    bool wait = false;
    *blocked = false;
    for (GestureRecognizer *other : recognizer->failureRequirements()) {
        switch (other->state()) {
        case State::Failed:
            break;
        case State::Possible:
            // One that takes no part in these touches can never recognise them.
            if (isParticipant(other) && other->isEnabled())
                wait = true;
            break;
        default:
            *blocked = true;
            return false;
        }
    }
    return wait;
}

bool GestureDispatcher::isPrevented(GestureRecognizer *recognizer) const
{
    for (const QPointer<GestureRecognizer> &other : m_participants) {
        if (!other || other == recognizer)
            continue;
        const bool active = other->state() == State::Began || other->state() == State::Changed;
        if (active && !simultaneous(recognizer, other))
            return true;
    }
    return false;
}

bool GestureDispatcher::isAllowedToBegin(GestureRecognizer *recognizer) const
{
    if (recognizer->delegate() && !recognizer->delegate()->gestureRecognizerShouldBegin(recognizer))
        return false;
    View *view = recognizer->view();
    if (view && !view->gestureRecognizerShouldBegin(recognizer))
        return false;
    // The touched view has a say too, so that a control keeps its own taps.
    if (m_hitView && m_hitView != view && !m_hitView->gestureRecognizerShouldBegin(recognizer))
        return false;
    return true;
}

void GestureDispatcher::tryRecognize(GestureRecognizer *recognizer, State state)
{
    bool blocked = false;
    if (mustWait(recognizer, &blocked)) {
        m_pending.insert(recognizer, state);
        return;
    }
    m_pending.remove(recognizer);
    if (blocked || isPrevented(recognizer) || !isAllowedToBegin(recognizer)) {
        fail(recognizer);
        return;
    }
    recognizer->m_state = state;
    QPointer<GestureRecognizer> guard(recognizer);
    // Everything that cannot recognise alongside, or that waited for this one to fail, loses.
    const QList<QPointer<GestureRecognizer>> others = m_participants;
    for (const QPointer<GestureRecognizer> &other : others) {
        if (!other || other == recognizer || other->state() != State::Possible)
            continue;
        if (other->failureRequirements().contains(recognizer) || !simultaneous(recognizer, other))
            fail(other);
    }
    if (!guard)
        return;
    if (recognizer->cancelsTouchesInView())
        takeOver();
    recognizer->runActions();
    if (guard && isFinal(recognizer->state()))
        scheduleReset();
}

void GestureDispatcher::fail(GestureRecognizer *recognizer)
{
    m_pending.remove(recognizer);
    if (recognizer->state() == State::Failed)
        return;
    recognizer->m_state = State::Failed;
    retryPending();
    scheduleReset();
}

void GestureDispatcher::retryPending()
{
    const auto pending = m_pending;
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        GestureRecognizer *waiting = it.key();
        if (!m_pending.contains(waiting) || !isParticipant(waiting))
            continue;
        bool blocked = false;
        if (!mustWait(waiting, &blocked))
            tryRecognize(waiting, it.value());
    }
}

void GestureDispatcher::recognizerDisabled(GestureRecognizer *recognizer)
{
    switch (recognizer->state()) {
    case State::Began:
    case State::Changed:
        finishContinuous(recognizer, State::Cancelled);
        break;
    case State::Possible:
        if (isParticipant(recognizer))
            fail(recognizer);
        break;
    default:
        break;
    }
}

void GestureDispatcher::takeOver()
{
    if (m_tookOver || m_touches.isEmpty())
        return;
    m_tookOver = true;
    if (m_hitView)
        m_hitView->touchesCancelled();
}

void GestureDispatcher::scheduleReset()
{
    if (m_resetPosted)
        return;
    m_resetPosted = true;
    QMetaObject::invokeMethod(this, &GestureDispatcher::resetFinished, Qt::QueuedConnection);
}

// Recognisers that reached an end go back to Possible once their touches are gone; those still
// undecided (a tap waiting for its second tap, one waiting for another to fail) stay.
void GestureDispatcher::resetFinished()
{
    m_resetPosted = false;
    const QList<QPointer<GestureRecognizer>> participants = m_participants;
    for (const QPointer<GestureRecognizer> &recognizer : participants) {
        if (!recognizer) {
            m_participants.removeAll(recognizer);
            continue;
        }
        const bool receiving = m_receiving.contains(recognizer) && !m_touches.isEmpty();
        if (isFinal(recognizer->state()) && !receiving) {
            m_participants.removeAll(recognizer);
            m_pending.remove(recognizer);
            recognizer->resetToPossible();
        }
    }
}

bool GestureDispatcher::isParticipant(const GestureRecognizer *recognizer) const
{
    for (const QPointer<GestureRecognizer> &p : m_participants) {
        if (p == recognizer)
            return true;
    }
    return false;
}

bool GestureDispatcher::isFinal(State state)
{
    return state == State::Ended || state == State::Cancelled || state == State::Failed;
}

bool GestureDispatcher::simultaneous(GestureRecognizer *a, GestureRecognizer *b)
{
    return (a->delegate() && a->delegate()->gestureRecognizerShouldRecognizeSimultaneously(a, b))
        || (b->delegate() && b->delegate()->gestureRecognizerShouldRecognizeSimultaneously(b, a));
}

} // namespace pf
