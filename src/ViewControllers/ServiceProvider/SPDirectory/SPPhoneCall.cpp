/*
 * Chooses the view that carries the phone sheet and gives the sheet a callback that reports the
 * call.
 */
#include "ViewControllers/ServiceProvider/SPDirectory/SPPhoneCall.h"

#include "Core/API/Catalog/JurvanSDLibraryServiceProviders.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"

namespace {

pf::View *sheetHost(JVBaseViewController *screen)
{
    const qint32 style = WelmAppInfoManager::defaultManager().naviStyle();
    JVTabBarController *tabs = screen->jvTabBarController();
    // Style 3 or 4 alone is not enough: without a tab bar the screen's own view carries the sheet.
    if (tabs && tabs->tabBar() && (style == 3 || style == 4))
        return tabs->view();
    return screen->view();
}

} // namespace

void SPPhoneCall::offer(JVBaseViewController *screen, const QString &phone, const QString &spId)
{
    // Captures copies, because the callback can run after offer has returned.
    auto placed = [phone, spId] {
        if (!phone.isEmpty() && !spId.isEmpty())
            JurvanSDLibraryServiceProviders::recordServicePhoneCalled(phone, spId);
    };
    // Without a sheet nothing is shown or recorded.
    if (pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(phone, placed))
        sheet->showInView(sheetHost(screen));
}
