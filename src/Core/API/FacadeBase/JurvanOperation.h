#pragma once

#include <QMutex>

#include <atomic>
#include <functional>

// A unit of background work for a JurvanOperationQueue: it may be cancelled before or while it
// runs; main() asks isCancelled() at the points where stopping is safe. One that is cancelled
// before its turn never runs main().
class JurvanOperation
{
public:
    enum QueuePriority { QueuePriorityVeryLow = -8, QueuePriorityLow = -4, QueuePriorityNormal = 0,
                         QueuePriorityHigh = 4, QueuePriorityVeryHigh = 8 };

    virtual ~JurvanOperation() = default;

    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }
    bool isFinished() const { return m_finished; }
    QueuePriority queuePriority() const { return m_priority; }
    void setQueuePriority(QueuePriority priority) { m_priority = priority; }

    // Called by the queue on one of its threads.
    void run();

protected:
    virtual void main() = 0;

private:
    std::atomic_bool m_cancelled = false;
    std::atomic_bool m_finished = false;
    std::atomic<QueuePriority> m_priority = QueuePriorityNormal;
};

// An operation that runs one function.
class JurvanBlockOperation : public JurvanOperation
{
public:
    explicit JurvanBlockOperation(std::function<void()> block) : m_block(std::move(block)) {}

protected:
    void main() override { m_block(); }

private:
    std::function<void()> m_block;
};
