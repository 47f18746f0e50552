#pragma once

#include <memory>

namespace pf {

// Whether the system lets the application show push notifications. The process-wide answer is
// this machine's: our push service delivers whatever reaches it, so notifications are allowed.
// Tests install a double. GUI thread.
class RemoteNotificationSettings
{
public:
    virtual ~RemoteNotificationSettings() = default;

    virtual bool notificationsAllowed() const { return true; }

    static std::shared_ptr<RemoteNotificationSettings> current();
    // Null puts this machine's answer back.
    static void install(std::shared_ptr<RemoteNotificationSettings> settings);
};

} // namespace pf
