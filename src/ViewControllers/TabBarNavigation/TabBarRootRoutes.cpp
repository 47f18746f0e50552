/*
 * Carries out requests for a task, the conversation list, the user's home and the coupons by
 * selecting a tab and calling the screen inside it. Each public request first asks isRootLoaded
 * and, when the answer is no, only stores itself in a pending field. runPendingRequest replays a
 * stored request through the same public method, so it has to be called once the root's view is
 * loaded; earlier, the request would merely be stored again.
 */
#include "ViewControllers/TabBarNavigation/TabBarRootRoutes.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Platform/UI/NavigationController.h"
#include "ViewControllers/BaseViewController/JVSDTabbedViewController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

#include <utility>

namespace {

constexpr qint32 kConversationType = 6;
// These names are compared through QObject::inherits and must equal the class names exactly; a
// renamed class would make the routes stop matching without a compile error.
const char *const kLoginGateClass = "LoginTransitionViewController";
const char *const kConversationListClass = "PublicTaskListViewController";
const char *const kMoreTabClass = "MoreTabViewController";

bool isConversationColumn(const std::shared_ptr<JurvanClip> &clip)
{
    return clip && clip->typeValue() == kConversationType;
}

// Null when the tab is no navigation controller or its stack is empty, so callers test the result.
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
        && controller->property("destinationControllerClass").toString() == UserHomeOpener::OwnHomeClass;
}

} // namespace

TabBarRootRoutes::TabBarRootRoutes(JVTabBarController *root) : m_root(root) {}

bool TabBarRootRoutes::isRootLoaded() const
{
    // m_root is a guarded pointer, so this also turns false once the root is destroyed. The
    // methods below use m_root without a test of their own and rely on this check having passed.
    return m_root && m_root->isViewLoaded();
}

void TabBarRootRoutes::runPendingRequest()
{
    // exchange clears a request before it is carried out, so it can't run twice. The chain stops
    // at the first one found: with user home and a task both pending, user home runs and the task
    // id stays stored.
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

pf::NavigationController *TabBarRootRoutes::conversationTab() const
{
    // The columns the tabs themselves carry are tried first, because they hold whatever the order
    // of the tabs.
    const QList<pf::ViewController *> tabs = m_root->viewControllers();
    for (pf::ViewController *tab : tabs) {
        auto *root = qobject_cast<JVSDTabbedViewController *>(rootOf(tab));
        if (root && isConversationColumn(root->tabClip()))
            return qobject_cast<pf::NavigationController *>(tab);
    }
    // No tab named its column, so the position in userTabColumns decides: a conversation column at
    // index 2 means tab 2, or null when there are fewer than three tabs.
    const JurvanAppStatus::ClipList &columns = JurvanAppStatus::sharedInstance().userTabColumns;
    for (int i = 0; i < columns.size(); ++i) {
        if (isConversationColumn(columns.at(i)))
            return i < tabs.size() ? qobject_cast<pf::NavigationController *>(tabs.at(i)) : nullptr;
    }
    return nullptr;
}

void TabBarRootRoutes::showTask(const QString &taskId)
{
    if (!isRootLoaded()) {
        // A later request overwrites an earlier one, so just the last task id is kept.
        m_pendingTaskId = taskId;
        return;
    }
    pf::NavigationController *tab = conversationTab();
    if (!tab)
        return;
    m_root->setSelectedViewController(tab);
    // Screens pushed earlier on this tab would cover the list, so the stack is cut back to its
    // root, without animation.
    tab->popToRootViewController(false);
    pf::ViewController *root = rootOf(tab);
    // The list is looked for as the first child of the login gate. If the gate has no child, the
    // route ends here with the tab selected and no task shown.
    if (!root || !root->inherits(kLoginGateClass) || root->childViewControllers().isEmpty())
        return;
    pf::ViewController *list = root->childViewControllers().first();
    if (!list->inherits(kConversationListClass))
        return;
    // showTask is invoked without an argument, so the id must be in place first.
    ScreenByName::set(list, "showTaskId", taskId);
    ScreenByName::invoke(list, "showTask");
}

void TabBarRootRoutes::pushToPublicViewControllerWithClip(const std::shared_ptr<JurvanClip> &clip)
{
    // The clip plays no part in the choice of tab, so a flag is enough to remember the request and
    // the replay can pass null.
    Q_UNUSED(clip);
    if (!isRootLoaded()) {
        m_pendingPublicView = true;
        return;
    }
    if (pf::NavigationController *tab = conversationTab())
        m_root->setSelectedViewController(tab);
}

void TabBarRootRoutes::pushToUserHome()
{
    if (!isRootLoaded())
        m_pendingUserHome = true;
    else
        routeToUserHome(UserHomeRoute::NewMessages);
}

void TabBarRootRoutes::showCouponsList()
{
    if (!isRootLoaded())
        m_pendingCoupons = true;
    else
        routeToUserHome(UserHomeRoute::Coupons);
}

void TabBarRootRoutes::routeToUserHome(UserHomeRoute route)
{
    const QList<pf::ViewController *> tabs = m_root->viewControllers();
    for (pf::ViewController *tab : tabs) {
        auto *navigation = qobject_cast<pf::NavigationController *>(tab);
        if (!navigation)
            continue;
        // Searches the whole stack of each tab, not just its root. The cast to PushToUserHome must
        // succeed as well as the class check, because the call goes through that interface.
        for (pf::ViewController *controller : navigation->viewControllers()) {
            auto *target = dynamic_cast<PushToUserHome *>(controller);
            if (!target || !takesUserHomeRoutes(controller))
                continue;
            m_root->setSelectedViewController(tab);
            route == UserHomeRoute::NewMessages ? target->pushToUserHome() : target->showCouponsList();
            return;
        }
    }
}
