#include "App/Shell/PortalAppDelegate.h"

#include "Core/API/Facade/JurvanMultiRegionLibrary.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Config/WelmPortalInfoManager.h"
#include "Core/Model/JurvanRegion.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QJsonObject>

PortalAppDelegate::PortalAppDelegate(QObject *parent) : JurvanAppDelegateBase(parent) {}

void PortalAppDelegate::prepareMode()
{
    getPortalStartupInfo();
}

void PortalAppDelegate::getPortalStartupInfo()
{
    JurvanMultiRegionLibrary::getPortalStartUpInfoWithCompletionBlock(
        [](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            WelmPortalInfoManager *portal = WelmPortalInfoManager::defaultManager();
            const QJsonValue buildParam = reply.toObject().value(QStringLiteral("buildParam"));
            if (error || !portal || !buildParam.isObject())
                return;
            portal->updateInfo(buildParam);
            portal->reloadInfo();
            JurvanAppStatus::sharedInstance().buildQRImageId = portal->settings().qrImage;
        });
}

void PortalAppDelegate::didGetBuildInfo(const QJsonValue &buildParam, const QString &)
{
    WelmAppInfoManager::defaultManager().syncUpdateAppInfo(buildParam);
    if (const WelmPortalInfoManager *portal = WelmPortalInfoManager::defaultManager())
        JurvanAppStatus::sharedInstance().buildQRImageId = portal->settings().qrImage;
}

std::unique_ptr<pf::ViewController> PortalAppDelegate::screenInsteadOfRoot()
{
    if (!WelmAppInfoManager::defaultManager().appId().isEmpty())
        return nullptr;
    return makeRegionChooser();
}

// The drafts are saved before the notification clears the application's state: the other order
// would write the cleared lists over this region's drafts.
void PortalAppDelegate::regionsListViewControllerDidSelectRegion(pf::ViewController *,
                                                                 const std::shared_ptr<JurvanRegion> &region)
{
    if (!region || !isUsableAppId(region->appId))
        return;
    saveBeforeSwitch(region->name);
    pf::NotificationCenter::defaultCenter().post(PortalAppWillChangeAppIDNotification, QVariant::fromValue<QObject *>(this));
    startSwitchedApp(region->appId);
}
