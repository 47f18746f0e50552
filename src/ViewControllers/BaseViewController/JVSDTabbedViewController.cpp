#include "ViewControllers/BaseViewController/JVSDTabbedViewController.h"

#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Model/JurvanClip.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/TabBarNavigation/JVTab.h"
#include "ViewControllers/TabBarNavigation/JVTabBarController.h"
#include "ViewControllers/TabBarNavigation/UIViewControllerJVTabBarController.h"

namespace {

// The root stack while it can present: shown in a window and covered by nothing (the phone takes
// a covered view out of its window).
pf::NavigationController *presentingRootStack(const pf::ViewController *asking)
{
    pf::NavigationController *root = JurvanAppDelegateServices::current()->rootNavigationController();
    if (!root || static_cast<const pf::ViewController *>(root) == asking || root->presentedViewController())
        return nullptr;
    pf::View *view = root->viewIfLoaded();
    return view && qobject_cast<pf::Window *>(view->window()) ? root : nullptr;
}

} // namespace

JVSDTabbedViewController::JVSDTabbedViewController(QObject *parent) : pf::ViewController(parent) {}

JVSDTabbedViewController::~JVSDTabbedViewController()
{
    if (m_tab && !m_tab->parent())
        delete m_tab.data();
}

JVTabBarController *JVSDTabbedViewController::jvTabBarController() const
{
    return qobject_cast<JVTabBarController *>(m_tabBarController.data());
}

void JVSDTabbedViewController::setJvTabBarController(JVTabBarController *tabBarController)
{
    m_tabBarController = tabBarController;
}

JVTab *JVSDTabbedViewController::tab()
{
    if (!m_tab)
        m_tab = UIViewControllerJVTabBarController::makeTab(tabImage(), highlightedTabImage(), tabTitle(), true);
    return m_tab;
}

void JVSDTabbedViewController::presentViewController(pf::ViewController *controller, bool animated,
                                                     const Completion &completion)
{
    if (pf::NavigationController *root = presentingRootStack(this))
        root->presentViewController(controller, animated, completion);
    else
        pf::ViewController::presentViewController(controller, animated, completion);
}

void JVSDTabbedViewController::dismissViewController(bool animated, const Completion &completion)
{
    pf::NavigationController *root = JurvanAppDelegateServices::current()->rootNavigationController();
    if (root && static_cast<pf::ViewController *>(root) != this)
        root->dismissViewController(animated, completion);
    else
        pf::ViewController::dismissViewController(animated, completion);
}
