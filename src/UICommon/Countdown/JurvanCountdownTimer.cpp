#include "UICommon/Countdown/JurvanCountdownTimer.h"

#include "Platform/Foundation/Timer.h"

#include <algorithm>
#include <chrono>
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

void JurvanCountdownTimer::addTask(const TaskPtr &task)
{
    if (!task || isRunningTask(task.get()))
        return;
    task->updateReservedTime();
    Running running{task, nullptr, nullptr, 0, 0};
    if (const std::optional<qint64> tick = milliseconds(task->space())) {
        // The event loop's shortest wait stands in for an interval of 0.
        running.tickTimer = new pf::Timer(this);
        // The service alone keeps the task: a timer waiting for its deletion does not.
        const std::weak_ptr<JurvanCountdownTimerTask> ticking = task;
        running.tickTimer->start(std::chrono::milliseconds(std::clamp<qint64>(*tick, 1, INT_MAX)), true, [ticking] {
            if (const TaskPtr keep = ticking.lock()) // the callback may remove the task
                keep->spaceHandler();
        });
    }
    if (const std::optional<qint64> end = milliseconds(task->finish())) {
        running.endTimer = new pf::Timer(this);
        running.endRemainingMs = *end;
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
    found->endArmedMs = std::min<qint64>(found->endRemainingMs, INT_MAX);
    found->endTimer->start(std::chrono::milliseconds(found->endArmedMs), false,
                           [this, task] { endTimerFired(task); });
}

void JurvanCountdownTimer::endTimerFired(const JurvanCountdownTimerTask *task)
{
    const auto found = m_running.find(task);
    if (found == m_running.end())
        return;
    found->endRemainingMs -= found->endArmedMs;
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
    for (pf::Timer *timer : {running.tickTimer, running.endTimer}) {
        if (!timer)
            continue;
        timer->stop();
        timer->deleteLater();
    }
}
