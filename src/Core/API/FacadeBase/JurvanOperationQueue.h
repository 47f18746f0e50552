#pragma once

#include "Core/API/FacadeBase/JurvanOperation.h"

#include <QThreadPool>

#include <memory>

// Runs operations on its own threads, at most maxConcurrentOperationCount at a time; waiting
// operations of a higher queue priority go first. The queue holds each operation until it ran.
class JurvanOperationQueue
{
public:
    explicit JurvanOperationQueue(int maxConcurrentOperationCount);
    ~JurvanOperationQueue();
    JurvanOperationQueue(const JurvanOperationQueue &) = delete;
    JurvanOperationQueue &operator=(const JurvanOperationQueue &) = delete;

    int maxConcurrentOperationCount() const;
    void addOperation(std::shared_ptr<JurvanOperation> operation);
    // Blocks until the queue is empty; for shutdown and tests, never on the GUI thread's normal path.
    bool waitUntilAllOperationsAreFinished(int milliseconds = -1);

private:
    QThreadPool m_pool;
};
