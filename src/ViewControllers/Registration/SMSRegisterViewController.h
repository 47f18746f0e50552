/*
 * Declares a screen that is also the delegate of its carrier rows and of the step it pushes. The
 * step writes phone number, nickname, password and avatar through the delegate setters, and the
 * confirmation later reads those fields, so the screen must outlive the step. A subclass changes
 * the pushed step and the two texts through the protected virtuals, while the checking stays
 * private and common to both uses.
 */
#pragma once

#include "Platform/Device/MessageComposer.h"
#include "Platform/Foundation/Error.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"
#include "ViewControllers/Registration/CarrierCellViewDelegate.h"
#include "ViewControllers/Registration/JurvanRegistrationStepConfirmDetailViewDelegate.h"
#include "ViewControllers/Registration/MemberCheckSchedule.h"

#include <QJsonValue>
#include <QPointer>

#include <chrono>
#include <optional>
#include "Platform/UI/Controls/Button.h"
#include "UICommon/Headers/JurvanActionHeaderFooterView.h"
#include "ViewControllers/Registration/CarrierTableCellsView.h"

class CarrierTableCellsView;
class JurvanActionHeaderFooterView;

namespace pf {
class Button;
class Timer;
} // namespace pf

// Registration the other way round: the user sends the SMS text to the carrier's receiving number
// (the three carrier rows open the device's composer filled in), and the screen asks the server
// ("member/check") until it has seen that SMS, at most every 3 s (backing off to 30 s after
// failed requests), only while the screen shows and exists. Then "下一步" leads to the details
// step and "member/confirm" signs the new user in; SMSRegisterViewControllerDidRegisteredNotification
// tells the phone screen below. The screen never pops itself after success.
class SMSRegisterViewController : public JurvanScrollViewController,
                                  public JurvanRegistrationStepConfirmDetailViewDelegate,
                                  public CarrierCellViewDelegate
{
    Q_OBJECT

public:
    // Posted after the user has been set, with the screen as a QObject* in the notification's
    // object, so an observer can tell which screen finished.
    static inline const QString SMSRegisterViewControllerDidRegisteredNotification =
        QStringLiteral("SMSRegisterViewControllerDidRegisteredNotification");
    static inline const QString NoSMSText = QStringLiteral("设备没有短信功能");
    static inline const QString MissingDataText = QStringLiteral("数据错误不能发送短信");
    // Stands in the status row as long as no number is given to attributedTextWithPhoneNumber().
    static inline const QString WaitingText = QStringLiteral("若已发送短信，请耐心等待验证结果");

    explicit SMSRegisterViewController(const QString &phoneNumber = {}, QObject *parent = nullptr);
    ~SMSRegisterViewController() override;

    // Sent with every flow record; starts at 2 and becomes 3 when the next button is tapped.
    qint32 smsStateType() const { return m_smsStateType; }
    void setSmsStateType(qint32 state) { m_smsStateType = state; }
    qint32 smsFlowType() const { return m_smsFlowType; }
    void setSmsFlowType(qint32 flow) { m_smsFlowType = flow; }
    JurvanActionHeaderFooterView *phoneHeaderView() const { return m_phoneHeaderView; }
    pf::Button *nextButton() const { return m_nextButton; }
    CarrierTableCellsView *carriersView() const { return m_carriersView; }
    // True from the first successful check until setToUnbindedStatus() is called again.
    bool isConfirmed() const { return m_confirmed; }

    // Starts a request at once, without looking at m_visible or at a timer already running.
    void checkCode(const QString &code);
    void recordSMSFlowWithResult(int result);
    // Call it before leaving the screen; it cancels the active request as well as the planned
    // check.
    void prepareToExit();
    static AttributedText attributedTextWithPhoneNumber(const QString &phoneNumber);
    // This and its counterpart below need the subviews to exist, so they must not be called before
    // the scroll content is loaded.
    void setToUnbindedStatus();
    void setToBindedStatusWithPhoneNumber(const QString &phoneNumber);
    void handleSendCellTap();
    void messageComposeViewControllerDidFinishWithResult(pf::MessageComposeResult result);
    void nextButtonTapped();
    void navigationLeftButtonTapped() override;
    void viewDidEndPopover() override;

    // CarrierCellViewDelegate
    void carrierCellButtonTapped(CarrierCellView *cell) override;
    // JurvanRegistrationStepConfirmDetailViewDelegate
    void navigationBackButtonTapped(QObject *sender) override;
    // Called for the button of the pushed step, not for this screen's own next button, which is
    // nextButtonTapped().
    void nextStepButtonTapped(QObject *sender) override;
    QString phoneNumber() const override { return m_phoneNumber; }
    void setPhoneNumber(const QString &phoneNumber) override { m_phoneNumber = phoneNumber; }
    QString password() const override { return m_password; }
    void setPassword(const QString &password) override { m_password = password; }
    QString avatarImageId() const override { return m_avatarImageId; }
    void setAvatarImageId(const QString &avatarImageId) override { m_avatarImageId = avatarImageId; }
    QString nickName() const override { return m_nickName; }
    void setNickName(const QString &nickName) override { m_nickName = nickName; }

protected:
    // Left empty so that the screen has no right-hand navigation button.
    void loadNavigationRightButton() override {}
    void loadScrollSubviews() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // What differs between registering and binding.
    virtual void pushConfirmViewController();
    // Shown while the confirmation request is running.
    virtual QString confirmingText() const { return QStringLiteral("注册中…"); }
    // Used when the request fails, and as the fallback when a refusal has no text of its own.
    virtual QString failureText() const { return QStringLiteral("对不起，注册失败，请重新来过"); }
    void popToPreviousViewController();

private:
    void loadCarriersView();
    void loadPromptHeader();
    void loadSeparator();
    void loadResultSection();
    void loadNextButton();
    void addSpacer(qreal height);
    void scheduleCheck(std::chrono::milliseconds delay);
    void confirmed(const QJsonValue &reply, const std::optional<pf::Error> &error);
    pf::View *topView() const;

    qint32 m_smsStateType = 2;
    qint32 m_smsFlowType = 0;
    // Comes from the constructor or the setter; it is shown after confirmation and sent with the
    // flow records.
    QString m_phoneNumber;
    QString m_nickName;
    QString m_avatarImageId;
    QString m_password;
    // The views are held through QPointer, so these become null if a view is deleted along with
    // its parent.
    QPointer<JurvanActionHeaderFooterView> m_phoneHeaderView;
    QPointer<pf::Button> m_nextButton;
    QPointer<CarrierTableCellsView> m_carriersView;
    // One timer serves all delayed checks; whether it is active also tells viewDidDisappear() that
    // a check was waiting.
    pf::Timer *m_checkTimer;
    MemberCheckSchedule m_schedule;
    bool m_confirmed = false;
    bool m_checking = false;
    // False until the first viewDidAppear(), so a reply arriving before that cannot start the
    // timer.
    bool m_visible = false;
    // A check is owed but was held back because the screen was hidden. It is cleared when the
    // check is made up, on confirmation and on exit.
    bool m_checkDue = false;
};
