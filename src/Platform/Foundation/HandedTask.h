#pragma once

#include <QRunnable>

#include <atomic>
#include <functional>
#include <utility>

namespace pf {

// A task that another thread runs. Qt's thread pool and event queue hand it over under Qt's own
// locks, which a thread sanitizer cannot see into; the release at the end of each construction and
// of each run, and the acquire before each use and at the end, make the hand-overs visible in our
// own code, so that what the task carries is not reported as a race between the two threads.
class HandedTask
{
public:
    explicit HandedTask(std::function<void()> task) : m_task(std::move(task))
    {
        m_handed.store(true, std::memory_order_release);
    }

    // Qt moves the task into its own wrapper before handing it over: each move releases anew.
    HandedTask(HandedTask &&other) noexcept : m_task(std::move(other.m_task))
    {
        m_handed.store(true, std::memory_order_release);
    }

    HandedTask(const HandedTask &) = delete;
    HandedTask &operator=(const HandedTask &) = delete;
    HandedTask &operator=(HandedTask &&) = delete;

    // The task's captures are destroyed on whichever thread ends up with it.
    ~HandedTask() { receive(); }

    void operator()()
    {
        receive();
        if (m_task)
            m_task();
        // Whichever thread drops the task after this run (Qt may, from the posting thread) sees
        // what the run did to the captures.
        m_handed.store(true, std::memory_order_release);
    }

private:
    void receive() const { (void)m_handed.load(std::memory_order_acquire); }

    std::function<void()> m_task;
    std::atomic<bool> m_handed{false};
};

// The form a thread pool takes: QThreadPool::start(new PoolTask(...)); the pool deletes it.
class PoolTask final : public QRunnable
{
public:
    explicit PoolTask(std::function<void()> task) : m_task(std::move(task)) {}
    void run() override { m_task(); }

private:
    HandedTask m_task;
};

} // namespace pf
