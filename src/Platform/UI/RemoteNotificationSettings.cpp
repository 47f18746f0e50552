#include "Platform/UI/RemoteNotificationSettings.h"

namespace pf {

namespace {

std::shared_ptr<RemoteNotificationSettings> &installed()
{
    static std::shared_ptr<RemoteNotificationSettings> settings;
    return settings;
}

} // namespace

std::shared_ptr<RemoteNotificationSettings> RemoteNotificationSettings::current()
{
    if (!installed())
        installed() = std::make_shared<RemoteNotificationSettings>();
    return installed();
}

void RemoteNotificationSettings::install(std::shared_ptr<RemoteNotificationSettings> settings)
{
    installed() = std::move(settings);
}

} // namespace pf
