#include "App/Shell/MultiAppDelegate.h"

#include "App/Shell/MultiApp/MultiAppListViewController.h"
#include "App/Shell/StartupReply.h"
#include "Core/Config/ContainerAppSettings.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/UI/NavigationController.h"

MultiAppDelegate::MultiAppDelegate(QObject *parent) : JurvanAppDelegateBase(parent) {}

void MultiAppDelegate::prepareMode()
{
    ContainerAppSettings::setContainerAppId(WelmAppInfoManager::appIdFromMainBundle());
}

bool MultiAppDelegate::hasChosenApp() const
{
    return WelmAppInfoManager::defaultManager().appId() != ContainerAppSettings::containerAppId();
}

void MultiAppDelegate::startupHandled(const StartupReply &reply)
{
    JurvanAppDelegateBase::startupHandled(reply);
    if (!reply.succeeded() || hasChosenApp() || !rootNavigationController())
        return;
    std::unique_ptr<pf::ViewController> chooser = makeRegionChooser();
    if (!chooser) {
        auto list = std::make_unique<MultiAppListViewController>();
        list->setDelegate(this);
        chooser = std::move(list);
    }
    // The root is rebuilt after this handler; the chooser goes on top of it.
    QPointer<JurvanNavigationController> stack(rootNavigationController());
    QMetaObject::invokeMethod(
        this, [stack, screen = chooser.release()] {
            if (stack)
                stack->pushViewController(screen, true);
            else
                delete screen;
        },
        Qt::QueuedConnection);
}

void MultiAppDelegate::multiAppListViewControllerDidSelectAppId(MultiAppListViewController *controller,
                                                                const QString &appId)
{
    if (!switchAppWithAppId(appId))
        return;
    if (controller && controller->navigationController())
        controller->navigationController()->popViewController(true);
}
