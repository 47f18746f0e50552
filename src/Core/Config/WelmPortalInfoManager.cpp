#include "Core/Config/WelmPortalInfoManager.h"

#include "Core/Config/BuildParameterMerge.h"
#include "Core/Config/BuildParameters.h"
#include "Core/Config/BuildSettings.h"
#include "Core/Config/ConfigDictionary.h"
#include "Core/Config/MainBundle.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/PropertyList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

WelmPortalInfoManager *WelmPortalInfoManager::defaultManager()
{
    if (!BuildSettings::isPortalBuild())
        return nullptr;
    static QMutex mutex;
    static std::unique_ptr<WelmPortalInfoManager> manager;
    const QMutexLocker lock(&mutex);
    if (!manager)
        manager = std::make_unique<WelmPortalInfoManager>();
    return manager.get();
}

QString WelmPortalInfoManager::portalPlistPathFromCache()
{
    return QDir(pf::AppFolders::cachesPath()).filePath(QStringLiteral("portal.plist"));
}

WelmPortalInfoManager::WelmPortalInfoManager()
{
    reloadInfo();
}

WelmPortalInfoManager::~WelmPortalInfoManager() = default;

void WelmPortalInfoManager::reloadInfo()
{
    QString source = portalPlistPathFromCache();
    if (!QFileInfo::exists(source)) {
        source = MainBundle::pathForResource(QStringLiteral("portal"), QStringLiteral("plist"));
        if (!source.isNull())
            QFile::copy(source, portalPlistPathFromCache());
    }
    if (const auto plist = ConfigDictionary::readFile(source))
        loadFromDictionary(*plist);
}

void WelmPortalInfoManager::loadFromDictionary(const QVariantMap &plist)
{
    const ConfigDictionary values(plist);
    m_settings.read(values);
    m_hasUsedApp = values.boolValue(QStringLiteral("HASUSEDAPP"));
}

void WelmPortalInfoManager::updateInfo(const QJsonValue &buildParameters)
{
    const auto parameters = BuildParameters::from(buildParameters);
    if (!parameters)
        return;
    const QString path = portalPlistPathFromCache();
    // A copy that does not parse is replaced by the merge rather than by an empty list.
    QVariantMap plist = ConfigDictionary::readFile(path).value_or(QVariantMap());
    plist.insert(QStringLiteral("APPID"), BuildSettings::portalId());
    BuildParameterMerge::mergeTopLevel(plist, *parameters);
    if (const auto runtime = parameters->runtime())
        mergeRuntime(plist, *runtime);
    pf::PropertyList::writeXmlFile(plist, path);
}

void WelmPortalInfoManager::mergeRuntime(QVariantMap &plist, const BuildParameters &runtime)
{
    const auto copy = [&](const char *runtimeKey, const char *plistKey) {
        return BuildParameterMerge::copyRuntimeText(plist, runtime, QLatin1String(runtimeKey),
                                                    QLatin1String(plistKey));
    };
    const auto setIfWritten = [](QString &property, const QString &text) {
        if (!text.isNull())
            property = text;
    };
    copy("share", "GLOBALSHARE");
    setIfWritten(m_settings.qqAppId, copy("qqKey", "QQAppId"));
    setIfWritten(m_settings.wxKey, copy("wxKey", "WXAPPID"));
    setIfWritten(m_settings.barURL, copy("barURL", "BARURL"));
    setIfWritten(m_settings.splashAdSlotId, copy("splashAdSlot", "SplashAdSlotId"));
    copy("order", "SUPPORTORDER");
}

void WelmPortalInfoManager::synchronize()
{
    // The values are taken here, on the owner's thread; only the copy crosses to the writer.
    m_writes.async([values = snapshot(), path = portalPlistPathFromCache()] {
        if (!QFileInfo::exists(path))
            pf::PropertyList::writeXmlFile(QVariantMap(), path);
        auto plist = ConfigDictionary::readFile(path);
        if (!plist)
            return;
        plist->insert(values);
        pf::PropertyList::writeXmlFile(*plist, path);
    });
}

QVariantMap WelmPortalInfoManager::snapshot() const
{
    QVariantMap values;
    const auto set = [&values](const char *key, const QString &value) {
        NSMutableDictionaryUtility::safeSetObject(values, value, QLatin1String(key));
    };
    set("SHOWAD", flag(m_settings.showAd));
    set("ADSLOTID", m_settings.adslotId);
    set("DOMAINHOST", m_domainHost);
    set("UMENGID", m_settings.umengId);
    set("APPABOUT", m_settings.appAbout);
    set("LOGINREQUIRED", flag(m_settings.loginType != 0));
    set("THEME", m_settings.theme);
    set("PUSH", flag(m_settings.push));
    set("GLOBALCLIPLAYOUT", m_settings.globalClipLayout);
    set("NAVIBIGIMG", m_settings.naviBigImage);
    set("ARTICLENOTESTYLE", m_settings.noteStyle);
    set("GLOBALSHARE", m_settings.globalShareType);
    set("QQAppId", m_settings.qqAppId);
    set("WXAPPID", m_settings.wxKey);
    set("BARURL", m_settings.barURL);
    set("SplashAdSlotId", m_settings.splashAdSlotId);
    set("SUPPORTORDER", flag(m_settings.supportOrderFunction));
    set("QRIMAGE", m_settings.qrImage);
    set("HASUSEDAPP", flag(m_hasUsedApp));
    set("AMAPKEY", m_settings.amapKey);
    return values;
}

bool WelmPortalInfoManager::waitForPendingWrites(int milliseconds)
{
    return m_writes.waitForDone(milliseconds);
}
