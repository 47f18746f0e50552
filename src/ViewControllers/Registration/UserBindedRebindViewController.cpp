/*
 * Swaps the roles of the two controls compared with the login variant: here the main button goes
 * back, while a tap on the prompt opens an action sheet for the service number shown in it.
 */
#include "ViewControllers/Registration/UserBindedRebindViewController.h"

#include "Core/Model/SkinPalette.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(UserBindedRebindViewController)

UserBindedRebindViewController::UserBindedRebindViewController(QObject *parent) : UserBindedBaseViewController(parent)
{
}

void UserBindedRebindViewController::reloadCellViews()
{
    UserBindedBaseViewController::reloadCellViews();
    appendCellView(promptCellView(QStringLiteral("该手机暂时无法登录，如果有疑问请拨打"), SkinPalette::b, ServicePhoneNumber),
                   QPointF(0, 18));
}

void UserBindedRebindViewController::buttonTapped()
{
    goBack();
}

void UserBindedRebindViewController::handleRebindTap()
{
    // When no sheet is returned, the tap does nothing.
    if (pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(ServicePhoneNumber, {}))
        sheet->showInView(view());
}
