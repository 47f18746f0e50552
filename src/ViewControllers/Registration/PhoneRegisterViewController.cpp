/*
 * Fills in the two ends of the phone flow that are particular to registering: opening the details
 * step with this screen as its delegate, and, when that step reports its button, sending the
 * collected fields to create the member. The reply either shows a refusal on the top view or goes
 * back through popToPreviousViewController().
 */
#include "ViewControllers/Registration/PhoneRegisterViewController.h"

#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Platform/UI/NavigationController.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Registration/AccountRefusalText.h"
#include "ViewControllers/Registration/ConfirmDetailViewController.h"
#include "ViewControllers/Registration/PhoneBindingReplies.h"

JV_REGISTER_VIEW_CONTROLLER(PhoneRegisterViewController)

PhoneRegisterViewController::PhoneRegisterViewController(QObject *parent) : PhoneBindingViewController(parent)
{
    setTitle(QStringLiteral("注册"));
    setAgreementPrefixText(QStringLiteral("注册手机账号表明你同意我们的"));
    setSmsFlowType(0);
}

void PhoneRegisterViewController::pushConfirmViewController()
{
    auto *details = new ConfirmDetailViewController;
    details->setTitle(title());
    details->setDelegate(this);
    navigationController()->pushViewController(details, true);
}

void PhoneRegisterViewController::nextStepButtonTapped(QObject *)
{
    JVSDUtilitiesToast::showToastInView(topView(), QStringLiteral("注册中…"), JVSDUtilitiesToast::kGravityCenter);
    QPointer<PhoneRegisterViewController> screen(this);
    setActiveOperation(JurvanSDLibrary::executeCreateMemberWithPhoneNumber(
        phoneNumber(), password(), inputAuthCode(), nickName(), avatarImageId(), [screen](const QVariantMap &result) {
            // Removed ahead of the checks, so the waiting toast also goes when the request was
            // cancelled or the screen no longer exists.
            JVSDUtilitiesToast::removeToastFromParentView();
            const QVariant error = result.value(JurvanSDLibrary::ErrorKey);
            if (!screen || AccountRefusalText::isCancelled(error))
                return;
            // The presence of the key decides, not its value, so an entry holding an invalid
            // QVariant still counts as a refusal.
            if (result.contains(JurvanSDLibrary::ErrorKey)) {
                screen->showToast(PhoneBindingReplies::registerRefusal(error), screen->topView());
                return;
            }
            screen->popToPreviousViewController();
        }));
}
