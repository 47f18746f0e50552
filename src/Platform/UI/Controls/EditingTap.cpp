/*
 * Follows one touch from press to lift, remembering where it began and dropping it for good once
 * it strays more than kAllowableMovement from there. Callers either report points themselves or
 * pass mouse events to follow().
 */
#include "Platform/UI/Controls/EditingTap.h"

#include "Platform/UI/View.h"

#include <QLineF>
#include <QMouseEvent>

namespace pf {

void EditingTap::press(const QPointF &point)
{
    m_down = true;
    m_start = point;
}

void EditingTap::move(const QPointF &point)
{
    if (m_down && QLineF(m_start, point).length() > kAllowableMovement)
        m_down = false;
}

bool EditingTap::release(const QPointF &point)
{
    // The lift counts as a last movement, so one too far away is refused even if no move event
    // came before it.
    move(point);
    const bool tapped = m_down;
    m_down = false;
    return tapped;
}

bool EditingTap::isMouseEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}

bool EditingTap::follow(const QEvent *event, const View *input, const QWidget *receiver)
{
    if (!isMouseEvent(event))
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    const QPointF point = input->pointFromWidget(receiver->mapTo(input, mouse->position()));
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a double click as this type, so it has to start a tap too.
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::LeftButton)
            press(point);
        return false;
    case QEvent::MouseMove:
        move(point);
        return false;
    default:
        return mouse->button() == Qt::LeftButton && release(point);
    }
}

} // namespace pf
