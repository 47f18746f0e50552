#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/SerialQueue.h"
#include "support/TempDataRoot.h"

#include <QDir>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

TEST(SerialQueue, RunsTasksOneAtATimeInOrderOffTheMainThread)
{
    QList<int> order;
    QMutex mutex;
    std::atomic<int> running = 0;
    std::atomic<int> mostAtOnce = 0;
    std::atomic<bool> anyOnMain = false;
    {
        pf::SerialQueue queue;
        for (int i = 0; i < 200; ++i) {
            queue.async([&, i] {
                mostAtOnce = std::max(mostAtOnce.load(), ++running);
                anyOnMain = anyOnMain || pf::MainQueue::isMainThread();
                if (i % 50 == 0)
                    QThread::msleep(5); // a slow task must not let a later one overtake it
                {
                    QMutexLocker locker(&mutex);
                    order.append(i);
                }
                --running;
            });
        }
        EXPECT_TRUE(queue.waitForDone(5000));
    }
    ASSERT_EQ(order.size(), 200);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_FALSE(anyOnMain);
}

// A data root goes only once what was queued to be written into it has run: a late save would
// fail, or make the removed folder anew and leave it behind.
TEST(SerialQueue, ADataRootGoesOnlyOnceTheTasksQueuedBeforeHaveRun)
{
    std::optional<TempDataRoot> root(std::in_place);
    const QString folder = root->path();
    std::mutex mutex;
    std::condition_variable changed;
    bool rootGone = false;
    bool open = false;
    std::atomic<bool> rootThereAtWrite = false;
    pf::SerialQueue queue;
    queue.async([&] {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return open; });
        rootThereAtWrite = QDir(folder).exists();
    });
    // The task may go on once the root is gone; a root that waits for it, as it must, is let go
    // on by this bound.
    std::thread opener([&] {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::milliseconds(200), [&] { return rootGone; });
        open = true;
        changed.notify_all();
    });
    root.reset();
    {
        const std::lock_guard lock(mutex);
        rootGone = true;
    }
    changed.notify_all();
    opener.join();
    ASSERT_TRUE(queue.waitForDone(5000));
    EXPECT_TRUE(rootThereAtWrite);
    EXPECT_FALSE(QDir(folder).exists());
}
