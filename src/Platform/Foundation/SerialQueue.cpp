#include "Platform/Foundation/SerialQueue.h"

#include "Platform/Foundation/HandedTask.h"
#include "Platform/Foundation/SerialQueues.h"

#include <QThreadPool>

namespace pf {

SerialQueue::SerialQueue() : m_pool(std::make_unique<QThreadPool>())
{
    // One thread and tasks of one priority: the pool runs them first in, first out.
    m_pool->setMaxThreadCount(1);
}

SerialQueue::~SerialQueue()
{
    m_pool->waitForDone();
}

void SerialQueue::async(std::function<void()> task)
{
    SerialQueues::added();
    m_pool->start(new PoolTask([task = std::move(task)] {
        task();
        SerialQueues::ended();
    }));
}

bool SerialQueue::waitForDone(int milliseconds)
{
    return m_pool->waitForDone(milliseconds);
}

} // namespace pf
