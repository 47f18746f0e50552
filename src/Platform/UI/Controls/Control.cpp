#include "Platform/UI/Controls/Control.h"

#include "Platform/UI/TapGestureRecognizer.h"

#include <QMouseEvent>

namespace pf {

Control::Control(QWidget *parent) : View(parent)
{
    init();
}

Control::Control(const QRectF &frame, QWidget *parent) : View(frame, parent)
{
    init();
}

void Control::init()
{
    setFocusPolicy(Qt::NoFocus);
}

void Control::addTarget(const QObject *receiver, Events events, Action action)
{
    if (action && events)
        m_targets.append({receiver, receiver != nullptr, events, std::move(action)});
}

void Control::removeTarget(const QObject *receiver, Events events)
{
    for (Target &target : m_targets) {
        if (!receiver || target.receiver == receiver)
            target.events &= ~events;
    }
    m_targets.removeIf([](const Target &target) { return !target.events; });
}

void Control::sendActionsForControlEvents(Events events)
{
    // An action may add or remove targets, or delete the control's owner: work on a copy and
    // stop once this control is gone.
    const QList<Target> targets = m_targets;
    const QPointer<Control> self(this);
    for (const Target &target : targets) {
        if (!self)
            return;
        if (!(target.events & events) || (target.hadReceiver && !target.receiver))
            continue;
        target.action(this);
    }
}

bool Control::hasActionsForControlEvents(Events events) const
{
    return std::any_of(m_targets.cbegin(), m_targets.cend(), [events](const Target &target) {
        return (target.events & events) && (!target.hadReceiver || target.receiver);
    });
}

void Control::changeEvent(QEvent *event)
{
    View::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    if (!isEnabled()) {
        m_tracking = false;
        m_highlighted = false;
    }
    stateDidChange();
}

void Control::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    stateDidChange();
}

void Control::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    stateDidChange();
}

Control::State Control::state() const
{
    State state = Normal;
    if (m_highlighted)
        state |= Highlighted;
    if (!isEnabled())
        state |= Disabled;
    if (m_selected)
        state |= Selected;
    return state;
}

void Control::setContentHorizontalAlignment(HorizontalAlignment alignment)
{
    m_horizontalAlignment = alignment;
    setNeedsLayout();
}

void Control::setContentVerticalAlignment(VerticalAlignment alignment)
{
    m_verticalAlignment = alignment;
    setNeedsLayout();
}

void Control::touchesCancelled()
{
    if (!m_tracking)
        return;
    m_tracking = false;
    setHighlighted(false);
    sendActionsForControlEvents(TouchCancel);
}

bool Control::gestureRecognizerShouldBegin(GestureRecognizer *recognizer)
{
    if (TapGestureRecognizer::isEnclosingSingleTap(recognizer, this))
        return false;
    return View::gestureRecognizerShouldBegin(recognizer);
}

void Control::stateDidChange()
{
    update();
}

bool Control::beginTracking(const QPointF &point)
{
    Q_UNUSED(point);
    return true;
}

bool Control::isInsideTrackingArea(const QPointF &point) const
{
    return pointInside(point);
}

void Control::continueTracking(const QPointF &point)
{
    Q_UNUSED(point);
}

void Control::endTracking(const QPointF &point, bool inside)
{
    Q_UNUSED(point);
    Q_UNUSED(inside);
}

QPointF Control::touchPoint(const QMouseEvent *event) const
{
    return pointFromWidget(event->position());
}

void Control::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isEnabled() || !beginTracking(touchPoint(event))) {
        event->ignore();
        return;
    }
    m_tracking = true;
    m_touchInside = true;
    setHighlighted(true);
    sendActionsForControlEvents(TouchDown);
}

void Control::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
    if (m_tracking)
        sendActionsForControlEvents(TouchDownRepeat);
}

void Control::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_tracking)
        return;
    const QPointF point = touchPoint(event);
    const bool inside = isInsideTrackingArea(point);
    const bool crossed = inside != m_touchInside;
    m_touchInside = inside;
    setHighlighted(inside);
    continueTracking(point);
    // As on the phone: the move that crosses the edge enters or exits, later moves drag.
    if (crossed)
        sendActionsForControlEvents(inside ? TouchDragEnter : TouchDragExit);
    else
        sendActionsForControlEvents(inside ? TouchDragInside : TouchDragOutside);
}

void Control::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_tracking || event->button() != Qt::LeftButton)
        return;
    const QPointF point = touchPoint(event);
    const bool inside = isInsideTrackingArea(point);
    m_tracking = false;
    m_touchInside = false;
    setHighlighted(false);
    endTracking(point, inside);
    sendActionsForControlEvents(inside ? TouchUpInside : TouchUpOutside);
}

} // namespace pf
