#pragma once

#include "Core/Config/AppInfoSettings.h"
#include "Core/Config/BuildParameters.h"
#include "Platform/Foundation/SerialQueue.h"

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

// What belongs to the portal rather than to the region the user picked, in portal builds: its
// keys, advertising switches, QR image and first-use flag. Loaded from the resource property
// list "portal" through its copy "portal.plist" in the Caches folder. Lives on the GUI thread.
class WelmPortalInfoManager
{
public:
    // The process's portal configuration, made at the first call while the portal id is
    // non-empty; nullptr while it is empty (a call made before the id is set leaves none
    // behind).
    static WelmPortalInfoManager *defaultManager();
    static QString portalPlistPathFromCache();

    // Loads at once.
    WelmPortalInfoManager();
    ~WelmPortalInfoManager();
    WelmPortalInfoManager(const WelmPortalInfoManager &) = delete;
    WelmPortalInfoManager &operator=(const WelmPortalInfoManager &) = delete;

    void reloadInfo();
    // Merges the portal's build parameters into the copy (written at once); a few runtime values
    // also change the live properties.
    void updateInfo(const QJsonValue &buildParameters);
    // Writes the current values into the copy, in the background.
    void synchronize();
    // Blocks until the background writes are on disk; for shutdown and tests.
    bool waitForPendingWrites(int milliseconds = -1);

    // The settings shared with the app configuration, as the portal holds them.
    AppInfoSettings &settings() { return m_settings; }
    const AppInfoSettings &settings() const { return m_settings; }

    bool hasUsedApp() const { return m_hasUsedApp; }
    QString domainHost() const { return m_domainHost; }

    void setHasUsedApp(bool value) { m_hasUsedApp = value; }
    void setDomainHost(const QString &value) { m_domainHost = value; }

private:
    void loadFromDictionary(const QVariantMap &plist);
    void mergeRuntime(QVariantMap &plist, const BuildParameters &runtime);
    QVariantMap snapshot() const;

    pf::SerialQueue m_writes;

    AppInfoSettings m_settings;

    bool m_hasUsedApp = false;
    QString m_domainHost;
};
