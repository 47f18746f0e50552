#include "PlatformWeb/WebInputWatcher.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace pf {

namespace {

bool isActivation(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent *>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    }
    default:
        return false;
    }
}

} // namespace

WebInputWatcher::WebInputWatcher(QWidget *watched, QWidget *wheelTarget)
    : QObject(watched), m_wheelTarget(wheelTarget)
{
    watch(watched);
}

bool WebInputWatcher::takeUserActivation()
{
    const bool active = m_sinceActivation.isValid() && m_sinceActivation.elapsed() <= ActivationMilliseconds;
    m_sinceActivation.invalidate();
    return active;
}

bool WebInputWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded)
        watch(static_cast<QChildEvent *>(event)->child());
    else if (isActivation(event))
        m_sinceActivation.start();
    else if (event->type() == QEvent::Wheel && m_passesWheel && watched->isWidgetType())
        return passWheel(static_cast<QWidget *>(watched), static_cast<QWheelEvent *>(event));
    return false;
}

void WebInputWatcher::watch(QObject *object)
{
    if (!object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject *child : object->children())
        watch(child);
}

bool WebInputWatcher::passWheel(QWidget *source, QWheelEvent *event)
{
    // Sent events do not travel up by themselves, so each ancestor is offered its own copy
    // until one takes it.
    const QPointF global = source->mapToGlobal(event->position());
    for (QWidget *ancestor = m_wheelTarget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        QWheelEvent copy(ancestor->mapFromGlobal(global), global, event->pixelDelta(), event->angleDelta(),
                         event->buttons(), event->modifiers(), event->phase(), event->inverted(), event->source());
        copy.setAccepted(false);
        QCoreApplication::sendEvent(ancestor, &copy);
        if (copy.isAccepted())
            break;
    }
    return true;
}

} // namespace pf
