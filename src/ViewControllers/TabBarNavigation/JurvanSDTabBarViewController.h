#pragma once

#include "ViewControllers/BaseViewController/PushToUserHome.h"
#include "ViewControllers/BaseViewController/RemoteNotificationProcess.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/TabBarNavigation/TabBarRootRoutes.h"

#include <QString>

// The root of navigation style 3: a tab bar controller with the default dark tab buttons, the
// bar in the skin's "JurvanSDTab_TabBarBackColor" (0xE6E6E6 without a skin value) with a 1-point
// top edge in "JurvanSDTab_EdgeColor" (0xB3B3B3) and no lines between tabs. Push and launch
// requests go the ways of TabBarRootRoutes, as on the style-4 root; the user-home routes reach
// the More tab when the user home is one of its columns.
class JurvanSDTabBarViewController : public JVTabBarController, public RemoteNotificationProcess, public PushToUserHome
{
    Q_OBJECT

public:
    static constexpr quint32 kDefaultTabBarBackColor = 0xE6E6E6;
    static constexpr quint32 kDefaultEdgeColor = 0xB3B3B3;

    explicit JurvanSDTabBarViewController(unsigned tabBarHeight = kDefaultTabBarHeight, QObject *parent = nullptr);

    void showTask(const QString &taskId) override;
    void pushToPublicViewControllerWithClip(const std::shared_ptr<JurvanClip> &clip) override;
    void pushToUserHome() override;
    void showCouponsList() override;

protected:
    void viewDidLoad() override;

private:
    TabBarRootRoutes m_routes{this};
};
