#include "ViewControllers/BaseViewController/FramePresenter.h"

#include "Core/Config/JurvanAppDelegateServices.h"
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

void FramePresenter::presentModally(std::unique_ptr<pf::ViewController> screen, pf::ViewController *asking)
{
    if (!screen)
        return;
    auto *wrapper = new JurvanNavigationController(screen.release());
    if (pf::NavigationController *root = rootStack(asking))
        root->presentViewController(wrapper, true);
    else if (asking)
        asking->presentViewController(wrapper, true);
    else
        delete wrapper;
}

void FramePresenter::pushOnRootStack(std::unique_ptr<pf::ViewController> screen, pf::ViewController *asking)
{
    if (!screen)
        return;
    if (pf::NavigationController *root = rootStack(asking))
        root->pushViewController(screen.release(), true);
}
