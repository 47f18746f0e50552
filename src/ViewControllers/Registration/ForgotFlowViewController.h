#pragma once

#include "ViewControllers/Registration/JurvanRegistrationFlowSuperViewController.h"
#include "ViewControllers/Registration/JurvanRegistrationStepVerificationViewDelegate.h"

#include <QJsonValue>
#include <QVariantMap>

#include <optional>

namespace pf {
class Error;
class View;
} // namespace pf

// The forgotten password: the phone step (status 0) asks for a code, the code step (1) has it
// verified, the password step (2) sets the new password (3: done, the delegate is told). A new
// code may be asked for only 300 s after a request the server accepted. A reply that comes after
// the user left its step, or after the flow ended, changes nothing.
class ForgotFlowViewController : public JurvanRegistrationFlowSuperViewController,
                                 public JurvanRegistrationStepVerificationViewDelegate
{
    Q_OBJECT

public:
    static constexpr qint32 kSMSFlowType = 2;
    // Said over the window once the new password is set, as the flow leaves.
    static inline const QString PasswordResetText = QStringLiteral("密码已重置，请用新密码登录");
    static inline const QString JurvanFlowViewControllerCannotResendToastText =
        QStringLiteral("已发送短信验证码：若未收到短信，请确认短信是否被屏蔽及手机信号是否良好");

    explicit ForgotFlowViewController(pf::NavigationController *navigationController, QObject *parent = nullptr);

    pf::ViewController *startViewController() override;
    qint32 smsStateType() const { return m_smsStateType; }

    void nextStepButtonTapped(QObject *sender) override;
    void navigationBackButtonTapped(QObject *sender) override;
    void resendSMSViewTapped(QObject *sender) override;
    QString inputAuthCode() const override { return m_inputAuthCode; }
    void setInputAuthCode(const QString &code) override { m_inputAuthCode = code; }

    // One usage-trace record of the current step: 0 finish, 1 cancel.
    void recordSMSFlowWithResult(int result);

protected:
    void viewDidLoad() override;

private:
    using Handler = std::function<void(const QJsonValue &reply, const std::optional<pf::Error> &error)>;

    void requestCode();
    void verifyCode();
    void setNewPassword();
    // Sends the code request (under the busy toast "发送中…" when busy); the handler runs only
    // while the step that asked is still on top. An accepted request opens the resend window.
    void sendCodeRequest(bool busy, Handler handler);
    // The completion guard: still on the stack, and the asking step still on top.
    bool isCurrent(const QPointer<pf::ViewController> &askingStep) const;
    pf::View *toastView() const;
    void showToast(const QString &text) const;
    void showRefusal(const QJsonValue &reply, const QString &fallback) const;

    qint32 m_smsStateType = 0;
    QString m_inputAuthCode;
    QPointer<pf::ViewController> m_startViewController;
    bool m_requestRunning = false;
};
