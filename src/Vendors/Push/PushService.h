#pragma once

class PushServiceDelegate;

// The phone's push-notification service as the application uses it: registration, which is
// answered with a device token the application gives its server, and the payloads that arrive
// afterwards. A real adapter wraps the platform's service behind this interface. GUI thread.
class PushService
{
public:
    virtual ~PushService() = default;

    // Held, not owned, until set again (a delegate that goes away sets null first).
    virtual void setDelegate(PushServiceDelegate *delegate) = 0;
    virtual PushServiceDelegate *delegate() const = 0;
    // The delegate hears the token, or the failure, on a later turn.
    virtual void registerForRemoteNotifications() = 0;
};
