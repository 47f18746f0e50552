/*
 * Builds the download link from the portal id when the build has one, and from the configured
 * application id otherwise.
 */
#include "Core/Config/AppDownloadPage.h"

#include "Core/Config/BuildSettings.h"
#include "Core/Config/WelmAppInfoManager.h"

QString AppDownloadPage::appDownURL()
{
    const QString portalId = BuildSettings::portalId();
    const QString appId = portalId.isEmpty() ? WelmAppInfoManager::defaultManager().appId() : portalId;
    return QStringLiteral("http://%1/app/down/%2").arg(MakerWebHost, appId);
}
