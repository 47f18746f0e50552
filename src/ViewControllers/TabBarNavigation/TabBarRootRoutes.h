#pragma once

#include "ViewControllers/BaseViewController/PushToUserHome.h"
#include "ViewControllers/BaseViewController/RemoteNotificationProcess.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace pf {
class NavigationController;
} // namespace pf

class JVTabBarController;
class JurvanClip;

// How a tab-bar root carries out push and launch requests: a tab selection and a call on the
// screen inside that tab. A request that arrives before the root's view loads is remembered;
// at most one of them is carried out when the view has loaded (runPendingRequest), the first
// pending in the order user home, coupons, conversation list, task.
//
// The conversation tab is the tab whose root screen stands for the first column of type 6;
// tabs whose root carries no column are paired with the tab columns by position. The user-home
// routes go to the first tab holding a login gate to the user's home, or the More tab.
class TabBarRootRoutes : public RemoteNotificationProcess, public PushToUserHome
{
public:
    explicit TabBarRootRoutes(JVTabBarController *root);

    void showTask(const QString &taskId) override;
    void pushToPublicViewControllerWithClip(const std::shared_ptr<JurvanClip> &clip) override;
    void pushToUserHome() override;
    void showCouponsList() override;

    void runPendingRequest();

private:
    enum class UserHomeRoute { NewMessages, Coupons };

    bool isRootLoaded() const;
    pf::NavigationController *conversationTab() const;
    void routeToUserHome(UserHomeRoute route);

    QPointer<JVTabBarController> m_root;
    bool m_pendingUserHome = false;
    bool m_pendingCoupons = false;
    bool m_pendingPublicView = false;
    QString m_pendingTaskId;
};
