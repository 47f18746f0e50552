#include "Core/API/Transport/WelmMainThread.h"

void WelmMainThread::run(pf::MainQueue::Task task)
{
    if (pf::MainQueue::isMainThread())
        task();
    else
        pf::MainQueue::post(std::move(task));
}
