#include "sample/StopSignal.h"

namespace sample {

bool StopSignal::sleepFor(std::chrono::milliseconds delay)
{
    std::unique_lock lock(mutex_);
    return !wake_.wait_for(lock, delay, [this] { return stopping_; });
}

bool StopSignal::isStopping()
{
    std::lock_guard lock(mutex_);
    return stopping_;
}

void StopSignal::waitForStop()
{
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_; });
}

void StopSignal::trigger()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
}

void StopSignal::reset()
{
    std::lock_guard lock(mutex_);
    stopping_ = false;
}

} // namespace sample
