#include "WaitUntil.h"

#include "Platform/Foundation/MainQueue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <memory>

bool waitUntil(const std::function<bool()> &condition, int timeoutMilliseconds)
{
    QDeadlineTimer deadline(timeoutMilliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void processEventsFor(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

bool waitForPostedTasks(int timeoutMilliseconds)
{
    auto reached = std::make_shared<bool>(false);
    pf::MainQueue::post([reached] { *reached = true; });
    return waitUntil([reached] { return *reached; }, timeoutMilliseconds);
}
