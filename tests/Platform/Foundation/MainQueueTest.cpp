#include <gtest/gtest.h>

#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/MainQueue.h"

#include "support/WaitUntil.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;

TEST(MainQueue, PostedTaskRunsOnALaterTurnNotInsideTheCall)
{
    bool ran = false;
    pf::MainQueue::post([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(waitUntil([&] { return ran; }));
}

TEST(MainQueue, TasksFromAWorkerThreadRunOnTheMainThreadInOrder)
{
    QList<int> order;
    std::atomic<bool> allOnMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 20; ++i)
            pf::MainQueue::post([&, i] {
                allOnMain = allOnMain && pf::MainQueue::isMainThread();
                order.append(i);
            });
    });
    worker.join();
    ASSERT_TRUE(waitUntil([&] { return order.size() == 20; }));
    EXPECT_TRUE(allOnMain);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_TRUE(pf::MainQueue::isMainThread());
}

TEST(MainQueue, TaskOfAGoneOwnerIsDropped)
{
    int ran = 0;
    auto *owner = new QObject;
    pf::MainQueue::post(owner, [&] { ++ran; });
    pf::MainQueue::postAfter(5ms, owner, [&] { ++ran; });
    delete owner;
    pf::MainQueue::post(nullptr, [&] { ran += 10; });
    bool later = false;
    pf::MainQueue::postAfter(5ms, nullptr, [&] { later = true; }); // falls due after the gone owner's
    ASSERT_TRUE(waitUntil([&] { return later; }));
    EXPECT_EQ(ran, 10);
}

TEST(MainQueue, DelayedTaskWaitsItsDelayFromAnyThread)
{
    QElapsedTimer clock;
    clock.start();
    qint64 elapsedOnMain = -1;
    qint64 elapsedFromWorker = -1;
    pf::MainQueue::postAfter(60ms, [&] { elapsedOnMain = clock.elapsed(); });
    std::thread([&] {
        pf::MainQueue::postAfter(40ms, [&] {
            if (pf::MainQueue::isMainThread())
                elapsedFromWorker = clock.elapsed();
        });
    }).join();
    ASSERT_TRUE(waitUntil([&] { return elapsedOnMain >= 0 && elapsedFromWorker >= 0; }));
    EXPECT_GE(elapsedOnMain, 60);
    EXPECT_GE(elapsedFromWorker, 40);
}

TEST(BackgroundQueue, WorkRunsOffTheMainThreadAndCompletesOnIt)
{
    std::atomic<bool> workOnMain = true;
    int result = 0;
    bool completionOnMain = false;
    QObject owner;
    pf::BackgroundQueue::run(
        [&] {
            workOnMain = pf::MainQueue::isMainThread();
            return 42;
        },
        &owner,
        [&](int value) {
            completionOnMain = pf::MainQueue::isMainThread();
            result = value;
        });
    ASSERT_TRUE(waitUntil([&] { return result != 0; }));
    EXPECT_FALSE(workOnMain);
    EXPECT_TRUE(completionOnMain);
}

TEST(BackgroundQueue, CompletionOfAGoneOwnerIsDropped)
{
    std::atomic<bool> release = false;
    std::atomic<bool> workDone = false;
    bool completed = false;
    auto *owner = new QObject;
    pf::BackgroundQueue::run(
        [&] {
            while (!release)
                QThread::msleep(1);
            workDone = true;
            return QString("parsed");
        },
        owner, [&](const QString &) { completed = true; });
    delete owner;
    release = true;
    ASSERT_TRUE(waitUntil([&] { return workDone.load(); }));
    waitForPostedTasks();
    EXPECT_FALSE(completed);
}
