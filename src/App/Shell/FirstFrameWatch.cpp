/*
 * Watches paint events through an application-wide filter until the window first paints, then
 * posts the callback once.
 */
#include "App/Shell/FirstFrameWatch.h"

#include "Platform/Foundation/MainQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

FirstFrameWatch::FirstFrameWatch(QWidget *window, std::function<void()> drawn)
    : m_window(window), m_drawn(std::move(drawn))
{
    // Installed on the application, as a filter on the window would miss its children's paints.
    QCoreApplication::instance()->installEventFilter(this);
}

FirstFrameWatch::~FirstFrameWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && m_drawn && m_window && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == m_window) {
        QCoreApplication::instance()->removeEventFilter(this);
        // The exchange empties m_drawn, so a further paint can't report again.
        pf::MainQueue::post(this, std::exchange(m_drawn, {}));
    }
    return false;
}
