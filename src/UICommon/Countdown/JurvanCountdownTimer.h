#pragma once

#include "UICommon/Countdown/JurvanCountdownTimerTask.h"

#include <QHash>
#include <QObject>

#include <memory>

namespace pf {
class Timer;
}

// The application's one countdown service. Each running task has a repeating tick timer and a
// one-shot end timer of the main run loop (pf::Timer, so tests drive them by manual time); the service keeps the task until it ends
// or is removed, whatever its caller holds. Tasks are known by their object. A task that is
// already running is not added again. GUI thread.
class JurvanCountdownTimer : public QObject
{
    Q_OBJECT

public:
    using TaskPtr = std::shared_ptr<JurvanCountdownTimerTask>;

    static JurvanCountdownTimer &sharedInstance();
    // A new task with both callbacks, added to the shared service.
    static TaskPtr addTaskWithSpace(double space, double finish, JurvanCountdownTimerTask::Block spaceBlock,
                                    JurvanCountdownTimerTask::Block finishBlock);

    JurvanCountdownTimer() = default;
    ~JurvanCountdownTimer() override;

    // Starts the task; with an interval above 0 its first tick comes at once. A null or running
    // task is refused.
    void addTask(const TaskPtr &task);
    // Stops the task's timers; nothing for a task that is not running.
    void removeTask(const JurvanCountdownTimerTask *task);
    void removeAllTasks();
    bool isRunningTask(const JurvanCountdownTimerTask *task) const;
    int runningTaskCount() const { return int(m_running.size()); }

private:
    struct Running
    {
        TaskPtr task;
        pf::Timer *tickTimer = nullptr;
        pf::Timer *endTimer = nullptr;
        // Still to wait before the end: a timer waits at most about 24 days at a time.
        qint64 endRemainingMs = 0;
        qint64 endArmedMs = 0;
    };

    void armEndTimer(const JurvanCountdownTimerTask *task);
    void endTimerFired(const JurvanCountdownTimerTask *task);
    void finishTimerFire(const TaskPtr &task);
    static void discard(Running &running);

    QHash<const JurvanCountdownTimerTask *, Running> m_running;
};
