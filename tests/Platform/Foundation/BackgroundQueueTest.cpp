#include "Platform/Foundation/BackgroundQueue.h"

#include <QMutex>
#include <QStringList>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

// A later step queued behind waits for every first step waiting, those queued after it too. One
// worker makes the order of starts the order of the record.
TEST(BackgroundQueue, AStepRunBehindStartsAfterTheFirstStepsWaiting)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    ASSERT_TRUE(pool->waitForDone(5000));
    const int workers = pool->maxThreadCount();
    pool->setMaxThreadCount(1);

    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool released = false;
    pf::BackgroundQueue::run([&] {
        std::unique_lock lock(mutex);
        started = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
    });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started; });
    }
    QMutex recordLock;
    QStringList record;
    const auto step = [&](const QString &name) {
        return [&, name] {
            QMutexLocker locker(&recordLock);
            record.append(name);
        };
    };
    pf::BackgroundQueue::runBehind(step("behind 1"));
    pf::BackgroundQueue::run(step("first 1"));
    pf::BackgroundQueue::runBehind(step("behind 2"));
    pf::BackgroundQueue::run(step("first 2"));
    {
        std::lock_guard lock(mutex);
        released = true;
    }
    changed.notify_all();
    EXPECT_TRUE(pool->waitForDone(5000));
    pool->setMaxThreadCount(workers);

    EXPECT_EQ(record, (QStringList{"first 1", "first 2", "behind 1", "behind 2"}));
}
