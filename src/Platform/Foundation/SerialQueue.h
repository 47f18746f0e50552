#pragma once

#include <functional>
#include <memory>

class QThreadPool;

namespace pf {

// Runs its tasks one at a time, in the order they were added, on a thread of its own (never the
// GUI thread). The destructor waits for the queued tasks.
class SerialQueue
{
public:
    SerialQueue();
    ~SerialQueue();
    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    void async(std::function<void()> task);
    // Blocks until every queued task has run; for shutdown and tests, not for the GUI thread's
    // normal work.
    bool waitForDone(int milliseconds = -1);

private:
    std::unique_ptr<QThreadPool> m_pool;
};

} // namespace pf
