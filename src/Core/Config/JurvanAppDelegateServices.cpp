#include "Core/Config/JurvanAppDelegateServices.h"

#include "Core/Config/DefaultAppDelegateServices.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"

namespace {

std::shared_ptr<JurvanAppDelegateServices> &installedServices()
{
    static std::shared_ptr<JurvanAppDelegateServices> services = std::make_shared<DefaultAppDelegateServices>();
    return services;
}

} // namespace

void JurvanAppDelegateServices::install(std::shared_ptr<JurvanAppDelegateServices> services)
{
    installedServices() = services ? std::move(services) : std::make_shared<DefaultAppDelegateServices>();
}

std::shared_ptr<JurvanAppDelegateServices> JurvanAppDelegateServices::current()
{
    return installedServices();
}

pf::Window *JurvanAppDelegateServices::window()
{
    return pf::Window::keyWindow();
}

pf::NavigationController *JurvanAppDelegateServices::rootNavigationController()
{
    pf::Window *shown = window();
    return shown ? qobject_cast<pf::NavigationController *>(shown->rootViewController()) : nullptr;
}

pf::ViewController *JurvanAppDelegateServices::rootTabBarController()
{
    return m_rootTabBarController;
}

void JurvanAppDelegateServices::setRootTabBarController(pf::ViewController *controller)
{
    m_rootTabBarController = controller;
}
