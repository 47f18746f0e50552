#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/SerialQueue.h"

#include <QMutex>
#include <QThread>

#include <atomic>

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
