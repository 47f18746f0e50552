#pragma once

#include <QByteArray>
#include <QJsonObject>

namespace pf {
class Error;
} // namespace pf

// Who hears from the push service: the device token after a registration (or why there is
// none), and each notification payload with how it reached the application. GUI thread.
class PushServiceDelegate
{
public:
    enum class Arrival {
        Foreground, // arrived while the application was in use
        Opened,     // the user opened it from the system's notification list
        Launch,     // the user opened it and that started the application
    };

    virtual ~PushServiceDelegate() = default;

    // The token is a secret of the device: it is never logged.
    virtual void didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray &deviceToken) = 0;
    virtual void didFailToRegisterForRemoteNotificationsWithError(const pf::Error &error) = 0;
    virtual void didReceiveRemoteNotification(const QJsonObject &payload, Arrival arrival) = 0;
};
