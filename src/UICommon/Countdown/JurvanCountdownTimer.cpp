#include "UICommon/Countdown/JurvanCountdownTimer.h"

#include <QTimer>

#include <climits>
#include <cmath>
#include <optional>

namespace {

// Whole milliseconds of a time; none for a time too long to ever end.
std::optional<qint64> milliseconds(double seconds)
{
    const double ms = std::round(seconds * 1000);
    if (!std::isfinite(ms) || ms > 9.0e18)
        return std::nullopt;
    return qint64(ms);
}

} // namespace

JurvanCountdownTimer &JurvanCountdownTimer::sharedInstance()
{
    static JurvanCountdownTimer service;
    return service;
}

JurvanCountdownTimer::TaskPtr JurvanCountdownTimer::addTaskWithSpace(double space, double finish,
                                                                     JurvanCountdownTimerTask::Block spaceBlock,
                                                                     JurvanCountdownTimerTask::Block finishBlock)
{
    auto task = std::make_shared<JurvanCountdownTimerTask>(space, finish);
    task->setSpaceBlock(std::move(spaceBlock));
    task->setFinishBlock(std::move(finishBlock));
    sharedInstance().addTask(task);
    return task;
}

JurvanCountdownTimer::~JurvanCountdownTimer()
{
    removeAllTasks();
}

QTimer *JurvanCountdownTimer::newTimer(int intervalMs, bool repeating)
{
    auto *timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeating);
    timer->setInterval(intervalMs);
    return timer;
}

void JurvanCountdownTimer::addTask(const TaskPtr &task)
{
    if (!task || isRunningTask(task.get()))
        return;
    task->updateReservedTime();
    Running running{task, nullptr, nullptr, 0};
    if (const std::optional<qint64> tick = milliseconds(task->space())) {
        // The event loop's shortest wait stands in for an interval of 0.
        running.tickTimer = newTimer(int(std::clamp<qint64>(*tick, 1, INT_MAX)), true);
        connect(running.tickTimer, &QTimer::timeout, this, [task] {
            const TaskPtr keep = task; // the callback may remove the task
            keep->spaceHandler();
        });
        running.tickTimer->start();
    }
    if (const std::optional<qint64> end = milliseconds(task->finish())) {
        running.endTimer = newTimer(0, false);
        running.endRemainingMs = *end;
        connect(running.endTimer, &QTimer::timeout, this, [this, key = task.get()] { endTimerFired(key); });
    }
    m_running.insert(task.get(), running);
    armEndTimer(task.get());
    if (task->space() > 0)
        task->startHandler();
}

void JurvanCountdownTimer::armEndTimer(const JurvanCountdownTimerTask *task)
{
    const auto found = m_running.find(task);
    if (found == m_running.end() || !found->endTimer)
        return;
    found->endTimer->start(int(std::min<qint64>(found->endRemainingMs, INT_MAX)));
}

void JurvanCountdownTimer::endTimerFired(const JurvanCountdownTimerTask *task)
{
    const auto found = m_running.find(task);
    if (found == m_running.end())
        return;
    found->endRemainingMs -= found->endTimer->interval();
    if (found->endRemainingMs > 0) {
        armEndTimer(task);
        return;
    }
    finishTimerFire(found->task);
}

void JurvanCountdownTimer::finishTimerFire(const TaskPtr &task)
{
    const TaskPtr keep = task;
    keep->finishHandler();
    removeTask(keep.get());
}

void JurvanCountdownTimer::removeTask(const JurvanCountdownTimerTask *task)
{
    auto found = m_running.find(task);
    if (found == m_running.end())
        return;
    Running running = found.value();
    m_running.erase(found);
    discard(running);
}

void JurvanCountdownTimer::removeAllTasks()
{
    QHash<const JurvanCountdownTimerTask *, Running> running;
    running.swap(m_running);
    for (Running &entry : running)
        discard(entry);
}

bool JurvanCountdownTimer::isRunningTask(const JurvanCountdownTimerTask *task) const
{
    return task && m_running.contains(task);
}

// Timers may be firing right now (a task removed from its own callback): they go later.
void JurvanCountdownTimer::discard(Running &running)
{
    for (QTimer *timer : {running.tickTimer, running.endTimer}) {
        if (!timer)
            continue;
        timer->stop();
        timer->disconnect();
        timer->deleteLater();
    }
}
