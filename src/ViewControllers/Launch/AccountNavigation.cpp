/*
 * Chooses the navigation stack for a screen's account flows by the application's navigation style.
 */
#include "ViewControllers/Launch/AccountNavigation.h"

#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Window.h"

bool AccountNavigation::usesRootStack()
{
    const qint32 style = WelmAppInfoManager::defaultManager().naviStyle();
    return style == 3 || style == 4;
}

pf::NavigationController *AccountNavigation::stackForFlows(pf::ViewController *screen)
{
    if (usesRootStack()) {
        if (pf::NavigationController *root = JurvanAppDelegateServices::current()->rootNavigationController())
            return root;
    }
    // Also the fallback in styles 3 and 4 when there is no root stack; a null screen gives
    // nullptr.
    return screen ? screen->navigationController() : nullptr;
}
