/*
 * Answers the request layer by forwarding each question to the configuration manager, the account,
 * the build settings or the application state. It has no fields of its own, so a change of account
 * or configuration shows in the next answer without a new install.
 */
#include "Core/Application/WelmAppClientContext.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/BuildSettings.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/VIPStatus.h"
#include "Core/Config/WelmAppInfoManager.h"

QString WelmAppClientContext::appId() const
{
    return WelmAppInfoManager::defaultManager().appId();
}

QString WelmAppClientContext::userToken() const
{
    return JurvanSDLibraryAccount::userToken();
}

QString WelmAppClientContext::portalId() const
{
    return BuildSettings::portalId();
}

QString WelmAppClientContext::buildDate() const
{
    return BuildSettings::buildDate();
}

int WelmAppClientContext::loginType() const
{
    return WelmAppInfoManager::defaultManager().loginType();
}

QString WelmAppClientContext::loggedInUserId() const
{
    return JurvanSDLibraryAccount::loggedInUserId();
}

bool WelmAppClientContext::isVipNow() const
{
    return JurvanAppStatus::sharedInstance().isVipNow();
}

void WelmAppClientContext::switchVipOff()
{
    // The one member that changes state instead of reading it. The write goes through VIPStatus,
    // while isVipNow() reads from JurvanAppStatus.
    VIPStatus::changeVIPStaus(false);
}
