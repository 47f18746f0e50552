#include "UIUtils/UIViewControllerExtensions.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"

bool UIViewControllerExtensions::isWeiboBinded(pf::ViewController *controller)
{
    const bool vipPasses = WelmAppInfoManager::defaultManager().loginType() != 0
        && JurvanAppStatus::sharedInstance().isVipNow();
    if (vipPasses || !JVSDUtilities::isAnonymouseUser())
        return true;
    JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(controller);
    return false;
}
