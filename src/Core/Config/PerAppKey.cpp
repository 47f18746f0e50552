#include "Core/Config/PerAppKey.h"

#include "Core/Config/WelmAppInfoManager.h"

QString PerAppKey::forName(const QString &name)
{
    return forName(WelmAppInfoManager::defaultManager().appId(), name);
}

QString PerAppKey::forName(const QString &appId, const QString &name)
{
    return (appId.isNull() ? QStringLiteral("(null)") : appId) + QLatin1Char('_') + name;
}
