/*
 * Runs the phone form from number to bound account, each server call leading to the next step
 * through a guarded callback. A tap on the code row sends the request and, once accepted, starts
 * the countdown; the next button verifies the code and pushes the password step, which reports
 * back through the delegate methods and triggers the bind call. The number, code and trace step
 * are shared through m_flow, so it has to be updated before a trace is recorded or a request reads
 * from it. Variants hook in through the virtual reply handlers and row builders.
 */
#include "ViewControllers/Registration/PhoneBindingViewController.h"

#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/Window.h"
#include "UICommon/Cells/JurvanActionCellView.h"
#include "UICommon/Headers/JurvanActionHeaderFooterView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Toasts/JurvanToastScoreRules.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Registration/AccountFormRows.h"
#include "ViewControllers/Registration/AccountRefusalText.h"
#include "ViewControllers/Registration/PhoneBindingReplies.h"
#include "ViewControllers/Registration/ConfirmPasswordViewController.h"
#include "ViewControllers/Registration/PhoneNumberStorage.h"
#include "ViewControllers/Registration/SMSBindingViewController.h"

JV_REGISTER_VIEW_CONTROLLER(PhoneBindingViewController)

namespace {

// A view made for the form but kept out of it until needed belongs to the screen meanwhile.
void deleteIfOutside(pf::View *view)
{
    // A view that has a superview is left to it; deleting it here as well would risk destroying it
    // twice.
    if (view && !view->superview())
        delete view;
}

} // namespace

PhoneBindingViewController::PhoneBindingViewController(QObject *parent) : JurvanScrollViewController({}, parent)
{
    setTitle(QStringLiteral("绑定手机号"));
    setLeftNaviButtonType(JVNavigationBar::Back);
    m_keyboard.setInsetView([this] { return scrollView(); });
    m_keyboard.setEditedRect(
        [this]() -> std::optional<QRectF> {
            // Without a focused field there is no rectangle to bring into view, so none is
            // reported.
            if (!m_editingTextView || !m_editingTextView->isFirstResponder())
                return std::nullopt;
            return m_editingTextView->frame();
        },
        KeyboardFollower::Landing::Centre);
    m_keyboard.setFollowsHidesWhile([this] { return !m_editingTextView.isNull(); });
}

PhoneBindingViewController::~PhoneBindingViewController()
{
    // Both views are created with the form but enter it only on demand, so at this point either
    // may be in or out of it.
    deleteIfOutside(m_promptView);
    deleteIfOutside(m_smsActionHeaderView);
}

QString PhoneBindingViewController::currentPhoneText() const
{
    return m_phoneTextView ? m_phoneTextView->text() : QString();
}

QString PhoneBindingViewController::phoneNumber() const
{
    // The stored number wins over the field. Before a code is requested the field's text is
    // returned; afterwards, edits to the field do not show here until the next request or
    // verification stores them.
    return m_flow.phoneNumber().isEmpty() ? currentPhoneText() : m_flow.phoneNumber();
}

bool PhoneBindingViewController::isValidPhoneNumber(const QString &phoneNumber)
{
    return JVSDUtilities::isValidateCellNumber(phoneNumber);
}

void PhoneBindingViewController::addSpacer(qreal height)
{
    addCustomScrollSubview(AccountFormRows::spacer(scrollView()->bounds().width(), height, scrollView()->backgroundColor()));
}

void PhoneBindingViewController::addTitleHeader(const QString &title)
{
    addCustomScrollSubview(AccountFormRows::titleHeader(scrollView()->bounds().width(), title));
}

void PhoneBindingViewController::loadScrollSubviews()
{
    // The order of these calls is the order of the rows from top to bottom. The notice and the
    // own-SMS link are only prepared here; setPromptToShown and setSmsActionHeaderHidden insert
    // them later.
    loadAgreementView();
    loadWarningView();
    loadPhoneInputHeader();
    loadPhoneInputTextView();
    addSpacer(15);
    loadGetCodeCellView();
    loadPromptView();
    addSpacer(14);
    loadCodeInputHeader();
    loadCodeInputTextView();
    loadNextButton();
    loadNewSMSAuthView();
}

void PhoneBindingViewController::loadAgreementView()
{
    QPointer<PhoneBindingViewController> screen(this);
    addCustomScrollSubview(PhoneBindingRows::agreement(scrollView()->bounds().width(), m_agreementPrefixText, [screen] {
        if (screen)
            screen->agreementLabelTapped();
    }));
}

void PhoneBindingViewController::loadWarningView()
{
    addCustomScrollSubview(PhoneBindingRows::warning(scrollView()->bounds().width()));
}

void PhoneBindingViewController::loadPhoneInputHeader()
{
    addTitleHeader(m_phoneInputHeaderText);
}

void PhoneBindingViewController::loadPhoneInputTextView()
{
    m_phoneTextView = AccountFormRows::textView(scrollView()->bounds().width(), QStringLiteral("请输入手机号"), this);
    m_phoneTextView->setKeyboardType(pf::KeyboardType::NumberPad);
    addCustomScrollSubview(m_phoneTextView);
}

void PhoneBindingViewController::loadGetCodeCellView()
{
    m_getCodeCellView = PhoneBindingRows::getCodeRow(scrollView()->bounds().width(), [this] { handleGetCodeCellTap(); });
    addCustomScrollSubview(m_getCodeCellView);
}

void PhoneBindingViewController::loadPromptView()
{
    // Not added to the form, so the notice takes no space until the countdown's first text is
    // shown.
    m_promptView = PhoneBindingRows::prompt(scrollView()->bounds().width(), scrollView()->backgroundColor());
}

void PhoneBindingViewController::loadCodeInputHeader()
{
    addTitleHeader(QStringLiteral("验证码"));
}

void PhoneBindingViewController::loadCodeInputTextView()
{
    m_codeTextView = AccountFormRows::textView(scrollView()->bounds().width(), QString(), this);
    m_codeTextView->setKeyboardType(pf::KeyboardType::NumberPad);
    addCustomScrollSubview(m_codeTextView);
}

void PhoneBindingViewController::loadNextButton()
{
    addSpacer(30);
    m_nextButton = buttonWithTitle(QStringLiteral("下一步"), Qt::white, this, [this](pf::Control *) { nextButtonTapped(); });
    addCustomScrollSubview(m_nextButton);
    // Comes after the button is created, since the helper uses m_nextButton unchecked. The button
    // stays disabled until jurvanTextViewDidChange sees text in the code field.
    setNextButtonToDisable();
}

void PhoneBindingViewController::loadNewSMSAuthView()
{
    QPointer<PhoneBindingViewController> screen(this);
    // Kept outside the form until an accepted reply offers the own-SMS route.
    m_smsActionHeaderView =
        PhoneBindingRows::ownSMSLink(scrollView()->bounds().width(), scrollView()->backgroundColor(), [screen] {
            if (screen)
                screen->smsActionTapped();
        });
}

void PhoneBindingViewController::viewDidLoad()
{
    JurvanScrollViewController::viewDidLoad();
    m_tap = new pf::TapGestureRecognizer;
    m_tap->addAction([this](pf::GestureRecognizer *) { endEditing(); });
    // The recognizer is on only while a field is being edited, when a tap on the form ends the
    // editing.
    m_tap->setEnabled(false);
    scrollView()->addGestureRecognizer(m_tap);
    rearrangeScrollView();
    setGetCodeTextToDefault();
    setPromptToHidden();
    // Recorded before the remembered number is filled in; phoneNumber() falls back to the field,
    // so the other order would report that number as if it had been entered.
    recordSMSFlowWithPhoneNumber(phoneNumber(), 0);
    // className() comes from the object's actual class, so a variant with its own Q_OBJECT
    // remembers its number under its own key. handleGetCodeCellTap saves under the same key.
    updatePhoneNumber(PhoneNumberStorage::fetchPhoneNumber(QString::fromLatin1(metaObject()->className())));
}

void PhoneBindingViewController::viewWillAppear(bool animated)
{
    JurvanScrollViewController::viewWillAppear(animated);
    // Following the keyboard is limited to the time the screen is showing; otherwise it would also
    // react to the keyboard of a step pushed over it.
    m_keyboard.start();
}

void PhoneBindingViewController::viewWillDisappear(bool animated)
{
    JurvanScrollViewController::viewWillDisappear(animated);
    m_keyboard.stop();
}

void PhoneBindingViewController::updatePhoneNumber(const QString &phoneNumber)
{
    // An empty number is ignored, so having nothing remembered does not wipe the field.
    if (m_phoneTextView && !phoneNumber.isEmpty())
        m_phoneTextView->setText(phoneNumber);
}

void PhoneBindingViewController::recordSMSFlowWithPhoneNumber(const QString &phoneNumber, int result)
{
    // The result is reduced to a flag: the exits of this class pass 1, which becomes true, and its
    // other steps pass 0. The step itself is read from m_flow at this moment.
    JurvanSDLibrary::recordSMSFlow(m_smsFlowType, m_flow.traceStep(), phoneNumber, result != 0);
}

pf::View *PhoneBindingViewController::topView() const
{
    // During the bind call the password step covers this screen, so a toast on this screen's own
    // view would be hidden. Outside a navigation stack the own view is used, and it may be null if
    // not loaded.
    pf::NavigationController *stack = navigationController();
    pf::ViewController *top = stack ? stack->topViewController() : nullptr;
    return top ? top->view() : viewIfLoaded();
}

void PhoneBindingViewController::showToast(const QString &text, pf::View *over) const
{
    JVSDUtilitiesToast::showToastInView(over ? over : viewIfLoaded(), text, 2, JVSDUtilitiesToast::kGravityCenter);
}

void PhoneBindingViewController::handleGetCodeCellTap()
{
    // Reads the field directly, because phoneNumber() would return the number of an earlier
    // request even after the user typed a different one.
    const QString phone = currentPhoneText();
    if (!isValidPhoneNumber(phone)) {
        JVSDUtilitiesAlerts::alertErrorMessage(InvalidPhoneText);
        return;
    }
    // The flow is told first, since the trace record below takes its step from it.
    m_flow.codeRequested(phone);
    recordSMSFlowWithPhoneNumber(phone, 0);
    PhoneNumberStorage::syncPhoneNumberIfNeeded(QString::fromLatin1(metaObject()->className()), phone);
    JVSDUtilitiesToast::showToastInView(view(), QStringLiteral("发送中…"), JVSDUtilitiesToast::kGravityCenter);
    QPointer<PhoneBindingViewController> screen(this);
    setActiveOperation(JurvanSDLibrary::executeSendRegisterSmsWithType(
        JurvanSDLibrarySMSTypeBinding, phone, shouldForceSendSMS(),
        [screen](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            // The toast is removed before the guards, so a late or cancelled reply does not leave
            // it on screen. The reply is handled only if the screen still exists and the request
            // was not cancelled.
            JVSDUtilitiesToast::removeToastFromParentView();
            if (screen && !AccountRefusalText::isCancelled(error))
                screen->didSendSMSWithData(reply, error);
        }));
}

void PhoneBindingViewController::didSendSMSWithData(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    // toObject() yields an empty object for a reply that is no object, so the handlers can look up
    // keys without checking the type first.
    if (PhoneBindingReplies::isAccepted(reply, error))
        didSendSMSSucceedWithData(reply.toObject());
    else
        didSendSMSFailedWithData(reply.toObject(), error);
}

PhoneBindingReplies::OwnSMS PhoneBindingViewController::storeUpInfo(const QJsonObject &data)
{
    const PhoneBindingReplies::OwnSMS sms = PhoneBindingReplies::ownSMSOfReply(data);
    WelmAppInfoManager &info = WelmAppInfoManager::defaultManager();
    // All five values are written even when the reply offers nothing, so an earlier offer does not
    // linger for the SMS screens.
    info.setSmsAuthCode(sms.text);
    info.setSmsAuthNumber(sms.number);
    info.setSmsAuthNumberMobile(sms.mobileNumber);
    info.setSmsAuthNumberUnicom(sms.unicomNumber);
    info.setSmsAuthNumberTelcom(sms.telcomNumber);
    return sms;
}

void PhoneBindingViewController::didSendSMSSucceedWithData(const QJsonObject &data)
{
    startCountdownTimer();
    endEditing();
    // The offer is judged afresh with each accepted request, so the link can appear after one and
    // vanish after the next.
    setSmsActionHeaderHidden(!storeUpInfo(data).isOffered());
}

void PhoneBindingViewController::didSendSMSFailedWithData(const QJsonObject &data, const std::optional<pf::Error> &error)
{
    showToast(PhoneBindingReplies::sendRefusal(data, error));
}

void PhoneBindingViewController::setSmsActionHeaderHidden(bool hidden)
{
    if (!m_smsActionHeaderView)
        return;
    // Compares the wanted state with the actual one, so two offers in a row do not insert the link
    // twice. Once removed, the link is kept for reuse and the destructor takes care of it.
    const bool inForm = scrollSubviews().contains(m_smsActionHeaderView.data());
    if (hidden && inForm)
        removeCustomScrollSubview(m_smsActionHeaderView);
    else if (!hidden && !inForm)
        addCustomScrollSubview(m_smsActionHeaderView);
    rearrangeScrollView();
}

void PhoneBindingViewController::startCountdownTimer()
{
    // The first callback refreshes the remaining time and keeps the notice in place; the second,
    // at the end, makes the row accept taps again and takes the notice out.
    m_countdown.start([this](double remain) { setGetCodeTextWithTimeInterval(remain); },
                      [this] {
                          setGetCodeTextToDefault();
                          setPromptToHidden();
                      });
}

void PhoneBindingViewController::stopCountdownTimer()
{
    m_countdown.stop();
}

void PhoneBindingViewController::setGetCodeTextWithTimeInterval(double seconds)
{
    if (!m_getCodeCellView)
        return;
    PhoneBindingRows::showCountdown(m_getCodeCellView, PhoneCodeCountdown::sentText(seconds));
    // Called with each new countdown text; after the first insertion it merely renews the notice's
    // position and visibility.
    setPromptToShown();
}

void PhoneBindingViewController::setGetCodeTextToDefault()
{
    if (m_getCodeCellView)
        PhoneBindingRows::showGetCode(m_getCodeCellView);
}

void PhoneBindingViewController::setPromptToShown()
{
    if (!m_promptView || !m_getCodeCellView)
        return;
    const QRectF row = m_getCodeCellView->frame();
    const QRectF notice = m_promptView->frame();
    // QRectF::bottom() is y plus height, so a code row at y 200 with height 44 puts the notice at
    // y 244, with no gap.
    m_promptView->setFrame(QRectF(notice.x(), row.bottom(), notice.width(), notice.height()));
    m_promptView->setHidden(false);
    const QList<pf::View *> rows = scrollSubviews();
    if (!rows.contains(m_getCodeCellView.data()) || rows.contains(m_promptView.data()))
        return;
    // With the code row at index 5 the notice goes in at 6, and the rows behind it move down one
    // index. The layout is then redone from the code row's bottom edge so that they make room.
    insertScrollSubview(m_promptView, int(rows.indexOf(m_getCodeCellView.data())) + 1);
    rearrangeAfterSubview(m_getCodeCellView, QPointF(0, row.bottom()));
}

void PhoneBindingViewController::setPromptToHidden()
{
    if (!m_promptView || !m_getCodeCellView)
        return;
    m_promptView->setHidden(true);
    // If the notice is not in the form, as on the call from viewDidLoad, there is no gap to close
    // and the layout is left alone.
    if (!scrollSubviews().contains(m_promptView.data()))
        return;
    removeCustomScrollSubview(m_promptView);
    rearrangeAfterSubview(m_getCodeCellView, QPointF(0, m_getCodeCellView->frame().bottom()));
}

void PhoneBindingViewController::setNextButtonToEnable()
{
    m_nextButton->setEnabled(true);
    m_nextButton->setBackgroundColor(skinColor(SkinPalette::d));
    m_nextButton->setBorderColor(skinColor(SkinPalette::d));
}

void PhoneBindingViewController::setNextButtonToDisable()
{
    m_nextButton->setEnabled(false);
    m_nextButton->setBackgroundColor(skinColor(SkinPalette::k));
    m_nextButton->setBorderColor(skinColor(SkinPalette::k));
}

void PhoneBindingViewController::nextButtonTapped()
{
    const QString code = m_codeTextView ? m_codeTextView->text() : QString();
    // Stores the number now in the field, which the request reads back from m_flow. Verification
    // therefore uses the current text even if it was edited after the code was requested.
    m_flow.verificationStarted(currentPhoneText());
    JVSDUtilitiesToast::showToastInView(view(), QStringLiteral("验证中…"), JVSDUtilitiesToast::kGravityCenter);
    QPointer<PhoneBindingViewController> screen(this);
    // The code is captured by value, so the one recorded on success is the one that was sent,
    // whatever the field holds by then.
    setActiveOperation(JurvanSDLibrary::executeVerifyAuthCode(
        code, m_flow.phoneNumber(), [screen, code](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            JVSDUtilitiesToast::removeToastFromParentView();
            if (screen && !AccountRefusalText::isCancelled(error))
                screen->didVerifyAuthCodeWithData(reply, error, code);
        }));
}

void PhoneBindingViewController::didVerifyAuthCodeWithData(const QJsonValue &reply, const std::optional<pf::Error> &error,
                                                           const QString &code)
{
    if (!PhoneBindingReplies::isAccepted(reply, error)) {
        showToast(PhoneBindingReplies::verifyRefusal(reply));
        return;
    }
    // Name and picture are taken over before the next screen is pushed, because that screen can
    // ask for them through this delegate. Without a current user the earlier values stay.
    if (const auto user = JurvanSDLibrary::getCurrentUser()) {
        m_nickName = user->userName;
        m_avatarImageId = user->userAvatar;
    }
    // The bind call later takes its code from m_flow, so it must be stored before the success
    // handler moves on.
    m_flow.codeVerified(code);
    didVerifyAuthCodeSucceedWithData(reply.toObject());
    recordSMSFlowWithPhoneNumber(phoneNumber(), 0);
}

void PhoneBindingViewController::didVerifyAuthCodeSucceedWithData(const QJsonObject &)
{
    pushConfirmViewController();
}

void PhoneBindingViewController::pushConfirmViewController()
{
    auto *passwordStep = new ConfirmPasswordViewController;
    passwordStep->setTitle(title());
    // As delegate, this screen holds the password and nickname entered there and receives its back
    // and confirm buttons, so it has to stay in the stack beneath it.
    passwordStep->setDelegate(this);
    navigationController()->pushViewController(passwordStep, true);
}

void PhoneBindingViewController::nextStepButtonTapped(QObject *)
{
    // Shown over the top view, as the password step is in front when its confirm button arrives
    // here.
    JVSDUtilitiesToast::showToastInView(topView(), QStringLiteral("绑定中…"), JVSDUtilitiesToast::kGravityCenter);
    QPointer<PhoneBindingViewController> screen(this);
    setActiveOperation(JurvanSDLibrary::executeBindingWithPhoneNumber(
        phoneNumber(), m_password, m_flow.authCode(), m_nickName, [screen](const QVariantMap &result) {
            JVSDUtilitiesToast::removeToastFromParentView();
            if (screen && !AccountRefusalText::isCancelled(result.value(JurvanSDLibrary::ErrorKey)))
                screen->didBind(result);
        }));
}

void PhoneBindingViewController::didBind(const QVariantMap &result)
{
    if (result.contains(JurvanSDLibrary::ErrorKey)) {
        showToast(PhoneBindingReplies::bindRefusal(result.value(JurvanSDLibrary::ErrorKey)), topView());
        return;
    }
    const auto rule = JurvanScoreRule::scoreRuleWithType(JurvanScoreRuleTypePhone);
    // Three outcomes: an error shows its refusal and leaves the user on the step; no rule, or one
    // that need not be shown, gives the plain confirmation and finishes at once; otherwise the
    // points toast comes first and its callback finishes.
    if (!rule || !rule->shouldShowToast()) {
        // Over the window: the form goes when its opener hears of the binding.
        pf::View *window = JurvanAppDelegateServices::current()->window();
        showToast(BoundText, window ? window : topView());
        popToPreviousViewController();
        return;
    }
    rule->setHasShownToast();
    QPointer<PhoneBindingViewController> screen(this);
    JurvanToastScoreRules::showAlertedToastWithTitle(rule->message, rule->score, 2, [screen] {
        if (screen)
            screen->popToPreviousViewController();
    });
}

void PhoneBindingViewController::popToPreviousViewController()
{
    recordSMSFlowWithPhoneNumber(phoneNumber(), 0);
    // Only announces the binding and does not pop. If the current user is absent or still
    // anonymous, the user's data is then requested again.
    pf::NotificationCenter::defaultCenter().post(PhoneBindingViewControllerDidBindNotification);
    const auto user = JurvanSDLibrary::getCurrentUser();
    if (!user || user->isAnoymous)
        JurvanSDLibrary::getUserMeWithCompletionBlock({});
}

void PhoneBindingViewController::smsActionTapped()
{
    m_flow.ownSMSChosen();
    recordSMSFlowWithPhoneNumber(phoneNumber(), 0);
    const auto user = JurvanSDLibrary::getCurrentUser();
    // Someone without an account, or with an anonymous one, is sent to registration; a signed-in
    // user is sent to binding. Both get the title, trace step and flow type, so their records
    // continue this flow.
    SMSRegisterViewController *sms = !user || user->isAnoymous ? new SMSRegisterViewController(phoneNumber())
                                                                : new SMSBindingViewController(phoneNumber());
    sms->setTitle(title());
    sms->setSmsStateType(m_flow.traceStep());
    sms->setSmsFlowType(m_smsFlowType);
    navigationController()->pushViewController(sms, true);
    auto &center = pf::NotificationCenter::defaultCenter();
    // Any earlier registration is dropped first, so opening the link twice still leaves one
    // observer and didRegistered runs once per notification.
    center.removeObserver(this, SMSRegisterViewController::SMSRegisterViewControllerDidRegisteredNotification);
    center.addObserver(this, SMSRegisterViewController::SMSRegisterViewControllerDidRegisteredNotification,
                       [this](const pf::Notification &) { didRegistered(); });
}

void PhoneBindingViewController::didRegistered()
{
    // The observer is removed before finishing, so a repeated notification cannot complete the
    // flow a second time.
    pf::NotificationCenter::defaultCenter().removeObserver(
        this, SMSRegisterViewController::SMSRegisterViewControllerDidRegisteredNotification);
    m_flow.registeredByOwnSMS();
    popToPreviousViewController();
}

void PhoneBindingViewController::navigationBackButtonTapped(QObject *)
{
    recordSMSFlowWithPhoneNumber(phoneNumber(), 1);
    // Returns from the password step to this form, whereas goBack leaves the form itself.
    if (pf::NavigationController *stack = navigationController())
        stack->popToViewController(this, true);
}

void PhoneBindingViewController::goBack()
{
    // Cancelled first: the callbacks drop cancelled replies, so no error toast follows the user
    // out.
    if (const auto operation = activeOperation())
        operation->cancel();
    recordSMSFlowWithPhoneNumber(phoneNumber(), 1);
    if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
}

void PhoneBindingViewController::navigationLeftButtonTapped()
{
    goBack();
}

void PhoneBindingViewController::viewDidEndPopover()
{
    JurvanScrollViewController::viewDidEndPopover();
    recordSMSFlowWithPhoneNumber(phoneNumber(), 1);
}

void PhoneBindingViewController::endEditing()
{
    if (m_editingTextView)
        m_editingTextView->resignFirstResponder();
    // Cleared even if no field was focused, which leaves the tap recognizer off whichever way
    // editing ended.
    m_editingTextView = nullptr;
    if (m_tap)
        m_tap->setEnabled(false);
}

bool PhoneBindingViewController::jurvanTextViewShouldBeginEditing(JVSDTextView *textView)
{
    m_editingTextView = textView;
    if (m_tap)
        m_tap->setEnabled(true);
    return true;
}

void PhoneBindingViewController::jurvanTextViewDidReturn(JVSDTextView *textView)
{
    textView->resignFirstResponder();
    m_editingTextView = nullptr;
    if (m_tap)
        m_tap->setEnabled(false);
}

void PhoneBindingViewController::jurvantextViewDidEndEditing(JVSDTextView *textView)
{
    // When focus moves from the phone field to the code field, the code field may already be
    // recorded as the edited one by the time the phone field reports its end. Without this check
    // that late report would clear the new field and switch the tap off.
    if (textView != m_editingTextView)
        return;
    m_editingTextView = nullptr;
    if (m_tap)
        m_tap->setEnabled(false);
}

void PhoneBindingViewController::jurvanTextViewDidChange(JVSDTextView *textView)
{
    // Typing in the phone field does not affect the button; one character in the code field
    // enables it and clearing the field disables it.
    if (textView != m_codeTextView || !m_nextButton)
        return;
    if (textView->hasText())
        setNextButtonToEnable();
    else
        setNextButtonToDisable();
}

void PhoneBindingViewController::jurvanTextViewWillMoveTo(JVSDTextView *textView, const QRectF &frame, double)
{
    // The text view still has its old height here. Growing from 40 to 58 scrolls the form by 18,
    // so the lower edge keeps its place on screen; shrinking gives a negative value and scrolls
    // back.
    const qreal growth = frame.height() - textView->frame().height();
    const QPointF offset = scrollView()->contentOffset();
    scrollView()->setContentOffset(QPointF(offset.x(), offset.y() + growth));
}

void PhoneBindingViewController::jurvanTextViewDidMoveTo(JVSDTextView *, const QRectF &, double)
{
    // The rows below are moved only after the text view has its new size, since the layout depends
    // on it.
    rearrangeScrollView();
}

