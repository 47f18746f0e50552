#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace sample {

// Lets delayed replies sleep without holding up the server's shutdown.
class StopSignal {
public:
    // Waits for the delay; false when the server began to stop first.
    bool sleepFor(std::chrono::milliseconds delay);
    bool isStopping();
    // Returns once the server begins to stop.
    void waitForStop();
    void trigger();
    void reset();

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};

} // namespace sample
