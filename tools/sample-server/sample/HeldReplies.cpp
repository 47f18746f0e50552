#include "sample/HeldReplies.h"

namespace sample {

HeldReplies &HeldReplies::shared()
{
    static HeldReplies replies;
    return replies;
}

void HeldReplies::hold(const SampleServer *server, const QString &path)
{
    std::lock_guard lock(mutex_);
    held_.insert({server, path});
}

void HeldReplies::release(const SampleServer *server, const QString &path)
{
    {
        std::lock_guard lock(mutex_);
        held_.erase({server, path});
    }
    changed_.notify_all();
}

void HeldReplies::releaseAll(const SampleServer *server)
{
    {
        std::lock_guard lock(mutex_);
        std::erase_if(held_, [server](const auto &entry) { return entry.first == server; });
    }
    changed_.notify_all();
}

void HeldReplies::waitWhileHeld(const SampleServer *server, const QString &path)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !held_.contains({server, path}); });
}

} // namespace sample
