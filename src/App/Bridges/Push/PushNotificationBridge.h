#pragma once

#include "App/Bridges/Push/PushRouter.h"
#include "Vendors/Push/PushServiceDelegate.h"

class NotificationSoundPlayer;
class PushService;
class RootScreenRequests;

// Push notifications for the application delegate: registration when the configuration's "push"
// is set, the device token posted to the server ("token"), and each payload: while the
// application is in use it vibrates only if the user setting "shake" is "1" and plays the
// notification sound only if "sound" is "1" (an absent setting is off); then the payload is
// routed (PushRoute, PushRouter). A payload of no known kind is logged and dropped. GUI thread.
class PushNotificationBridge : public PushServiceDelegate
{
public:
    PushNotificationBridge(PushService &service, RootScreenRequests &root, NotificationSoundPlayer &sounds);
    ~PushNotificationBridge() override;

    // Nothing when the configuration does not ask for push.
    void registerIfConfigured();
    // The payload the application was started with.
    void routeLaunchNotification(const QJsonObject &payload);

    void didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray &deviceToken) override;
    void didFailToRegisterForRemoteNotificationsWithError(const pf::Error &error) override;
    void didReceiveRemoteNotification(const QJsonObject &payload, Arrival arrival) override;

private:
    void alert();

    PushService &m_service;
    NotificationSoundPlayer &m_sounds;
    PushRouter m_router;
};
