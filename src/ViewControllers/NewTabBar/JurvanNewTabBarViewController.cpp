#include "ViewControllers/NewTabBar/JurvanNewTabBarViewController.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/StartupNotifications.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/NavigationController.h"
#include "ViewControllers/BaseViewController/JVSDTabbedViewController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/NewTabBar/UnderlineTabBar.h"

#include <QPointer>

JV_REGISTER_VIEW_CONTROLLER(JurvanNewTabBarViewController)

namespace {

constexpr qint32 kConversationType = 6;
const char *const kLoginGateClass = "LoginTransitionViewController";
const char *const kConversationListClass = "PublicTaskListViewController";
const char *const kMoreTabClass = "MoreTabViewController";
const QString kUserHomeClass = QStringLiteral("UserHomeViewController");

bool isConversationColumn(const std::shared_ptr<JurvanClip> &clip)
{
    return clip && JsonNumber::toInt32(clip->type.value_or(0)) == kConversationType;
}

pf::ViewController *rootOf(pf::ViewController *tab)
{
    auto *navigation = qobject_cast<pf::NavigationController *>(tab);
    return navigation && !navigation->viewControllers().isEmpty() ? navigation->viewControllers().first() : nullptr;
}

// A login gate to the user's home, or the More tab: what the user-home routes are given to.
bool takesUserHomeRoutes(const pf::ViewController *controller)
{
    if (controller->inherits(kMoreTabClass))
        return true;
    return controller->inherits(kLoginGateClass)
        && controller->property("destinationControllerClass").toString() == kUserHomeClass;
}

} // namespace

JurvanNewTabBarViewController::JurvanNewTabBarViewController(unsigned tabBarHeight, QObject *parent)
    : JVTabBarController(tabBarHeight, parent)
{
    setDelegate(this);
    const QColor background{QRgb(kTabBackgroundColor)};
    setTabBackgroundColor(background);
    setEdgeColor(JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("k")));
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
    runPendingRequest();
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, Notification_StartupFeedCompleted, [this](const auto &) {
        pf::MainQueue::post(this, [this] { markFirstColumnSeen(); });
    });
    for (const char *name : {"Notification_VipStatusChanged", "Notification_WeiboStatusChanged"})
        center.addObserver(this, QString::fromLatin1(name), [this](const auto &) { markFirstColumnSeen(); });
}

// At most one request that arrived early is carried out; the others are dropped.
void JurvanNewTabBarViewController::runPendingRequest()
{
    if (std::exchange(m_pendingUserHome, false)) {
        pushToUserHome();
    } else if (std::exchange(m_pendingCoupons, false)) {
        showCouponsList();
    } else if (std::exchange(m_pendingPublicView, false)) {
        pushToPublicViewControllerWithClip(nullptr);
    } else if (!m_pendingTaskId.isEmpty()) {
        showTask(std::exchange(m_pendingTaskId, QString()));
    }
}

// By the column the tab's root screen stands for; tabs whose root carries no column are paired
// with the tab columns by position.
pf::NavigationController *JurvanNewTabBarViewController::conversationTab() const
{
    const QList<pf::ViewController *> tabs = viewControllers();
    for (pf::ViewController *tab : tabs) {
        auto *root = qobject_cast<JVSDTabbedViewController *>(rootOf(tab));
        if (root && isConversationColumn(root->tabClip()))
            return qobject_cast<pf::NavigationController *>(tab);
    }
    const JurvanAppStatus::ClipList &columns = JurvanAppStatus::sharedInstance().userTabColumns;
    for (int i = 0; i < columns.size(); ++i) {
        if (isConversationColumn(columns.at(i)))
            return i < tabs.size() ? qobject_cast<pf::NavigationController *>(tabs.at(i)) : nullptr;
    }
    return nullptr;
}

void JurvanNewTabBarViewController::showTask(const QString &taskId)
{
    if (!isViewLoaded()) {
        m_pendingTaskId = taskId;
        return;
    }
    pf::NavigationController *tab = conversationTab();
    if (!tab)
        return;
    setSelectedViewController(tab);
    tab->popToRootViewController(false);
    pf::ViewController *root = rootOf(tab);
    if (!root || !root->inherits(kLoginGateClass) || root->childViewControllers().isEmpty())
        return;
    pf::ViewController *list = root->childViewControllers().first();
    if (!list->inherits(kConversationListClass))
        return;
    ScreenByName::set(list, "showTaskId", taskId);
    ScreenByName::invoke(list, "showTask");
}

void JurvanNewTabBarViewController::pushToPublicViewControllerWithClip(const std::shared_ptr<JurvanClip> &clip)
{
    Q_UNUSED(clip);
    if (!isViewLoaded()) {
        m_pendingPublicView = true;
        return;
    }
    if (pf::NavigationController *tab = conversationTab())
        setSelectedViewController(tab);
}

void JurvanNewTabBarViewController::pushToUserHome()
{
    if (!isViewLoaded())
        m_pendingUserHome = true;
    else
        routeToUserHome(UserHomeRoute::NewMessages);
}

void JurvanNewTabBarViewController::showCouponsList()
{
    if (!isViewLoaded())
        m_pendingCoupons = true;
    else
        routeToUserHome(UserHomeRoute::Coupons);
}

void JurvanNewTabBarViewController::routeToUserHome(UserHomeRoute route)
{
    const QList<pf::ViewController *> tabs = viewControllers();
    for (pf::ViewController *tab : tabs) {
        auto *navigation = qobject_cast<pf::NavigationController *>(tab);
        if (!navigation)
            continue;
        for (pf::ViewController *controller : navigation->viewControllers()) {
            auto *target = dynamic_cast<PushToUserHome *>(controller);
            if (!target || !takesUserHomeRoutes(controller))
                continue;
            setSelectedViewController(tab);
            route == UserHomeRoute::NewMessages ? target->pushToUserHome() : target->showCouponsList();
            return;
        }
    }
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
