/*
 * Builds the send-an-SMS screen and runs two flows on it. Checking starts in viewDidLoad() and
 * feeds itself: checkCode() asks, the reply either unlocks the next button or goes to
 * scheduleCheck(), and the timer asks again. Sending goes from a carrier row through
 * handleSendCellTap() to the device's composer, and its outcome does not touch the checking. After
 * the next button, the pushed step fills the stored fields and nextStepButtonTapped() sends them;
 * confirmed() then signs the user in and posts the notification. m_confirmed, m_visible and
 * m_checkDue decide whether another check may start.
 */
#include "ViewControllers/Registration/SMSRegisterViewController.h"

#include "Core/API/Accounts/MemberReplyCode.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "UICategories/JurvanSeparator.h"
#include "UICategories/UIFontItalicFont.h"
#include "UICommon/Headers/JurvanActionHeaderFooterView.h"
#include "UICommon/Labels/JurvanActionLabel.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Registration/AccountRefusalText.h"
#include "ViewControllers/Registration/AccountFormRows.h"
#include "ViewControllers/Registration/CarrierCellView.h"
#include "ViewControllers/Registration/CarrierItem.h"
#include "ViewControllers/Registration/CarrierTableCellsView.h"
#include "ViewControllers/Registration/ConfirmDetailViewController.h"

JV_REGISTER_VIEW_CONTROLLER(SMSRegisterViewController)

namespace {

// Border and background get the same colour, so no outline of the previous state stays visible
// when the button is switched between enabled and disabled.
void setButtonColor(pf::Button *button, const QColor &color)
{
    button->setBackgroundColor(color);
    button->setBorderColor(color);
}

} // namespace

SMSRegisterViewController::SMSRegisterViewController(const QString &phoneNumber, QObject *parent)
    : JurvanScrollViewController({}, parent), m_phoneNumber(phoneNumber), m_checkTimer(new pf::Timer(this))
{
    setTitle(QStringLiteral("发送短信注册"));
    setLeftNaviButtonType(JVNavigationBar::Back);
}

SMSRegisterViewController::~SMSRegisterViewController() = default;

void SMSRegisterViewController::addSpacer(qreal height)
{
    addCustomScrollSubview(AccountFormRows::spacer(scrollView()->bounds().width(), height, scrollView()->backgroundColor()));
}

// Rows are added from top to bottom, so the call order is the order on screen. It also creates the
// status row and the next button, which the two status setters dereference.
void SMSRegisterViewController::loadScrollSubviews()
{
    loadCarriersView();
    loadPromptHeader();
    loadSeparator();
    loadResultSection();
    loadNextButton();
    addSpacer(50);
}

void SMSRegisterViewController::loadCarriersView()
{
    const qreal width = scrollView()->bounds().width();
    auto *carriers = new CarrierTableCellsView(QRectF(15, 10, width - 30, 0));
    // The frame's height is 0 until the cells are set, as sizeThatFits() can only measure them
    // afterwards.
    carriers->setBackgroundColor(scrollView()->backgroundColor());
    carriers->setCells({CarrierCellView::chinaMobileCellWithDelegate(this), CarrierCellView::chinaUnicomCellWithDelegate(this),
                        CarrierCellView::chinaTelcomCellWithDelegate(this)});
    const QSizeF fitted = carriers->sizeThatFits(QSizeF(width - 30, 0));
    carriers->setFrame(QRectF(15, 10, fitted.width(), fitted.height()));
    // The 18 extra points are 10 above the cells, from their y offset, and 8 below: cells 120 high
    // give a container of 138.
    auto *container = new pf::View(QRectF(0, 0, width, fitted.height() + 18));
    container->setBackgroundColor(scrollView()->backgroundColor());
    container->addSubview(carriers);
    m_carriersView = carriers;
    addCustomScrollSubview(container);
}

void SMSRegisterViewController::loadPromptHeader()
{
    const qreal width = scrollView()->bounds().width();
    for (const QString &note : {QStringLiteral("本条短信不收取服务费用"), QStringLiteral("发送短信后，请回到本页面完成注册"),
                                QStringLiteral("若未根据对应的服务商发送短信，则无法验证成功")}) {
        auto *line = new JurvanHeaderFooterView(QRectF(0, 0, width, 0));
        line->textLabel()->setText(QStringLiteral("%1 %2").arg(QStringLiteral("·"), note));
        line->textLabel()->setTextColor(skinColor(SkinPalette::c));
        line->textLabel()->setFont(UIFontItalicFont::italic(pf::Font::boldSystem(12)));
        line->setTextInset(QMarginsF(15, 0, 15, 0));
        // Measured last, because text, font and insets all affect the height; the frame before
        // this has height 0.
        line->setFrame(QRectF(QPointF(), line->sizeThatFits(QSizeF(width, 0))));
        addCustomScrollSubview(line);
    }
}

void SMSRegisterViewController::loadSeparator()
{
    const qreal width = scrollView()->bounds().width();
    // The band is 18 above the line, 0.5 for the line itself and 18 below, which makes 36.5.
    pf::View *band = AccountFormRows::spacer(width, 36.5, scrollView()->backgroundColor());
    auto *line = new JurvanSeparator(QRectF(0, 18, width, 0.5), band);
    line->setBackgroundColor(QColor(220, 220, 220));
    addCustomScrollSubview(band);
}

void SMSRegisterViewController::loadResultSection()
{
    const qreal width = scrollView()->bounds().width();
    auto *title = new JurvanHeaderFooterView(QRectF(0, 0, width, 0));
    title->textLabel()->setText(QStringLiteral("短信验证结果"));
    title->textLabel()->setFont(pf::Font::system(15));
    title->setTextInset(QMarginsF(15, 0, 15, 0));
    title->setFrame(QRectF(QPointF(), title->sizeThatFits(QSizeF(width, 0))));
    addCustomScrollSubview(title);

    auto *status = new JurvanActionHeaderFooterView(QRectF(0, 0, width, 0));
    status->actionTextLabel()->setFont(pf::Font::system(15));
    // This text serves for measuring the row; viewDidLoad() replaces it with WaitingText through
    // setToUnbindedStatus().
    status->actionTextLabel()->setText(
        AttributedText(QStringLiteral("你还未绑定手机"), {{AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::c)}}));
    status->setTextInset(QMarginsF(15, 2, 15, 0));
    status->setFrame(QRectF(QPointF(), status->sizeThatFits(QSizeF(width, 0))));
    m_phoneHeaderView = status;
    addCustomScrollSubview(status);
}

void SMSRegisterViewController::loadNextButton()
{
    addSpacer(30);
    m_nextButton = buttonWithTitle(QStringLiteral("下一步"), Qt::white, this, [this](pf::Control *) { nextButtonTapped(); });
    addCustomScrollSubview(m_nextButton);
}

void SMSRegisterViewController::viewDidLoad()
{
    JurvanScrollViewController::viewDidLoad();
    // Has to come before setToUnbindedStatus(), which uses the status row and the button without a
    // null check.
    rearrangeScrollView();
    setToUnbindedStatus();
    // The first check goes out at once, before the screen is visible. If its reply comes before
    // viewDidAppear(), scheduleCheck() only marks a check as due.
    checkCode(WelmAppInfoManager::defaultManager().smsAuthCode());
    recordSMSFlowWithResult(0);
}

void SMSRegisterViewController::viewDidAppear(bool animated)
{
    JurvanScrollViewController::viewDidAppear(animated);
    m_visible = true;
    // Picks up a check that was held back while the screen was hidden and runs it without further
    // delay. Once the SMS is confirmed nothing is left to ask.
    if (m_checkDue && !m_confirmed) {
        m_checkDue = false;
        checkCode(WelmAppInfoManager::defaultManager().smsAuthCode());
    }
}

void SMSRegisterViewController::viewDidDisappear(bool animated)
{
    JurvanScrollViewController::viewDidDisappear(animated);
    m_visible = false;
    // A waiting timer is turned into a due check. A request already under way is left alone; if
    // its reply calls for another check, scheduleCheck() sees the hidden screen and marks it due.
    if (m_checkTimer->isActive()) {
        m_checkTimer->stop();
        m_checkDue = true;
    }
}

// Any non-zero result is passed on as true. This class sends 0 on loading and on the next button,
// and 1 when the user goes back or the popover ends.
void SMSRegisterViewController::recordSMSFlowWithResult(int result)
{
    JurvanSDLibrary::recordSMSFlow(m_smsFlowType, m_smsStateType, m_phoneNumber, result != 0);
}

// Ends the checking for good: with the timer stopped and m_checkDue cleared, a later
// viewDidAppear() starts nothing. The active operation may be a check or the final confirmation,
// as both are stored in the same place.
void SMSRegisterViewController::prepareToExit()
{
    m_checkTimer->stop();
    m_checkDue = false;
    if (const auto operation = activeOperation())
        operation->cancel();
}

// Sends one check and lets its reply decide what follows. The next check is planned only from a
// reply, so the loop waits for one request to end before it starts another.
void SMSRegisterViewController::checkCode(const QString &code)
{
    m_checking = true;
    QPointer<SMSRegisterViewController> screen(this);
    setActiveOperation(JurvanSDLibrary::checkMemberWithCode(
        code, [screen](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (!screen)
                return;
            screen->m_checking = false;
            // A cancelled check plans no successor, which is how prepareToExit() breaks the loop.
            // A reply arriving after confirmation is dropped, so it cannot restart the checking.
            if (AccountRefusalText::isCancelled(error) || screen->m_confirmed)
                return;
            if (!error && JurvanAPIUtil::isExecutionSucceedByCheckReturnResult(reply)) {
                // The number shown is the one the screen already holds; nothing is read from the
                // reply beyond its success.
                screen->setToBindedStatusWithPhoneNumber(screen->m_phoneNumber);
                return;
            }
            // A failed request and an answer of "not yet" take their delays from different
            // schedule calls, so only real failures follow the failure delays.
            screen->scheduleCheck(error ? screen->m_schedule.afterFailure() : screen->m_schedule.afterNotYet());
        }));
}

void SMSRegisterViewController::scheduleCheck(std::chrono::milliseconds delay)
{
    if (!m_visible) {
        m_checkDue = true;
        return;
    }
    // The code is read when the timer fires, not when it is started, so a code changed during the
    // delay is the one checked.
    m_checkTimer->start(delay, false, [this] { checkCode(WelmAppInfoManager::defaultManager().smsAuthCode()); });
}

// An empty number gives the waiting text in one colour; otherwise the fixed sentence is followed
// by the number in a colour of its own.
AttributedText SMSRegisterViewController::attributedTextWithPhoneNumber(const QString &phoneNumber)
{
    if (phoneNumber.isEmpty())
        return AttributedText(WaitingText, {{AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::c)}});
    AttributedText text(QStringLiteral("你已成功绑定手机号: "), {{AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::b)}});
    text.append(phoneNumber, {{AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::f)}});
    return text;
}

// Locks the next button and shows the waiting text. It does not start a check itself;
// viewDidLoad() does that right after.
void SMSRegisterViewController::setToUnbindedStatus()
{
    m_confirmed = false;
    m_phoneHeaderView->actionTextLabel()->setText(attributedTextWithPhoneNumber(QString()));
    m_phoneHeaderView->setNeedsLayout();
    m_nextButton->setEnabled(false);
    setButtonColor(m_nextButton, skinColor(SkinPalette::k));
}

void SMSRegisterViewController::setToBindedStatusWithPhoneNumber(const QString &phoneNumber)
{
    m_confirmed = true;
    // Both forms of a pending check are dropped, the running timer and the due mark, so neither
    // viewDidAppear() nor the timer asks again.
    m_checkTimer->stop();
    m_checkDue = false;
    m_phoneHeaderView->actionTextLabel()->setText(attributedTextWithPhoneNumber(phoneNumber));
    m_phoneHeaderView->setNeedsLayout();
    m_nextButton->setEnabled(true);
    setButtonColor(m_nextButton, skinColor(SkinPalette::d));
}

void SMSRegisterViewController::carrierCellButtonTapped(CarrierCellView *cell)
{
    // A cell without an item stores an empty number, so handleSendCellTap() stops with
    // MissingDataText and does not reuse the number of a carrier tapped earlier.
    WelmAppInfoManager::defaultManager().setSmsAuthNumber(cell->carrierItem() ? cell->carrierItem()->authNumber : QString());
    handleSendCellTap();
}

void SMSRegisterViewController::handleSendCellTap()
{
    const auto composer = pf::MessageComposer::current();
    // Tested first, so a device that cannot send texts gets this alert even when the code or
    // number is missing too.
    if (!composer->canSendText()) {
        JVSDUtilitiesAlerts::alertErrorMessage(NoSMSText);
        return;
    }
    const QString code = WelmAppInfoManager::defaultManager().smsAuthCode();
    const QString number = WelmAppInfoManager::defaultManager().smsAuthNumber();
    if (code.isEmpty() || number.isEmpty()) {
        JVSDUtilitiesToast::showToastInView(view(), MissingDataText, 2, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // Shown without a duration, unlike the other toasts on this view, so the composer's callback
    // has to replace or remove it.
    JVSDUtilitiesToast::showToastInView(view(), QStringLiteral("等待验证中…"), JVSDUtilitiesToast::kGravityCenter);
    JurvanTrace::beginLogSMSView();
    QPointer<SMSRegisterViewController> screen(this);
    composer->present({code, {number}}, [screen](pf::MessageComposeResult result) {
        // Comes before the screen check, so each beginLogSMSView() is matched when the callback
        // runs, even if the screen has gone.
        JurvanTrace::endLogSMSView();
        if (!screen) {
            JVSDUtilitiesToast::removeToastFromParentView();
            return;
        }
        screen->messageComposeViewControllerDidFinishWithResult(result);
    });
}

void SMSRegisterViewController::messageComposeViewControllerDidFinishWithResult(pf::MessageComposeResult result)
{
    // Every result other than Sent, a cancelled message included, reads as a failure. Sent does
    // not unlock the next button either; only a successful server check does.
    const QString text = result == pf::MessageComposeResult::Sent ? QStringLiteral("短信发送成功")
                                                                  : QStringLiteral("短信发送失败");
    JVSDUtilitiesToast::showToastInView(view(), text, 2, JVSDUtilitiesToast::kGravityCenter);
}

void SMSRegisterViewController::nextButtonTapped()
{
    // Set before recording, so this record and the later ones carry state 3.
    m_smsStateType = 3;
    recordSMSFlowWithResult(0);
    pushConfirmViewController();
}

void SMSRegisterViewController::pushConfirmViewController()
{
    auto *details = new ConfirmDetailViewController;
    details->setTitle(title());
    // Makes this screen receive the step's values through the setters and its buttons through the
    // two tapped methods. The screen must be on a navigation stack here, as the next line uses it
    // directly.
    details->setDelegate(this);
    navigationController()->pushViewController(details, true);
}

// While a step is pushed, its view covers this one, so toasts about the confirmation go to the top
// of the stack. Without a stack or a top controller the result is null.
pf::View *SMSRegisterViewController::topView() const
{
    pf::NavigationController *stack = navigationController();
    pf::ViewController *top = stack ? stack->topViewController() : nullptr;
    return top ? top->view() : nullptr;
}

// Sends what the step stored in the fields together with the current SMS code. The waiting toast
// is removed for every reply, but a cancelled one or one for a destroyed screen goes no further.
void SMSRegisterViewController::nextStepButtonTapped(QObject *)
{
    JVSDUtilitiesToast::showToastInView(topView(), confirmingText(), JVSDUtilitiesToast::kGravityCenter);
    QPointer<SMSRegisterViewController> screen(this);
    setActiveOperation(JurvanSDLibrary::memberConfirmWithNickName(
        m_nickName, m_password, WelmAppInfoManager::defaultManager().smsAuthCode(), m_avatarImageId,
        [screen](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            JVSDUtilitiesToast::removeToastFromParentView();
            if (screen && !AccountRefusalText::isCancelled(error))
                screen->confirmed(reply, error);
        }));
}

void SMSRegisterViewController::confirmed(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    const QJsonValue userData = reply[QStringLiteral("user")];
    // A missing, non-object or empty "user" leaves user null, so a reply with "user": {} and a
    // valid token is still treated as a failure.
    const auto user = userData.isObject() && !userData.toObject().isEmpty() ? JurvanUser::fromDictionary(userData) : nullptr;
    const QString token = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("token")]);
    const bool refused = MemberReplyCode::refuses(reply);
    if (error || refused || !user || token.isEmpty()) {
        // A failed request has no useful reply, so it gets the general text; otherwise the text is
        // looked up from the reply, with the general one as fallback.
        JVSDUtilitiesToast::showToastInView(topView(), error ? failureText() : AccountRefusalText::fromReply(reply, failureText()),
                                            2, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // The user is set before the notification goes out, so its observers already find the new
    // member signed in.
    JurvanSDLibrary::setUser(user, token);
    prepareToExit();
    popToPreviousViewController();
}

// Despite its name it pops nothing: it posts the notification with this screen as the object and
// leaves the navigation to the observers.
void SMSRegisterViewController::popToPreviousViewController()
{
    pf::NotificationCenter::defaultCenter().post(SMSRegisterViewControllerDidRegisteredNotification,
                                                 QVariant::fromValue<QObject *>(this));
}

// Handles the back button of the pushed step. It returns to this screen, so checking and
// confirmation state are kept and prepareToExit() is not called.
void SMSRegisterViewController::navigationBackButtonTapped(QObject *)
{
    recordSMSFlowWithResult(1);
    if (pf::NavigationController *stack = navigationController())
        stack->popToViewController(this, true);
}

// Leaves the screen itself, so the timer and the active request are stopped before the pop.
void SMSRegisterViewController::navigationLeftButtonTapped()
{
    prepareToExit();
    recordSMSFlowWithResult(1);
    if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
}

void SMSRegisterViewController::viewDidEndPopover()
{
    JurvanScrollViewController::viewDidEndPopover();
    // Closing the popover bypasses the left button, so the same clean-up and record are repeated
    // here.
    prepareToExit();
    recordSMSFlowWithResult(1);
}
