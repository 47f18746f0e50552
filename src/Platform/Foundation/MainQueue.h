#pragma once

#include "Platform/Foundation/ContextGuard.h"

#include <chrono>
#include <functional>

namespace pf {

// The GUI thread's event loop. A posted task always runs on a later turn of the loop, never
// inside the call that posted it, whichever thread posts. With a context (an owner object, or a
// guard made from one on the owner's thread) the task is dropped when the owner is gone by the
// time it would run; a null context guards nothing.
class MainQueue
{
public:
    using Task = std::function<void()>;

    static bool isMainThread();

    static void post(Task task);
    static void post(ContextGuard context, Task task);
    static void postAfter(std::chrono::milliseconds delay, Task task);
    static void postAfter(std::chrono::milliseconds delay, ContextGuard context, Task task);
};

} // namespace pf
