/*
 * Drives a password reset through three steps: phone number, SMS code, new password. Each step
 * calls nextStepButtonTapped, and the flow status decides which request is sent; a successful
 * answer raises the status and pushes the next screen, or ends the flow. One shared flag lets a
 * single request run at a time. Answers are dropped when the flow is gone or the user has left the
 * step that asked.
 */
#include "ViewControllers/Registration/ForgotFlowViewController.h"

#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Registration/ConfirmPasswordViewController.h"
#include "ViewControllers/Registration/ForgotViewController.h"
#include "ViewControllers/Registration/VerificationCodeViewController.h"

#include <QJsonObject>

namespace {

// These are fallbacks, shown when the reply or error brings no text of its own.
const QString sendFailedText = QStringLiteral("对不起，发送失败，请重新来过");
const QString verifyFailedText = QStringLiteral("对不起，验证失败，请重新来过");
const QString setFailedText = QStringLiteral("对不起，设置失败，请重新来过");

} // namespace

ForgotFlowViewController::ForgotFlowViewController(pf::NavigationController *navigationController, QObject *parent)
    : JurvanRegistrationFlowSuperViewController(navigationController, parent)
{
}

pf::ViewController *ForgotFlowViewController::startViewController()
{
    // Built on first use and then returned again, so repeated calls give the same screen.
    if (!m_startViewController) {
        auto *phoneStep = new ForgotViewController;
        phoneStep->setTitle(title());
        phoneStep->setDelegate(this);
        m_startViewController = phoneStep;
    }
    return m_startViewController;
}

void ForgotFlowViewController::viewDidLoad()
{
    JurvanRegistrationFlowSuperViewController::viewDidLoad();
    recordSMSFlowWithResult(0);
}

// Sends the current m_smsStateType, so that has to be set before the call. A result other than 0
// is passed on as true.
void ForgotFlowViewController::recordSMSFlowWithResult(int result)
{
    JurvanSDLibrary::recordSMSFlow(kSMSFlowType, m_smsStateType, phoneNumber(), result != 0);
}

pf::View *ForgotFlowViewController::toastView() const
{
    return internalNavigationController() ? internalNavigationController()->view() : nullptr;
}

void ForgotFlowViewController::showToast(const QString &text) const
{
    JVSDUtilitiesToast::showToastInView(toastView(), text, 2, JVSDUtilitiesToast::kGravityCenter);
}

// Prefers the server's own message and uses the fallback when the reply has none.
void ForgotFlowViewController::showRefusal(const QJsonValue &reply, const QString &fallback) const
{
    const QString message = JurvanAPIUtil::stringOrNilOfData(reply[JurvanSDLibraryCompletionMessageKey]);
    showToast(message.isEmpty() ? fallback : message);
}

// True while the flow is on the stack and the step that sent the request is still on top. A
// destroyed step becomes null in the QPointer and fails the test as well.
bool ForgotFlowViewController::isCurrent(const QPointer<pf::ViewController> &askingStep) const
{
    return isOnStack() && askingStep && topViewController() == askingStep;
}

void ForgotFlowViewController::nextStepButtonTapped(QObject *)
{
    // 0 asks for a code, 1 checks it and 2 sets the password. After success the status is 3, which
    // lands in the default branch, so a further tap sends nothing.
    switch (flowStatus()) {
    case 0:
        requestCode();
        break;
    case 1:
        verifyCode();
        break;
    case 2:
        setNewPassword();
        break;
    default:
        break;
    }
}

// Shared by the first request and the resend. The handler runs only if the flow still exists and
// the asking step is still on top, which is why the callers' handlers can capture this directly.
void ForgotFlowViewController::sendCodeRequest(bool busy, Handler handler)
{
    m_requestRunning = true;
    if (busy)
        JVSDUtilitiesToast::showToastInView(toastView(), QStringLiteral("发送中…"), JVSDUtilitiesToast::kGravityCenter);
    QPointer<ForgotFlowViewController> flow(this);
    QPointer<pf::ViewController> askingStep(topViewController());
    JurvanSDLibrary::executeSendRegisterSmsWithType(
        JurvanSDLibrarySMSTypeForgot, phoneNumber(), false,
        [flow, askingStep, busy, handler = std::move(handler)](const QJsonValue &reply,
                                                               const std::optional<pf::Error> &error) {
            // Removed before the checks below, so the progress toast does not outlive a closed
            // flow.
            if (busy)
                JVSDUtilitiesToast::removeToastFromParentView();
            if (!flow)
                return;
            // Cleared before the test for the current step; otherwise leaving the step during a
            // request would block all later ones.
            flow->m_requestRunning = false;
            if (!flow->isCurrent(askingStep))
                return;
            // The resend window opens only after a code was really sent, so a failed attempt does
            // not make the user wait.
            if (!error && JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply))
                flow->resendWindow().open(pf::Clock::now());
            handler(reply, error);
        });
}

void ForgotFlowViewController::requestCode()
{
    if (m_requestRunning)
        return;
    // Tapping again on the phone step is held to the same resend limit as the resend link.
    if (!canResendSMSWithDate(pf::Clock::now())) {
        showToast(JurvanFlowViewControllerCannotResendToastText);
        return;
    }
    m_smsStateType = 1;
    recordSMSFlowWithResult(0);
    sendCodeRequest(true, [this](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (error || !JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply)) {
            showRefusal(reply, sendFailedText);
            return;
        }
        // The status moves on before the code screen appears, so its button leads to verifyCode
        // and not to another SMS.
        setFlowStatus(1);
        auto *codeStep = new VerificationCodeViewController;
        codeStep->setTitle(title());
        codeStep->setDelegate(this);
        pushStep(codeStep);
    });
}

// Follows the same pattern as sendCodeRequest: set the flag, remember the asking step, then on the
// answer remove the toast, clear the flag and test whether the step is still current.
void ForgotFlowViewController::verifyCode()
{
    if (m_requestRunning)
        return;
    m_requestRunning = true;
    JVSDUtilitiesToast::showToastInView(toastView(), QStringLiteral("验证中…"), JVSDUtilitiesToast::kGravityCenter);
    QPointer<ForgotFlowViewController> flow(this);
    QPointer<pf::ViewController> askingStep(topViewController());
    JurvanSDLibrary::executeVerifyAuthCode(
        m_inputAuthCode, phoneNumber(), [flow, askingStep](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            JVSDUtilitiesToast::removeToastFromParentView();
            if (!flow)
                return;
            flow->m_requestRunning = false;
            if (!flow->isCurrent(askingStep))
                return;
            if (error || !JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply)) {
                flow->showRefusal(reply, verifyFailedText);
                return;
            }
            flow->setFlowStatus(2);
            auto *passwordStep = new ConfirmPasswordViewController;
            passwordStep->setTitle(flow->title());
            passwordStep->setDelegate(flow.data());
            flow->pushStep(passwordStep);
            // Recorded only once the code has been accepted, with the state changed first so that
            // the record carries it.
            flow->m_smsStateType = 3;
            flow->recordSMSFlowWithResult(0);
        });
}

void ForgotFlowViewController::setNewPassword()
{
    if (m_requestRunning)
        return;
    m_requestRunning = true;
    QPointer<ForgotFlowViewController> flow(this);
    QPointer<pf::ViewController> askingStep(topViewController());
    // The code entered earlier is sent again together with the phone number and the new password.
    JurvanSDLibrary::executeResetPassword(password(), phoneNumber(), m_inputAuthCode, [flow, askingStep](const QVariantMap &result) {
        if (!flow)
            return;
        flow->m_requestRunning = false;
        if (!flow->isCurrent(askingStep))
            return;
        if (result.contains(JurvanSDLibrary::ErrorKey)) {
            const QVariant error = result.value(JurvanSDLibrary::ErrorKey);
            // Only an error given as a string is shown as it is; another type gets the fixed text.
            const QString text = error.typeId() == QMetaType::QString ? error.toString() : QString();
            flow->showToast(text.isEmpty() ? setFailedText : text);
            return;
        }
        flow->setFlowStatus(3);
        // Shown on the application window instead of the flow's own view, because the delegate is
        // told right afterwards that the flow has finished.
        if (pf::View *window = JurvanAppDelegateServices::current()->window())
            JVSDUtilitiesToast::showToastInView(window, PasswordResetText, 2, JVSDUtilitiesToast::kGravityCenter);
        if (auto *delegate = flow->delegate())
            delegate->flowViewControllerDidFinish(flow);
    });
}

// Leaves the flow status and the screen as they are; a successful resend only opens the window
// again.
void ForgotFlowViewController::resendSMSViewTapped(QObject *)
{
    if (m_requestRunning)
        return;
    if (!canResendSMSWithDate(pf::Clock::now())) {
        showToast(JurvanFlowViewControllerCannotResendToastText);
        return;
    }
    // No busy toast runs while a resend is asked for, so its outcome is always told: the resend
    // notice also says that a code is on its way.
    sendCodeRequest(false, [this](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (error || !JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply))
            showRefusal(reply, sendFailedText);
        else
            showToast(JurvanFlowViewControllerCannotResendToastText);
    });
}

void ForgotFlowViewController::navigationBackButtonTapped(QObject *sender)
{
    // Recorded before the base class handles the tap, while the state and phone number of the step
    // being left are still in place.
    recordSMSFlowWithResult(1);
    JurvanRegistrationFlowSuperViewController::navigationBackButtonTapped(sender);
}
