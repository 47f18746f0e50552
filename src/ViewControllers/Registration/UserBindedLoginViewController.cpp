/*
 * Adds a prompt under the base cells, posts a login request when the button is tapped, and goes
 * back when the prompt is tapped.
 */
#include "ViewControllers/Registration/UserBindedLoginViewController.h"

#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Model/SkinPalette.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(UserBindedLoginViewController)

UserBindedLoginViewController::UserBindedLoginViewController(QObject *parent) : UserBindedBaseViewController(parent)
{
}

void UserBindedLoginViewController::reloadCellViews()
{
    UserBindedBaseViewController::reloadCellViews();
    appendCellView(promptCellView(QStringLiteral("如果需要，您可以绑定其他手机号"), SkinPalette::d, QString()),
                   QPointF(0, 18));
}

void UserBindedLoginViewController::buttonTapped()
{
    QVariantMap userInfo;
    // With no phone the key is left out altogether, so observers must cope with an empty map.
    if (!phone().isEmpty())
        userInfo.insert(QStringLiteral("phone"), phone());
    pf::NotificationCenter::defaultCenter().post(UserBindedLoginViewControllerRequestLoginNotification, QVariant(),
                                                 userInfo);
    // Comes after the post, so an observer that runs during it still finds the stored SSO object.
    JurvanSDLibrary::removeStoredSSOObject();
}

void UserBindedLoginViewController::handleRebindTap()
{
    goBack();
}
