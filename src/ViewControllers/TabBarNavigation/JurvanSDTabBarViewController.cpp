/*
 * Sets up a tab bar root with skin colours and leaves outside requests to TabBarRootRoutes. The
 * constructor fixes the bar's colours and line sizes, and the four request methods pass their
 * arguments on to m_routes unchanged. A request still pending there is started from viewDidLoad.
 */
#include "ViewControllers/TabBarNavigation/JurvanSDTabBarViewController.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(JurvanSDTabBarViewController)

JurvanSDTabBarViewController::JurvanSDTabBarViewController(unsigned tabBarHeight, QObject *parent)
    : JVTabBarController(tabBarHeight, parent)
{
    auto &skins = JurvanSDSkinManager::sharedInstance();
    setTabBackgroundColor(skins.getSkinColorDefaultValue(QStringLiteral("JurvanSDTab_TabBarBackColor"),
                                                         kDefaultTabBarBackColor));
    setEdgeColor(skins.getSkinColorDefaultValue(QStringLiteral("JurvanSDTab_EdgeColor"), kDefaultEdgeColor));
    setSeperatorWidth(0);
    setEdgeHeight(1);
}

void JurvanSDTabBarViewController::viewDidLoad()
{
    JVTabBarController::viewDidLoad();
    // Comes after the base's viewDidLoad, so that a pending request meets a screen whose own
    // loading step has run.
    m_routes.runPendingRequest();
}

void JurvanSDTabBarViewController::showTask(const QString &taskId)
{
    m_routes.showTask(taskId);
}

void JurvanSDTabBarViewController::pushToPublicViewControllerWithClip(const std::shared_ptr<JurvanClip> &clip)
{
    m_routes.pushToPublicViewControllerWithClip(clip);
}

void JurvanSDTabBarViewController::pushToUserHome()
{
    m_routes.pushToUserHome();
}

void JurvanSDTabBarViewController::showCouponsList()
{
    m_routes.showCouponsList();
}
