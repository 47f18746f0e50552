#include "Core/Config/JurvanUpdateManager.h"

#include "Core/Config/JurvanUpdateTask.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>

JurvanUpdateManager &JurvanUpdateManager::sharedManager()
{
    static JurvanUpdateManager manager;
    return manager;
}

JurvanUpdateManager::JurvanUpdateManager(QObject *parent) : QObject(parent)
{
}

void JurvanUpdateManager::addUpdateTask(const std::shared_ptr<JurvanUpdateTask> &task)
{
    schedule(task);
}

void JurvanUpdateManager::runAndAddUpdateTask(const std::shared_ptr<JurvanUpdateTask> &task)
{
    if (schedule(task))
        task->run();
}

void JurvanUpdateManager::removeAllTasks()
{
    for (QTimer *timer : std::as_const(m_timers)) {
        timer->stop();
        timer->deleteLater();
    }
    m_timers.clear();
}

// Whether a new timer was scheduled; the timer keeps its task.
bool JurvanUpdateManager::schedule(const std::shared_ptr<JurvanUpdateTask> &task)
{
    if (!task || m_timers.contains(task->taskName()))
        return false;
    auto *timer = new QTimer(this);
    timer->setTimerType(Qt::CoarseTimer);
    timer->setInterval(std::chrono::milliseconds(std::llround(std::max(0.0, task->timeInterval()) * 1000)));
    connect(timer, &QTimer::timeout, timer, [task] { task->run(); });
    m_timers.insert(task->taskName(), timer);
    timer->start();
    return true;
}
