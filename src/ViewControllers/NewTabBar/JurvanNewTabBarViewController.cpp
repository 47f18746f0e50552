#include "ViewControllers/NewTabBar/JurvanNewTabBarViewController.h"

#include "Core/Config/WeiboStatusNotice.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/StartupNotifications.h"
#include "Core/Config/VIPStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/NewTabBar/UnderlineTabBar.h"

JV_REGISTER_VIEW_CONTROLLER(JurvanNewTabBarViewController)

JurvanNewTabBarViewController::JurvanNewTabBarViewController(unsigned tabBarHeight, QObject *parent)
    : JVTabBarController(tabBarHeight, parent)
{
    setDelegate(this);
    const QColor background{QRgb(kTabBackgroundColor)};
    setTabBackgroundColor(background);
    setEdgeColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    setEdgeHeight(1);
    setSeperatorColor(background);
    setSeperatorWidth(0);
}

JurvanNewTabBarViewController::~JurvanNewTabBarViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

JVTabBar *JurvanNewTabBarViewController::makeTabBar(const QRectF &frame)
{
    return new UnderlineTabBar(frame);
}

void JurvanNewTabBarViewController::viewDidLoad()
{
    JVTabBarController::viewDidLoad();
    m_routes.runPendingRequest();
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, Notification_StartupFeedCompleted, [this](const auto &) {
        pf::MainQueue::post(this, [this] { markFirstColumnSeen(); });
    });
    for (const QString &name : {VIPStatus::ChangedNotification, WeiboStatusNotice::Name})
        center.addObserver(this, name, [this](const auto &) { markFirstColumnSeen(); });
}

void JurvanNewTabBarViewController::showTask(const QString &taskId)
{
    m_routes.showTask(taskId);
}

void JurvanNewTabBarViewController::pushToPublicViewControllerWithClip(const std::shared_ptr<JurvanClip> &clip)
{
    m_routes.pushToPublicViewControllerWithClip(clip);
}

void JurvanNewTabBarViewController::pushToUserHome()
{
    m_routes.pushToUserHome();
}

void JurvanNewTabBarViewController::showCouponsList()
{
    m_routes.showCouponsList();
}

void JurvanNewTabBarViewController::markFirstColumnSeen()
{
    const JurvanAppStatus::ClipList &columns = JurvanAppStatus::sharedInstance().userColumns;
    if (columns.isEmpty() || !columns.first())
        return;
    const QString clipId = columns.first()->clipId;
    auto &counts = JurvanNotificationCenter::defaultCenter();
    if (counts.hasNewContentWithClip(clipId))
        counts.setClipToLatest(clipId);
}
