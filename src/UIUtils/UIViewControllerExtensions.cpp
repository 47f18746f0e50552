#include "UIUtils/UIViewControllerExtensions.h"

#include "Core/API/JurvanSDLibraryAccount.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanUser.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"

namespace {

bool isAnonymousUser()
{
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    return !user || user->isAnoymous;
}

} // namespace

bool UIViewControllerExtensions::isWeiboBinded(pf::ViewController *controller)
{
    const bool vipPasses = WelmAppInfoManager::defaultManager().loginType() != 0
        && JurvanAppStatus::sharedInstance().isVipNow();
    if (vipPasses || !isAnonymousUser())
        return true;
    JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(controller);
    return false;
}
