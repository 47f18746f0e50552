#pragma once

#include "Platform/Foundation/Error.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"
#include "ViewControllers/Registration/JurvanRegistrationStepConfirmDetailViewDelegate.h"
#include "ViewControllers/Registration/PhoneBindingFlow.h"
#include "ViewControllers/Registration/PhoneBindingReplies.h"
#include "ViewControllers/Registration/PhoneBindingRows.h"
#include "ViewControllers/Registration/PhoneCodeCountdown.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>

#include <optional>
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Cells/JurvanActionCellView.h"
#include "UICommon/Headers/JurvanActionHeaderFooterView.h"
#include "UICommon/Input/JVSDTextView.h"

class JVSDTextView;
class JurvanActionCellView;
class JurvanActionHeaderFooterView;

namespace pf {
class Button;
class Notification;
class TapGestureRecognizer;
} // namespace pf

// Binding a mainland mobile number to the account: the number, a code sent by SMS (asked for only
// for "^1\d{10}$"; the 300 s resend countdown starts only when the server accepted the request),
// the code verified by the server, then the password step and the bind call. Success is posted
// as PhoneBindingViewControllerDidBindNotification; whoever pushed the screen pops it. Registration
// by phone, the coupon gate and the binding after a social sign-in are variants of it. Every step
// of the SMS funnel is reported to the usage trace. The steps live in PhoneBindingFlow, the wait
// in PhoneCodeCountdown, the meaning of replies in PhoneBindingReplies, the rows in
// PhoneBindingRows; the screen wires them to the form.
class PhoneBindingViewController : public JurvanScrollViewController,
                                   public JurvanRegistrationStepConfirmDetailViewDelegate
{
    Q_OBJECT

public:
    static inline const QString PhoneBindingViewControllerDidBindNotification =
        JVSDUtilitiesPhoneBinding::PhoneBindingViewControllerDidBindNotification;
    static inline const QString GetCodeText = PhoneBindingRows::GetCodeText;
    // The confirmation of a binding that earns no points (the points' toast says it otherwise).
    static inline const QString BoundText = QStringLiteral("绑定成功");
    static inline const QString InvalidPhoneText = QStringLiteral("请输入有效手机号");
    static inline const QString PromptText = PhoneBindingRows::PromptText;
    static constexpr double kResendSeconds = PhoneCodeCountdown::kResendSeconds;

    explicit PhoneBindingViewController(QObject *parent = nullptr);
    ~PhoneBindingViewController() override;

    QString phoneInputHeaderText() const { return m_phoneInputHeaderText; }
    void setPhoneInputHeaderText(const QString &text) { m_phoneInputHeaderText = text; }
    QString agreementPrefixText() const { return m_agreementPrefixText; }
    void setAgreementPrefixText(const QString &text) { m_agreementPrefixText = text; }
    qint32 smsFlowType() const { return m_smsFlowType; }
    void setSmsFlowType(qint32 flow) { m_smsFlowType = flow; }
    qint32 smsStateType() const { return m_flow.traceStep(); }
    void setSmsStateType(qint32 state) { m_flow.setTraceStep(state); }
    QString inputAuthCode() const { return m_flow.authCode(); }
    const PhoneBindingFlow &flow() const { return m_flow; }

    JVSDTextView *phoneTextView() const { return m_phoneTextView; }
    JVSDTextView *codeTextView() const { return m_codeTextView; }
    JurvanActionCellView *getCodeCellView() const { return m_getCodeCellView; }
    pf::View *promptView() const { return m_promptView; }
    pf::Button *nextButton() const { return m_nextButton; }
    JurvanActionHeaderFooterView *smsActionHeaderView() const { return m_smsActionHeaderView; }
    bool isCountingDown() const { return m_countdown.isRunning(); }

    void handleGetCodeCellTap();
    void nextButtonTapped();
    void updatePhoneNumber(const QString &phoneNumber);
    static bool isValidPhoneNumber(const QString &phoneNumber);
    void recordSMSFlowWithPhoneNumber(const QString &phoneNumber, int result);
    // The SMS link: registration (or binding) by sending the SMS oneself.
    void smsActionTapped();

    void navigationLeftButtonTapped() override;
    void viewDidEndPopover() override;

    // JurvanRegistrationStepConfirmDetailViewDelegate
    void navigationBackButtonTapped(QObject *sender) override;
    void nextStepButtonTapped(QObject *sender) override;
    QString phoneNumber() const override;
    void setPhoneNumber(const QString &phoneNumber) override { m_flow.setPhoneNumber(phoneNumber); }
    QString password() const override { return m_password; }
    void setPassword(const QString &password) override { m_password = password; }
    QString avatarImageId() const override { return m_avatarImageId; }
    void setAvatarImageId(const QString &avatarImageId) override { m_avatarImageId = avatarImageId; }
    QString nickName() const override { return m_nickName; }
    void setNickName(const QString &nickName) override { m_nickName = nickName; }

    // JVSDTextViewDelegate
    void jurvanTextViewDidReturn(JVSDTextView *textView) override;
    bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) override;
    void jurvantextViewDidEndEditing(JVSDTextView *textView) override;
    void jurvanTextViewWillMoveTo(JVSDTextView *textView, const QRectF &frame, double duration) override;
    void jurvanTextViewDidMoveTo(JVSDTextView *textView, const QRectF &frame, double duration) override;
    void jurvanTextViewDidChange(JVSDTextView *textView) override;

protected:
    void loadNavigationRightButton() override {}
    void loadScrollSubviews() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The rows, each its own builder, so that variants can leave one out or build it otherwise.
    virtual void loadAgreementView();
    void loadWarningView();
    void loadPhoneInputHeader();
    void loadPhoneInputTextView();
    void loadGetCodeCellView();
    void loadPromptView();
    void loadCodeInputHeader();
    void loadCodeInputTextView();
    virtual void loadNextButton();
    void loadNewSMSAuthView();
    void addSpacer(qreal height);
    void addTitleHeader(const QString &title);

    // What the variants change.
    virtual bool shouldForceSendSMS() const { return false; }
    virtual void didSendSMSSucceedWithData(const QJsonObject &data);
    virtual void didSendSMSFailedWithData(const QJsonObject &data, const std::optional<pf::Error> &error);
    virtual void didVerifyAuthCodeSucceedWithData(const QJsonObject &data);
    virtual void pushConfirmViewController();
    virtual void popToPreviousViewController();
    virtual void setNextButtonToEnable();
    void setNextButtonToDisable();
    // The back action: cancel the request, a trace record, pop.
    void goBack();

    void startCountdownTimer();
    void stopCountdownTimer();
    void setPromptToShown();
    void setPromptToHidden();
    void setGetCodeTextWithTimeInterval(double seconds);
    void setGetCodeTextToDefault();
    void setSmsActionHeaderHidden(bool hidden);
    void endEditing();
    // What was stored at the last code request or verification (no fall-back to the field).
    QString storedPhoneNumber() const { return m_flow.phoneNumber(); }
    // The view of the stack's top screen (the step shown over this screen), for toasts.
    pf::View *topView() const;
    void showToast(const QString &text, pf::View *over = nullptr) const;
    QString currentPhoneText() const;

private:
    void didSendSMSWithData(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void didVerifyAuthCodeWithData(const QJsonValue &reply, const std::optional<pf::Error> &error, const QString &code);
    // The own-SMS offer of an accepted code request, kept for the SMS screens.
    PhoneBindingReplies::OwnSMS storeUpInfo(const QJsonObject &data);
    void didBind(const QVariantMap &result);
    void didRegistered();

    QString m_phoneInputHeaderText = QStringLiteral("你的手机号");
    QString m_agreementPrefixText = QStringLiteral("绑定手机账号表明你同意我们的");
    qint32 m_smsFlowType = 1;
    PhoneBindingFlow m_flow;
    PhoneCodeCountdown m_countdown;
    QString m_password;
    QString m_nickName;
    QString m_avatarImageId;
    QPointer<JVSDTextView> m_phoneTextView;
    QPointer<JVSDTextView> m_codeTextView;
    QPointer<JurvanActionCellView> m_getCodeCellView;
    QPointer<pf::View> m_promptView;
    QPointer<pf::Button> m_nextButton;
    QPointer<JVSDTextView> m_editingTextView;
    KeyboardFollower m_keyboard;
    QPointer<pf::TapGestureRecognizer> m_tap;
    QPointer<JurvanActionHeaderFooterView> m_smsActionHeaderView;
};
