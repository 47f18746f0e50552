#pragma once

#include <QtGlobal>

#include <mutex>

namespace sample {

// The server's idea of now, which "$now", "$nowMs", "$today" and "$secondsUntil" read. It follows the
// system time until a test sets it. The sample flash sales are timed in seconds after the
// origin, the moment the server loaded its data, so a freshly started server has sales in
// every phase and a test puts them in any phase by setting the clock relative to the origin.
// Requests are served on worker threads: every operation may be called from any thread.
class ServerClock {
public:
    // The origin becomes the current system time in whole seconds; the clock runs again.
    void restart();

    qint64 origin() const;
    qint64 now() const;
    qint64 nowMs() const;

    // Stops the clock at the given seconds since 1970 (advance moves it on from there).
    void setNow(qint64 secondsSinceEpoch);
    // Stops the clock that many seconds after the origin.
    void setSecondsAfterOrigin(qint64 seconds);
    // Moves the clock on, whether stopped or running.
    void advance(qint64 seconds);
    // Back to the system time (keeping the origin).
    void run();

private:
    mutable std::mutex mutex_;
    qint64 originSeconds_ = 0;
    qint64 shiftMs_ = 0;     // added to the system time while running
    qint64 stoppedAtMs_ = -1; // the fixed time while stopped
};

} // namespace sample
