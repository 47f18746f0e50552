#include "ViewControllers/BaseViewController/FramePresenter.h"

#include "Core/Config/JurvanAppDelegateServices.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

pf::NavigationController *FramePresenter::rootStack(pf::ViewController *asking)
{
    if (pf::NavigationController *root = JurvanAppDelegateServices::current()->rootNavigationController())
        return root;
    return asking ? asking->navigationController() : nullptr;
}

bool FramePresenter::isPresented(const pf::ViewController *controller)
{
    for (const pf::ViewController *c = controller; c; c = c->parentViewController()) {
        if (c->presentingViewController())
            return true;
    }
    return false;
}

void FramePresenter::leave(pf::ViewController *screen, bool animated)
{
    if (!screen)
        return;
    pf::NavigationController *stack = screen->navigationController();
    const bool rootOfStack = !stack || stack->viewControllers().value(0) == screen;
    if (rootOfStack && isPresented(screen))
        screen->dismissViewController(animated);
    else if (stack)
        stack->popViewController(animated);
}

void FramePresenter::sayUnavailable(pf::ViewController *asking)
{
    pf::View *over = JurvanAppDelegateServices::current()->window();
    if (!over && asking)
        over = asking->view();
    if (over)
        JVSDUtilitiesToast::showUnavailableInView(over);
}

void FramePresenter::presentModally(std::unique_ptr<pf::ViewController> screen, pf::ViewController *asking)
{
    if (!screen) {
        sayUnavailable(asking);
        return;
    }
    auto *wrapper = new JurvanNavigationController(screen.release());
    pf::ViewController *presenter = rootStack(asking);
    if (!presenter)
        presenter = asking;
    if (!presenter) {
        delete wrapper;
        return;
    }
    // A screen opened from a presented one (the settings' app switcher) goes over it.
    while (presenter->presentedViewController())
        presenter = presenter->presentedViewController();
    presenter->presentViewController(wrapper, true);
}

void FramePresenter::pushOnRootStack(std::unique_ptr<pf::ViewController> screen, pf::ViewController *asking)
{
    if (!screen) {
        sayUnavailable(asking);
        return;
    }
    if (pf::NavigationController *root = rootStack(asking))
        root->pushViewController(screen.release(), true);
}

void FramePresenter::push(std::unique_ptr<pf::ViewController> screen, pf::ViewController *asking, bool hidesBottomBar)
{
    pf::NavigationController *stack = asking->navigationController();
    if (!screen || !stack)
        return;
    if (hidesBottomBar)
        screen->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(screen.release(), true);
}

void FramePresenter::stackAbove(std::unique_ptr<pf::ViewController> screen, pf::ViewController *below)
{
    pf::NavigationController *stack = below ? below->navigationController() : nullptr;
    if (!screen || !stack)
        return;
    QList<pf::ViewController *> controllers = stack->viewControllers();
    if (const qsizetype at = controllers.indexOf(below); at >= 0)
        controllers = controllers.first(at + 1);
    controllers.append(screen.release());
    stack->setViewControllers(controllers, true);
}
