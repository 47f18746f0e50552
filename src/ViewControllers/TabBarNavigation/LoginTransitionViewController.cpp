/*
 * Keeps one child screen in a tab, chosen by whether the current user is signed in, and swaps it
 * when the user changes. A user notice leads through userWillChange and a posted takeUserChange to
 * showChildForUser, which either keeps the child or has replaceChild put in a new one. If the gate
 * is off screen, the swap is left to viewWillAppear by a flag. Requests for the user home are held
 * in the same way until the view has loaded, then passed to the child by name. Badges follow the
 * destination class and not the child shown.
 */
#include "ViewControllers/TabBarNavigation/LoginTransitionViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/View.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/JVTab.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

#include <utility>

namespace {

const QStringList kConversationClasses = {QStringLiteral("PublicTaskListViewController"),
                                          QStringLiteral("PublicViewController")};

} // namespace

LoginTransitionViewController::LoginTransitionViewController(const QString &destinationControllerClass,
                                                             QObject *parent)
    : JVBaseViewController({}, parent), m_destinationClass(destinationControllerClass)
{
    setLeftNaviButtonType(JVNavigationBar::None);
    // Observed from construction on, so the tab's badge follows the counts even before the view is
    // loaded. The handlers hold a bare this, which is why the destructor has to remove them.
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, JurvanSDLibraryAccount::NewUserWillStoreNotification,
                       [this](const pf::Notification &notification) { userWillChange(notification); });
    center.addObserver(this, ClipCountsDidChangeNotification, [this](const pf::Notification &) { updateBadges(); });
}

LoginTransitionViewController::~LoginTransitionViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

bool LoginTransitionViewController::isValidUser()
{
    return !JVSDUtilities::isAnonymouseUser();
}

void LoginTransitionViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    view()->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    showChildForUser();
    updateBadges();
}

void LoginTransitionViewController::viewWillAppear(bool animated)
{
    JVBaseViewController::viewWillAppear(animated);
    // The outdated child is replaced before the held request runs, so the request reaches the new
    // child. Both exchanges reset their member first, so a swap or request is taken once.
    if (std::exchange(m_childOutdated, false))
        showChildForUser();
    runUserHomeRequest(std::exchange(m_pendingRequest, UserHomeRequest::None));
}

void LoginTransitionViewController::showChildForUser()
{
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // Recorded even when the child stays, because userWillChange compares the next notice with
    // these values. With no current user both are empty.
    m_shownUserId = user ? user->userId : QString();
    m_shownUserName = user ? user->userName : QString();
    const bool valid = isValidUser();
    // The kind of child decides, not the person: going from one signed-in user to another keeps
    // the destination that is already there.
    if (m_child && m_showsDestination == valid)
        return;
    replaceChild(valid ? makeDestination() : makeLoginPage(), valid);
}

// The destination stands in the tab in the gate's place.
std::unique_ptr<pf::ViewController> LoginTransitionViewController::makeDestination()
{
    auto destination = m_builder ? m_builder() : ScreenByName::make(m_destinationClass);
    if (auto *screen = qobject_cast<JVSDTabbedViewController *>(destination.get())) {
        screen->setShowAsTabbedView(true);
        screen->setTabClip(tabClip());
    }
    return destination;
}

std::unique_ptr<pf::ViewController> LoginTransitionViewController::makeLoginPage()
{
    auto login = ScreenByName::make(LoginViewControllerClass);
    ScreenByName::set(login.get(), "leftNaviButtonType", leftNaviButtonType());
    return login;
}

// Swaps the child in container order: the old one leaves the view and then its parent before the
// new one is added. The begin and end calls enclose the removal and the insertion, so each child
// is told of its change around the moment it happens. Whether the gate is on screen is read once
// at the start, so that the calls stay paired.
void LoginTransitionViewController::replaceChild(std::unique_ptr<pf::ViewController> child, bool destination)
{
    const bool onScreen = isOnScreen();
    if (pf::ViewController *old = m_child) {
        if (onScreen)
            old->beginAppearanceTransition(false, false);
        if (pf::View *oldView = old->viewIfLoaded())
            oldView->removeFromSuperview();
        if (onScreen)
            old->endAppearanceTransition();
        old->removeFromParentViewController();
    }
    m_showsDestination = destination;
    m_child = child.release();
    // A null child leaves the gate empty; as m_child is then null, the next showChildForUser tries
    // to make one again.
    if (!m_child)
        return;
    addChildViewController(m_child);
    pf::View *childView = m_child->view();
    childView->setFrame(view()->bounds());
    childView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    if (onScreen)
        m_child->beginAppearanceTransition(true, false);
    view()->addSubview(childView);
    if (onScreen)
        m_child->endAppearanceTransition();
}

// The notice comes before the user is stored: the change is taken on a later turn, once the new
// user is the current one, and judged against whom the child was chosen for, so that a notice
// delivered late (posted off the GUI thread) is not mistaken for no change.
void LoginTransitionViewController::userWillChange(const pf::Notification &notification)
{
    // A notice that carries no JurvanUser gives an empty id and name. These equal what was
    // recorded for no user, so such a notice changes nothing if nobody was current before.
    const auto user = std::dynamic_pointer_cast<JurvanUser>(notification.object().value<pf::CodingPtr>());
    const QString userId = user ? user->userId : QString();
    const QString userName = user ? user->userName : QString();
    if (userId == m_shownUserId && userName == m_shownUserName)
        return;
    pf::MainQueue::post(this, [this] { takeUserChange(); });
}

void LoginTransitionViewController::takeUserChange()
{
    // Popped before the on-screen test below, so that the test sees the stack without the screens
    // pushed over the gate.
    if (pf::NavigationController *stack = navigationController())
        stack->popToRootViewController(false);
    if (isViewLoaded() && isOnScreen())
        showChildForUser();
    else
        m_childOutdated = isViewLoaded();
}

// One request is held at a time: if showCouponsList follows before the view loads, the coupons
// replace the new messages.
void LoginTransitionViewController::pushToUserHome()
{
    if (isViewLoaded())
        runUserHomeRequest(UserHomeRequest::NewMessages);
    else
        m_pendingRequest = UserHomeRequest::NewMessages;
}

void LoginTransitionViewController::showCouponsList()
{
    if (isViewLoaded())
        runUserHomeRequest(UserHomeRequest::Coupons);
    else
        m_pendingRequest = UserHomeRequest::Coupons;
}

void LoginTransitionViewController::runUserHomeRequest(UserHomeRequest request)
{
    if (request == UserHomeRequest::None)
        return;
    for (pf::ViewController *child : childViewControllers()) {
        // While the login page is the child nothing matches, and the request is dropped instead of
        // being held for a later sign-in.
        if (!child->inherits(UserHomeOpener::OwnHomeClass.toLatin1().constData()))
            continue;
        ScreenByName::invoke(child, request == UserHomeRequest::NewMessages ? "pushToNewMessagesView" : "showMyCoupons");
        return;
    }
}

void LoginTransitionViewController::updateBadges()
{
    auto &counts = JurvanNotificationCenter::defaultCenter();
    if (m_destinationClass == UserHomeOpener::OwnHomeClass) {
        tab()->showBadgeIcon(counts.hasNewContentOfCurrentUser());
    } else if (kConversationClasses.contains(m_destinationClass)) {
        // A count of 3 shows "3"; zero or less clears the badge, so that no "0" stands on the tab.
        const qint64 tasks = counts.badgeNumberOfClip(JurvanNotificationCenter::TaskMessagesClipId);
        if (tasks > 0)
            tab()->setBadgeValue(QString::number(tasks));
        else
            tab()->clearBadge();
    }
}
