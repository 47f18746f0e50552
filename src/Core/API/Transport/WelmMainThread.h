#pragma once

#include "Platform/Foundation/MainQueue.h"

// Where the operations touch their network replies, which live on the GUI thread.
class WelmMainThread
{
public:
    WelmMainThread() = delete;

    // Runs the task at once on the GUI thread; from any other thread it is posted there.
    static void run(pf::MainQueue::Task task);
};
