/*
 * Copies configuration, stored flags and archived advertisements into the shared application
 * state. The theme has its own method because it is set again after a successful start-up, while
 * the rest is applied at launch.
 */
#include "App/Shell/ConfigurationDefaults.h"

#include "App/Shell/HalfRectHeadlineAds.h"
#include "Core/Config/ConfigDictionary.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/VIPStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Vendors/QQ/QQClient.h"
#include "Vendors/WeChat/WXApi.h"

void ConfigurationDefaults::apply()
{
    applyTheme();
    const WelmAppInfoManager &configuration = WelmAppInfoManager::defaultManager();
    JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    status.setBuildDefaultTemplate(configuration.globalClipLayout());
    // The configuration holds the switch as text, so it is turned into a boolean here.
    status.isShareable = ConfigDictionary::boolValueOfText(configuration.globalShareType());
    status.noteStyle = configuration.noteStyle();
    status.setIsVipNow(VIPStatus::isVIPUser());
    status.showRectangleTopAd = pf::UserDefaults::standardUserDefaults().stringForKey(
                                    QStringLiteral("showAdOnTopOfRectangleNav"))
        == QLatin1String("1");
    // Both halves are needed: a key in the configuration and the installed app. The key is tested
    // first, so without one the installation is not looked up. QQ follows the same rule below.
    status.isWXAvailable = !configuration.wxKey().isEmpty() && WXApi::isWXAppInstalled();
    status.isQQAvailable = !configuration.qqAppId().isEmpty() && QQClient::isQQInstalled();
    HalfRectHeadlineAds::restore();
}

void ConfigurationDefaults::applyTheme()
{
    JurvanSDSkinManager::sharedInstance().setTheme(WelmAppInfoManager::defaultManager().theme());
}
