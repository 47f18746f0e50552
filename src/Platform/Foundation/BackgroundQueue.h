#pragma once

#include "Platform/Foundation/MainQueue.h"

#include <functional>

namespace pf {

// Work on the shared thread pool. Workers parse and decode; results go back to the main queue.
class BackgroundQueue
{
public:
    static void run(std::function<void()> task);
    // Runs the task once every task that run() has queued so far has started: for a later step
    // of a piece of work, so that the first steps of the others waiting do not wait behind it. A
    // worker that ends a step takes the next from the queue without waking another.
    static void runBehind(std::function<void()> task);

    // Runs work on the pool, then completion(result) on the main queue, dropped when the
    // context is gone by then.
    template <class Work, class Completion>
    static void run(Work work, ContextGuard context, Completion completion)
    {
        run([work = std::move(work), context = std::move(context), completion = std::move(completion)]() mutable {
            auto result = work();
            // The work goes back with its result and is destroyed on the GUI thread: what it captured
            // may share data with the GUI thread's copies (Qt's implicit sharing), whose "am I the
            // only holder" check is not ordered against a release on another thread.
            MainQueue::post(std::move(context), [work = std::move(work), completion = std::move(completion),
                                                 result = std::move(result)] { completion(result); });
        });
    }
};

} // namespace pf
