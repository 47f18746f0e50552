#include "Core/API/FacadeBase/JurvanOperationQueue.h"

#include "Platform/Foundation/HandedTask.h"

JurvanOperationQueue::JurvanOperationQueue(int maxConcurrentOperationCount)
{
    m_pool.setMaxThreadCount(maxConcurrentOperationCount);
}

JurvanOperationQueue::~JurvanOperationQueue()
{
    m_pool.waitForDone();
}

int JurvanOperationQueue::maxConcurrentOperationCount() const
{
    return m_pool.maxThreadCount();
}

void JurvanOperationQueue::addOperation(std::shared_ptr<JurvanOperation> operation)
{
    const int priority = operation->queuePriority();
    m_pool.start(new pf::PoolTask([operation = std::move(operation)] { operation->run(); }), priority);
}

bool JurvanOperationQueue::waitUntilAllOperationsAreFinished(int milliseconds)
{
    return m_pool.waitForDone(milliseconds);
}
