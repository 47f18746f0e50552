#pragma once

#include <QObject>
#include <QString>

#include <memory>

// What push routing asks of the root interface: the requests of the two push protocols, made of
// the first controller of the root navigation stack (RemoteNotificationProcess: showTask and
// pushToPublicViewControllerWithClip with nil; PushToUserHome: pushToUserHome and
// showCouponsList), and pushing a screen on the root navigation controller. The shell implements
// it over its root stack; a root whose view is not loaded yet keeps the request itself. GUI
// thread.
class RootScreenRequests
{
public:
    virtual ~RootScreenRequests() = default;

    // Each answers false when there is no first controller or it does not adopt the protocol.
    virtual bool showTask(const QString &taskId) = 0;
    virtual bool pushToPublicViewControllerWithClip() = 0;
    virtual bool pushToUserHome() = 0;
    virtual bool showCouponsList() = 0;

    // False when there is no root navigation controller to take it.
    virtual bool pushViewController(std::unique_ptr<QObject> screen) = 0;
};
