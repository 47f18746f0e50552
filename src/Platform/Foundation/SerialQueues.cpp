#include "Platform/Foundation/SerialQueues.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace pf {

namespace {

struct QueuedTasks
{
    std::mutex mutex;
    std::condition_variable drained;
    long long pending = 0;
};

// Never destroyed: queues owned by other statics still end their tasks during the process's exit.
QueuedTasks &queuedTasks()
{
    static auto *const tasks = new QueuedTasks;
    return *tasks;
}

} // namespace

bool SerialQueues::waitForAll(int milliseconds)
{
    QueuedTasks &tasks = queuedTasks();
    std::unique_lock lock(tasks.mutex);
    const auto none = [&tasks] { return tasks.pending == 0; };
    if (milliseconds < 0) {
        tasks.drained.wait(lock, none);
        return true;
    }
    return tasks.drained.wait_for(lock, std::chrono::milliseconds(milliseconds), none);
}

void SerialQueues::added()
{
    QueuedTasks &tasks = queuedTasks();
    const std::lock_guard lock(tasks.mutex);
    ++tasks.pending;
}

void SerialQueues::ended()
{
    QueuedTasks &tasks = queuedTasks();
    {
        const std::lock_guard lock(tasks.mutex);
        --tasks.pending;
    }
    tasks.drained.notify_all();
}

} // namespace pf
