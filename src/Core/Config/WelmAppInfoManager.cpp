#include "Core/Config/WelmAppInfoManager.h"

#include "Core/Config/AppInfoMerge.h"
#include "Core/Config/BuildSettings.h"
#include "Core/Config/ConfigDictionary.h"
#include "Core/Config/MainBundle.h"
#include "Core/Config/WelmPortalInfoManager.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/ContextGuard.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/PropertyList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

const QString appIdKey = QStringLiteral("APPID");

QString resourcePath()
{
    return MainBundle::pathForResource(QStringLiteral("WelmAppInfo"), QStringLiteral("plist"));
}

QString plistTextOf(const std::optional<QVariantMap> &plist, const QString &key)
{
    return plist ? ConfigDictionary(*plist).text(key) : QString();
}

qint32 naviStyleOf(const QString &text)
{
    static const QStringList styles = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                       QStringLiteral("4")};
    return static_cast<qint32>(styles.indexOf(text) + 1);
}

} // namespace

WelmAppInfoManager &WelmAppInfoManager::defaultManager()
{
    static WelmAppInfoManager manager(WelmPortalInfoManager::defaultManager());
    return manager;
}

QString WelmAppInfoManager::appInfoPlistPathFromCache()
{
    return QDir(pf::AppFolders::cachesPath()).filePath(QStringLiteral("WelmAppInfo.plist"));
}

std::optional<QVariantMap> WelmAppInfoManager::appInfoPlistFromCache()
{
    return ConfigDictionary::readFile(appInfoPlistPathFromCache());
}

bool WelmAppInfoManager::writeAppInfoPlistToCache(const QVariantMap &plist)
{
    return pf::PropertyList::writeXmlFile(plist, appInfoPlistPathFromCache());
}

QString WelmAppInfoManager::appIdFromMainBundle()
{
    // Kept per resource folder, so that a folder set by program entry is read afresh.
    static QMutex mutex;
    static QString readFolder;
    static QString appId;
    const QString folder = MainBundle::resourceFolder();
    QMutexLocker lock(&mutex);
    if (readFolder.isNull() || readFolder != folder) {
        readFolder = folder;
        appId = plistTextOf(ConfigDictionary::readFile(resourcePath()), appIdKey);
    }
    return appId;
}

QString WelmAppInfoManager::appIdFromCache()
{
    return plistTextOf(appInfoPlistFromCache(), appIdKey);
}

QString WelmAppInfoManager::getAppId()
{
    const QString cached = appIdFromCache();
    return cached.isEmpty() ? appIdFromMainBundle() : cached;
}

bool WelmAppInfoManager::isSwitcherApp()
{
    return appIdFromMainBundle() == SwitcherAppId;
}

WelmAppInfoManager::WelmAppInfoManager(const WelmPortalInfoManager *portal, QObject *parent)
    : QObject(parent), m_portal(portal)
{
    reloadWelmAppInfo();
    m_userAddr = DefaultUserAddr;
}

WelmAppInfoManager::~WelmAppInfoManager() = default;

QString WelmAppInfoManager::appId() const
{
    QMutexLocker lock(&m_appIdMutex);
    return m_appId;
}

void WelmAppInfoManager::setAppId(const QString &value)
{
    QMutexLocker lock(&m_appIdMutex);
    m_appId = value;
}

void WelmAppInfoManager::reloadWelmAppInfo()
{
    // A portal build makes no copy here and leaves the id to the region choice.
    QString source = appInfoPlistPathFromCache();
    if (!BuildSettings::isPortalBuild()) {
        if (!QFileInfo::exists(source))
            source = copyResourceToCache();
        setAppId(getAppId());
    }
    if (const auto plist = ConfigDictionary::readFile(source))
        reloadWelmAppInfoFromDictionary(*plist);
}

QString WelmAppInfoManager::copyResourceToCache()
{
    const QString resource = resourcePath();
    if (!resource.isNull())
        QFile::copy(resource, appInfoPlistPathFromCache());
    return resource;
}

void WelmAppInfoManager::reloadWelmAppInfoFromDictionary(const QVariantMap &plist)
{
    const ConfigDictionary values(plist);
    if (appId().isNull())
        setAppId(values.text(appIdKey));
    m_settings.read(values);
    m_naviStyle = naviStyleOf(values.text(QStringLiteral("MAINNAVISTYLE")));
    m_isMultiAppContainer = values.text(QStringLiteral("LOGINREQUIRED")) == QLatin1String("4");
    m_supportMultiRegion = values.isOn(QStringLiteral("SUPPORTREGION"));
    m_couponNotNeedBindPhone = values.isOn(QStringLiteral("COUPONNOTNEEDBINDPHONE"));
    m_pay = values.isOn(QStringLiteral("SUPPORTPAY"));
}

void WelmAppInfoManager::updateAppInfo(const QJsonValue &buildParameters)
{
    const auto parameters = BuildParameters::from(buildParameters);
    if (!parameters)
        return;
    const pf::ContextGuard guard(this);
    m_copyWrites.async([this, guard, parameters = *parameters] {
        auto plist = appInfoPlistFromCache();
        if (!plist)
            return;
        auto changes = AppInfoMerge::merge(*plist, parameters);
        writeAppInfoPlistToCache(*plist);
        pf::MainQueue::post(guard, [this, changes = std::move(changes)] { applyLiveChanges(changes); });
    });
}

void WelmAppInfoManager::syncUpdateAppInfo(const QJsonValue &buildParameters)
{
    if (!buildParameters.isObject())
        return;
    QVariantMap plist;
    const QString currentAppId = appId();
    if (!currentAppId.isNull())
        plist.insert(appIdKey, currentAppId);
    updateAppInfoPlist(plist, buildParameters);
    // Queued behind any background merge, so that an older merge never overwrites this copy.
    m_copyWrites.async([plist] { writeAppInfoPlistToCache(plist); });
    reloadWelmAppInfoFromDictionary(plist);
}

void WelmAppInfoManager::updateAppInfoPlist(QVariantMap &plist, const QJsonValue &buildParameters)
{
    if (const auto parameters = BuildParameters::from(buildParameters))
        applyLiveChanges(AppInfoMerge::merge(plist, *parameters));
}

void WelmAppInfoManager::applyLiveChanges(const QList<std::function<void(WelmAppInfoManager &)>> &changes)
{
    for (const auto &change : changes)
        change(*this);
}

void WelmAppInfoManager::updateSwitcherAppInfo(const QJsonValue &buildParameters)
{
    m_switcherAppName = QString();
    if (!isSwitcherApp())
        return;
    const QJsonObject values = buildParameters.toObject();
    m_switcherAppName = JurvanAPIUtil::stringOrNilOfData(values.value(QStringLiteral("name")));
    m_settings.appAbout = JurvanAPIUtil::stringOrNilOfData(values.value(QStringLiteral("intro")));
}

bool WelmAppInfoManager::updateAppId(const QString &appId)
{
    if (appId.isEmpty())
        return false;
    auto plist = appInfoPlistFromCache();
    if (!plist || plist->isEmpty())
        return false;
    plist->insert(appIdKey, appId);
    return writeAppInfoPlistToCache(*plist);
}

bool WelmAppInfoManager::showBaiduAd() const
{
    return m_settings.adslotId != QLatin1String("40812") && m_settings.adslotId != QLatin1String("6167");
}

bool WelmAppInfoManager::waitForPendingWrites(int milliseconds)
{
    return m_copyWrites.waitForDone(milliseconds);
}

template <class T>
T WelmAppInfoManager::forwarded(T AppInfoSettings::*setting) const
{
    const bool fromPortal = m_portal && BuildSettings::isPortalBuild();
    return (fromPortal ? m_portal->settings() : m_settings).*setting;
}

QString WelmAppInfoManager::umengId() const
{
    return forwarded(&AppInfoSettings::umengId);
}

QString WelmAppInfoManager::appAbout() const
{
    return forwarded(&AppInfoSettings::appAbout);
}

QString WelmAppInfoManager::wxKey() const
{
    return forwarded(&AppInfoSettings::wxKey);
}

bool WelmAppInfoManager::push() const
{
    return forwarded(&AppInfoSettings::push);
}

QString WelmAppInfoManager::qqAppId() const
{
    return forwarded(&AppInfoSettings::qqAppId);
}

QString WelmAppInfoManager::qrImage() const
{
    return forwarded(&AppInfoSettings::qrImage);
}

QString WelmAppInfoManager::amapKey() const
{
    return forwarded(&AppInfoSettings::amapKey);
}

QString WelmAppInfoManager::adslotId() const
{
    return forwarded(&AppInfoSettings::adslotId);
}

bool WelmAppInfoManager::showAd() const
{
    return forwarded(&AppInfoSettings::showAd);
}
