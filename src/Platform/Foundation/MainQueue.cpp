/*
 * Runs tasks on the thread of the QCoreApplication, either as a queued call or from a single-shot
 * timer. The overloads with a context wrap the task in a check and pass it to the plain ones.
 * Without an application object a task is dropped.
 */
#include "Platform/Foundation/MainQueue.h"

#include "Platform/Foundation/HandedTask.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace pf {

namespace {

MainQueue::Task guarded(ContextGuard context, MainQueue::Task task)
{
    return [context = std::move(context), task = std::move(task)] {
        // Checked when the task runs rather than when it is posted, so an owner lost in between is
        // noticed.
        if (!context.isGone())
            task();
    };
}

} // namespace

bool MainQueue::isMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void MainQueue::post(Task task)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, HandedTask(std::move(task)), Qt::QueuedConnection);
}

void MainQueue::post(ContextGuard context, Task task)
{
    post(guarded(std::move(context), std::move(task)));
}

void MainQueue::postAfter(std::chrono::milliseconds delay, Task task)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // From another thread, the delay starts only once the posted call runs on the main thread.
    if (!isMainThread()) {
        // Timers belong to the thread that starts them: start this one on the GUI thread.
        post([delay, task = std::move(task)]() mutable { postAfter(delay, std::move(task)); });
        return;
    }
    QTimer::singleShot(delay, app, std::move(task));
}

void MainQueue::postAfter(std::chrono::milliseconds delay, ContextGuard context, Task task)
{
    postAfter(delay, guarded(std::move(context), std::move(task)));
}

} // namespace pf
