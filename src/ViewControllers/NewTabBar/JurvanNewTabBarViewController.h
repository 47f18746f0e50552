#pragma once

#include "ViewControllers/BaseViewController/PushToUserHome.h"
#include "ViewControllers/BaseViewController/RemoteNotificationProcess.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/BaseViewController/JVTabBarControllerDelegate.h"
#include "ViewControllers/TabBarNavigation/TabBarRootRoutes.h"

#include <QString>

// The root of navigation style 4: a tab bar controller with the underline bar, 50 points high on
// 0xF0F0F2 with a 1-point top edge in skin "k" and no lines between tabs. It turns push and launch
// requests into a tab selection and a call on the screen of that tab (remembering one that
// arrives before its view loads), and marks the first column seen when the start-up feed
// arrives or the user's state changes.
//
// The routes are TabBarRootRoutes'.
class JurvanNewTabBarViewController : public JVTabBarController,
                                      public JVTabBarControllerDelegate,
                                      public RemoteNotificationProcess,
                                      public PushToUserHome
{
    Q_OBJECT

public:
    static constexpr quint32 kTabBackgroundColor = 0xF0F0F2;

    explicit JurvanNewTabBarViewController(unsigned tabBarHeight = kDefaultTabBarHeight, QObject *parent = nullptr);
    ~JurvanNewTabBarViewController() override;

    void showTask(const QString &taskId) override;
    void pushToPublicViewControllerWithClip(const std::shared_ptr<JurvanClip> &clip) override;
    void pushToUserHome() override;
    void showCouponsList() override;

    // Marks the first user column seen when it has new content.
    void markFirstColumnSeen();

protected:
    void viewDidLoad() override;
    JVTabBar *makeTabBar(const QRectF &frame) override;

private:
    TabBarRootRoutes m_routes{this};
};
