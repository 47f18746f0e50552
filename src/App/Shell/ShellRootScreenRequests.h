#pragma once

#include "App/Bridges/Push/RootScreenRequests.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/View.h"

#include <QPointer>

// Push routing's requests, made of the root stack: the protocol requests go to the first
// controller of the stack when it adopts the protocol (RemoteNotificationProcess,
// PushToUserHome), screens are pushed on the stack itself. GUI thread.
class ShellRootScreenRequests : public RootScreenRequests
{
public:
    void setRootNavigationController(pf::NavigationController *controller) { m_root = controller; }

    bool showTask(const QString &taskId) override;
    bool pushToPublicViewControllerWithClip() override;
    bool pushToUserHome() override;
    bool showCouponsList() override;
    bool pushViewController(std::unique_ptr<QObject> screen) override;

private:
    template <class Protocol>
    Protocol *firstControllerAs() const;

    QPointer<pf::NavigationController> m_root;
};
