#include "App/Shell/FirstFrameWatch.h"

#include "Platform/Foundation/MainQueue.h"

#include <QEvent>
#include <QWidget>

FirstFrameWatch::FirstFrameWatch(QWidget *window, std::function<void()> drawn)
    : m_window(window), m_drawn(std::move(drawn))
{
    window->installEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint && m_drawn) {
        m_window->removeEventFilter(this);
        pf::MainQueue::post(this, std::exchange(m_drawn, {}));
    }
    return false;
}
