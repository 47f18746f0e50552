/*
 * Changes the title and the pushed step of the SMS screen, leaving the checking and confirming to
 * the base class.
 */
#include "ViewControllers/Registration/SMSBindingViewController.h"

#include "Platform/UI/NavigationController.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Registration/ConfirmPasswordViewController.h"

JV_REGISTER_VIEW_CONTROLLER(SMSBindingViewController)

SMSBindingViewController::SMSBindingViewController(const QString &phoneNumber, QObject *parent)
    : SMSRegisterViewController(phoneNumber, parent)
{
    setTitle(QStringLiteral("发送短信绑定"));
}

void SMSBindingViewController::pushConfirmViewController()
{
    auto *passwordStep = new ConfirmPasswordViewController;
    passwordStep->setTitle(title());
    // As the delegate, this screen gets the step's nextStepButtonTapped() in the inherited
    // version, which takes its texts from the overridden virtuals.
    passwordStep->setDelegate(this);
    navigationController()->pushViewController(passwordStep, true);
}
