#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <set>
#include <utility>

namespace sample {

class SampleServer;

// The paths whose replies are held (ReplyHold), per server. Process-wide, so that a hold reaches
// a server through its public face alone.
class HeldReplies {
public:
    static HeldReplies &shared();

    void hold(const SampleServer *server, const QString &path);
    void release(const SampleServer *server, const QString &path);
    // Ends every hold on the server, as it stops.
    void releaseAll(const SampleServer *server);
    void waitWhileHeld(const SampleServer *server, const QString &path);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::set<std::pair<const SampleServer *, QString>> held_;
};

} // namespace sample
