/*
 * Derives the application's URL scheme from the build's id and matches incoming links against it.
 */
#include "Core/Config/AppScheme.h"

#include "Core/Config/BuildSettings.h"
#include "Core/Config/WelmAppInfoManager.h"

#include <QUrl>

QString AppScheme::appIdForSDK()
{
    const QString portalId = BuildSettings::portalId();
    return portalId.isEmpty() ? WelmAppInfoManager::appIdFromMainBundle() : portalId;
}

QString AppScheme::appScheme()
{
    // The whole string is lowered, id included: "AB12" gives "comwelmappab12".
    return QStringLiteral("comwelmapp%1").arg(appIdForSDK()).toLower();
}

bool AppScheme::isAppSchemeURL(const QUrl &url)
{
    return url.scheme().compare(appScheme(), Qt::CaseInsensitive) == 0;
}
