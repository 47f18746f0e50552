#include "Core/Config/PerAppSettings.h"

#include "Core/Config/BuildSettings.h"
#include "Core/Config/PerAppKey.h"
#include "Core/Config/WelmPortalInfoManager.h"
#include "Platform/Foundation/UserDefaults.h"

namespace {

constexpr const char *hasUsedAppName = "UserDefaultsKey_HasUsedApp";
constexpr const char *streamModeName = "UserDefaultsKey_StreamMode";
constexpr const char *wifiAutoDownloadName = "UserDefaultsKey_WifiAutoDownload";
constexpr const char *screenBrightnessName = "UserDefaultsKey_ScreenBrightness";
constexpr const char *articleFontSizeName = "UserDefaultsKey_ArticleFontSize";
constexpr const char *readLaterName = "UserDefaultsKey_ReadLater";
constexpr const char *autoShareName = "UserDefaultsKey_autoShare";
constexpr const char *receiveNotificationName = "UserDefaultsKey_ReceiveNotification";

WelmPortalInfoManager *portalConfiguration()
{
    return BuildSettings::isPortalBuild() ? WelmPortalInfoManager::defaultManager() : nullptr;
}

} // namespace

QString PerAppSettings::key(const char *name)
{
    return PerAppKey::forName(QString::fromLatin1(name));
}

bool PerAppSettings::hasUsedApp()
{
    if (WelmPortalInfoManager *portal = portalConfiguration())
        return portal->hasUsedApp();
    return pf::UserDefaults::standardUserDefaults().boolForKey(key(hasUsedAppName));
}

void PerAppSettings::setHasUsedApp()
{
    if (WelmPortalInfoManager *portal = portalConfiguration()) {
        portal->setHasUsedApp(true);
        portal->synchronize();
    } else {
        pf::UserDefaults::standardUserDefaults().setBool(true, key(hasUsedAppName));
    }
    writeDefaults();
    pf::UserDefaults::standardUserDefaults().synchronize();
}

void PerAppSettings::store(const QVariant &value, const char *name)
{
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setObject(value, key(name));
    defaults.synchronize();
}

void PerAppSettings::writeDefaults()
{
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setInteger(DefaultStreamMode, key(streamModeName));
    defaults.setBool(true, key(wifiAutoDownloadName));
    defaults.setDouble(float(DefaultScreenBrightness), key(screenBrightnessName));
    defaults.setInteger(DefaultArticleFontSize, key(articleFontSizeName));
    defaults.setInteger(DefaultReadLaterItem, key(readLaterName));
    defaults.setBool(false, key(autoShareName));
    defaults.setBool(true, key(receiveNotificationName));
}

qint64 PerAppSettings::streadMode()
{
    return pf::UserDefaults::standardUserDefaults().integerForKey(key(streamModeName));
}

void PerAppSettings::setStreamMode(qint64 mode)
{
    store(mode, streamModeName);
}

bool PerAppSettings::wifiAutoDownload()
{
    return pf::UserDefaults::standardUserDefaults().boolForKey(key(wifiAutoDownloadName));
}

void PerAppSettings::setWifiAutoDownload(bool enabled)
{
    store(enabled, wifiAutoDownloadName);
}

double PerAppSettings::screenBrightness()
{
    return pf::UserDefaults::standardUserDefaults().doubleForKey(key(screenBrightnessName));
}

void PerAppSettings::setScreenBrightness(double brightness)
{
    // Stored with the precision the setting has always had.
    store(double(float(brightness)), screenBrightnessName);
}

qint64 PerAppSettings::articleFontSize()
{
    const qint64 stored = pf::UserDefaults::standardUserDefaults().integerForKey(key(articleFontSizeName));
    return stored == SmallArticleFontSize || stored == LargeArticleFontSize ? stored : DefaultArticleFontSize;
}

void PerAppSettings::setArticleFontSize(qint64 size)
{
    store(size, articleFontSizeName);
}

qint64 PerAppSettings::readLaterItem()
{
    return pf::UserDefaults::standardUserDefaults().integerForKey(key(readLaterName));
}

void PerAppSettings::setReadLaterItem(qint64 item)
{
    store(item, readLaterName);
}

bool PerAppSettings::autoShare()
{
    return pf::UserDefaults::standardUserDefaults().boolForKey(key(autoShareName));
}

void PerAppSettings::setAutoShare(bool enabled)
{
    store(enabled, autoShareName);
}

bool PerAppSettings::receiveNotification()
{
    return pf::UserDefaults::standardUserDefaults().boolForKey(key(receiveNotificationName));
}

void PerAppSettings::setReceiveNotification(bool enabled)
{
    store(enabled, receiveNotificationName);
}
