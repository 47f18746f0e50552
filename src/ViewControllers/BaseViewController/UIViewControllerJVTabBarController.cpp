#include "ViewControllers/BaseViewController/UIViewControllerJVTabBarController.h"

#include "Platform/UI/NavigationController.h"
#include "ViewControllers/BaseViewController/JVSDTabbedViewController.h"
#include "ViewControllers/BaseViewController/JurvanSDTab.h"
#include "ViewControllers/BaseViewController/UnderlineStyleTab.h"

namespace {

QString &processTabClass()
{
    static QString tabClass = UIViewControllerJVTabBarController::JurvanSDTabClass;
    return tabClass;
}

JVTab *newTabOfClass(const QString &className)
{
    if (className == UIViewControllerJVTabBarController::UnderlineStyleTabClass)
        return new UnderlineStyleTab;
    return new JurvanSDTab;
}

} // namespace

QString UIViewControllerJVTabBarController::tabClass()
{
    return processTabClass();
}

void UIViewControllerJVTabBarController::setTabClass(const QString &className)
{
    processTabClass() = className.isEmpty() ? JurvanSDTabClass : className;
}

JVTab *UIViewControllerJVTabBarController::makeTab(const pf::Image &image, const pf::Image &highlightedImage,
                                                   const QString &title, bool includeSelectedHighlighted)
{
    JVTab *tab = newTabOfClass(tabClass());
    tab->setImage(image, pf::Control::Normal);
    tab->setImage(highlightedImage, pf::Control::Highlighted);
    tab->setImage(highlightedImage, pf::Control::Selected);
    if (includeSelectedHighlighted)
        tab->setImage(highlightedImage, pf::Control::Selected | pf::Control::Highlighted);
    tab->setTitle(title, pf::Control::Normal);
    return tab;
}

JVTab *UIViewControllerJVTabBarController::tab(pf::ViewController *controller)
{
    if (auto *tabbed = qobject_cast<JVSDTabbedViewController *>(controller))
        return tabbed->tab();
    if (auto *navigation = qobject_cast<pf::NavigationController *>(controller)) {
        const QList<pf::ViewController *> stack = navigation->viewControllers();
        return stack.isEmpty() ? nullptr : tab(stack.first());
    }
    return controller ? makeTab({}, {}, controller->title(), false) : nullptr;
}

JVTabBarController *UIViewControllerJVTabBarController::jvTabBarController(pf::ViewController *controller)
{
    auto *tabbed = qobject_cast<JVSDTabbedViewController *>(controller);
    return tabbed ? tabbed->jvTabBarController() : nullptr;
}

void UIViewControllerJVTabBarController::setJvTabBarController(pf::ViewController *controller,
                                                               JVTabBarController *tabBarController)
{
    if (auto *tabbed = qobject_cast<JVSDTabbedViewController *>(controller))
        tabbed->setJvTabBarController(tabBarController);
}
