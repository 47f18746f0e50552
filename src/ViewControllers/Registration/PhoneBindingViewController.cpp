#include "ViewControllers/Registration/PhoneBindingViewController.h"

#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/Window.h"
#include "UICategories/UIFontItalicFont.h"
#include "UICommon/Cells/JurvanActionCellView.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/Headers/JurvanActionHeaderFooterView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Labels/JurvanActionLabel.h"
#include "UICommon/Toasts/JurvanToastScoreRules.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Registration/AccountRefusalText.h"
#include "ViewControllers/Registration/AccountFormRows.h"
#include "ViewControllers/Registration/ConfirmPasswordViewController.h"
#include "ViewControllers/Registration/PhoneNumberStorage.h"
#include "ViewControllers/Registration/SMSBindingViewController.h"

JV_REGISTER_VIEW_CONTROLLER(PhoneBindingViewController)

namespace {

const QString sendFailedText = QStringLiteral("对不起，发送失败，请重新来过");
const QString verifyFailedText = QStringLiteral("对不起，验证失败，请重新来过");
const QString bindFailedText = QStringLiteral("对不起，绑定失败，请重新来过");
constexpr qint32 phoneTakenCode = 79;

QColor skin(const char *key)
{
    return JurvanSDSkinManager::sharedInstance().getSkinColor(QString::fromLatin1(key));
}

QVariantMap colored(const char *key)
{
    return {{AttributedText::ForegroundColorAttribute, skin(key)}};
}

// A view made for the form but kept out of it until needed belongs to the screen meanwhile.
void deleteIfOutside(pf::View *view)
{
    if (view && !view->superview())
        delete view;
}

} // namespace

PhoneBindingViewController::PhoneBindingViewController(QObject *parent) : JurvanScrollViewController({}, parent)
{
    setTitle(QStringLiteral("绑定手机号"));
    setLeftNaviButtonType(JVNavigationBar::Back);
}

PhoneBindingViewController::~PhoneBindingViewController()
{
    stopCountdownTimer();
    deleteIfOutside(m_promptView);
    deleteIfOutside(m_smsActionHeaderView);
}

QString PhoneBindingViewController::currentPhoneText() const
{
    return m_phoneTextView ? m_phoneTextView->text() : QString();
}

QString PhoneBindingViewController::phoneNumber() const
{
    return m_phoneNumber.isEmpty() ? currentPhoneText() : m_phoneNumber;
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
    auto *agreement = new JurvanActionHeaderFooterView(QRectF(0, 0, scrollView()->bounds().width(), 0));
    AttributedText text(m_agreementPrefixText, colored("b"));
    text.append(AgreementLinkText, colored("d"));
    agreement->actionTextLabel()->setText(text);
    agreement->actionTextLabel()->setActionIdentifier(AgreementLinkText);
    QPointer<PhoneBindingViewController> screen(this);
    agreement->actionTextLabel()->setActionBlock([screen](JurvanActionLabel *) {
        if (screen)
            screen->agreementLabelTapped();
    });
    QMarginsF inset = agreement->textInset();
    inset.setTop(inset.top() + 5);
    agreement->setTextInset(inset);
    agreement->sizeToFit();
    addCustomScrollSubview(agreement);
}

void PhoneBindingViewController::loadWarningView()
{
    auto *warning = new JurvanHeaderFooterView(QRectF(0, 0, scrollView()->bounds().width(), 0));
    warning->textLabel()->setText(QStringLiteral("*其他人不会看到你的手机号*"));
    warning->textLabel()->setTextColor(skin("e"));
    QMarginsF inset = warning->textInset();
    inset.setTop(3.5);
    warning->setTextInset(inset);
    warning->sizeToFit();
    addCustomScrollSubview(warning);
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
    auto *row = new JurvanActionCellView(QRectF(0, 0, scrollView()->bounds().width(), 0));
    row->textLabel()->setTextAlignment(pf::TextAlignment::Center);
    row->textLabel()->setFont(pf::Font::system(17));
    row->setSeparatorHidden(false);
    row->setSeparatorInset(QMarginsF());
    row->sizeToFit();
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { handleGetCodeCellTap(); });
    row->addGestureRecognizer(tap);
    row->setUserInteractionEnabled(true);
    m_getCodeTap = tap;
    m_getCodeCellView = row;
    addCustomScrollSubview(row);
}

void PhoneBindingViewController::loadPromptView()
{
    const qreal width = scrollView()->bounds().width();
    auto *notice = new pf::View(QRectF(0, 0, width, 0));
    notice->setBackgroundColor(scrollView()->backgroundColor());
    auto *label = new pf::Label(notice);
    label->setText(PromptText);
    label->setFont(UIFontItalicFont::italic(pf::Font::system(14)));
    label->setTextColor(skin("c"));
    label->setNumberOfLines(0);
    label->setBackgroundColor(notice->backgroundColor());
    const QSizeF size = PointRounding::up(label->sizeThatFits(QSizeF(width - 20, 0)));
    label->setFrame(QRectF(10, 5, size.width(), size.height()));
    notice->setFrame(QRectF(0, 0, width, 5 + size.height()));
    m_promptView = notice;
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
    setNextButtonToDisable();
}

void PhoneBindingViewController::loadNewSMSAuthView()
{
    auto *link = new JurvanActionHeaderFooterView(QRectF(0, 0, scrollView()->bounds().width(), 0));
    AttributedText text(QStringLiteral("收不到验证码怎么办？"), colored("b"));
    QVariantMap underlined = colored("d");
    underlined.insert(AttributedText::UnderlineStyleAttribute, 1);
    text.append(QStringLiteral("试试这里"), underlined);
    link->actionTextLabel()->setText(text);
    link->actionTextLabel()->setActionIdentifier(QStringLiteral("试试这里"));
    QPointer<PhoneBindingViewController> screen(this);
    link->actionTextLabel()->setActionBlock([screen](JurvanActionLabel *) {
        if (screen)
            screen->smsActionTapped();
    });
    QMarginsF inset = link->textInset();
    inset.setBottom(inset.bottom() + 25);
    link->setTextInset(inset);
    link->sizeToFit();
    link->setBackgroundColor(scrollView()->backgroundColor());
    m_smsActionHeaderView = link;
}

void PhoneBindingViewController::viewDidLoad()
{
    JurvanScrollViewController::viewDidLoad();
    m_tap = new pf::TapGestureRecognizer;
    m_tap->addAction([this](pf::GestureRecognizer *) { endEditing(); });
    m_tap->setEnabled(false);
    scrollView()->addGestureRecognizer(m_tap);
    rearrangeScrollView();
    setGetCodeTextToDefault();
    setPromptToHidden();
    recordSMSFlowWithPhoneNumber(phoneNumber(), 0);
    updatePhoneNumber(PhoneNumberStorage::fetchPhoneNumber(QString::fromLatin1(metaObject()->className())));
}

void PhoneBindingViewController::viewWillAppear(bool animated)
{
    JurvanScrollViewController::viewWillAppear(animated);
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, pf::SimulatedKeyboard::WillShowNotification,
                       [this](const pf::Notification &n) { keyboardWillChange(n, true); });
    center.addObserver(this, pf::SimulatedKeyboard::WillHideNotification,
                       [this](const pf::Notification &n) { keyboardWillChange(n, false); });
}

void PhoneBindingViewController::viewWillDisappear(bool animated)
{
    JurvanScrollViewController::viewWillDisappear(animated);
    auto &center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, pf::SimulatedKeyboard::WillShowNotification);
    center.removeObserver(this, pf::SimulatedKeyboard::WillHideNotification);
}

void PhoneBindingViewController::updatePhoneNumber(const QString &phoneNumber)
{
    if (m_phoneTextView && !phoneNumber.isEmpty())
        m_phoneTextView->setText(phoneNumber);
}

void PhoneBindingViewController::recordSMSFlowWithPhoneNumber(const QString &phoneNumber, int result)
{
    JurvanSDLibrary::recordSMSFlow(m_smsFlowType, m_smsStateType, phoneNumber, result != 0);
}

pf::View *PhoneBindingViewController::topView() const
{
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
    const QString phone = currentPhoneText();
    if (!isValidPhoneNumber(phone)) {
        JVSDUtilitiesAlerts::alertErrorMessage(InvalidPhoneText);
        return;
    }
    m_phoneNumber = phone;
    m_smsStateType = 1;
    recordSMSFlowWithPhoneNumber(phone, 0);
    PhoneNumberStorage::syncPhoneNumberIfNeeded(QString::fromLatin1(metaObject()->className()), phone);
    JVSDUtilitiesToast::showToastInView(view(), QStringLiteral("发送中…"), JVSDUtilitiesToast::kGravityCenter);
    QPointer<PhoneBindingViewController> screen(this);
    setActiveOperation(JurvanSDLibrary::executeSendRegisterSmsWithType(
        JurvanSDLibrarySMSTypeBinding, phone, shouldForceSendSMS(),
        [screen](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            JVSDUtilitiesToast::removeToastFromParentView();
            if (!screen || AccountRefusalText::isCancelled(error))
                return;
            const QJsonObject data = reply.toObject();
            if (error || !JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply))
                screen->didSendSMSFailedWithData(data, error);
            else
                screen->didSendSMSSucceedWithData(data);
        }));
}

void PhoneBindingViewController::storeUpInfo(const QJsonObject &data)
{
    const QJsonValue upInfo = data.value(QStringLiteral("upInfo"));
    auto text = [&upInfo](const char *key) {
        const QJsonValue value = upInfo[QString::fromUtf8(key)];
        return value.isString() ? value.toString() : QString();
    };
    WelmAppInfoManager &info = WelmAppInfoManager::defaultManager();
    info.setSmsAuthCode(text("msg"));
    info.setSmsAuthNumber(text("to"));
    info.setSmsAuthNumberMobile(text("移动"));
    info.setSmsAuthNumberUnicom(text("联通"));
    info.setSmsAuthNumberTelcom(text("电信"));
}

void PhoneBindingViewController::didSendSMSSucceedWithData(const QJsonObject &data)
{
    startCountdownTimer();
    endEditing();
    storeUpInfo(data);
    const WelmAppInfoManager &info = WelmAppInfoManager::defaultManager();
    const bool noNumber = info.smsAuthNumber().isEmpty() && info.smsAuthNumberMobile().isEmpty()
        && info.smsAuthNumberUnicom().isEmpty() && info.smsAuthNumberTelcom().isEmpty();
    setSmsActionHeaderHidden(info.smsAuthCode().isEmpty() || noNumber);
}

void PhoneBindingViewController::didSendSMSFailedWithData(const QJsonObject &data, const std::optional<pf::Error> &error)
{
    const bool taken = !error && JurvanAPIUtil::stringOrNilOfData(data.value(QStringLiteral("code"))).toInt() == phoneTakenCode;
    showToast(taken ? QStringLiteral("电话已使用") : AccountRefusalText::fromReply(data, sendFailedText));
}

void PhoneBindingViewController::setSmsActionHeaderHidden(bool hidden)
{
    if (!m_smsActionHeaderView)
        return;
    const bool inForm = scrollSubviews().contains(m_smsActionHeaderView.data());
    if (hidden && inForm)
        removeCustomScrollSubview(m_smsActionHeaderView);
    else if (!hidden && !inForm)
        addCustomScrollSubview(m_smsActionHeaderView);
    rearrangeScrollView();
}

void PhoneBindingViewController::startCountdownTimer()
{
    stopCountdownTimer();
    QPointer<PhoneBindingViewController> screen(this);
    m_countdownTask = JurvanCountdownTimer::addTaskWithSpace(
        1, kResendSeconds,
        [screen](JurvanCountdownTimerTask &task) {
            if (screen)
                screen->setGetCodeTextWithTimeInterval(task.remain());
        },
        [screen](JurvanCountdownTimerTask &) {
            if (!screen)
                return;
            screen->m_countdownTask.reset();
            screen->setGetCodeTextToDefault();
            screen->setPromptToHidden();
        });
}

void PhoneBindingViewController::stopCountdownTimer()
{
    if (m_countdownTask)
        JurvanCountdownTimer::sharedInstance().removeTask(m_countdownTask.get());
    m_countdownTask.reset();
}

void PhoneBindingViewController::setGetCodeTextWithTimeInterval(double seconds)
{
    if (!m_getCodeCellView)
        return;
    m_getCodeCellView->textLabel()->setText(
        QStringLiteral("%1（%2）").arg(QStringLiteral("验证码已发送"), QString::asprintf("%.0f", seconds)));
    m_getCodeCellView->textLabel()->setTextColor(skin("b"));
    if (m_getCodeTap)
        m_getCodeTap->setEnabled(false);
    setPromptToShown();
}

void PhoneBindingViewController::setGetCodeTextToDefault()
{
    if (!m_getCodeCellView)
        return;
    m_getCodeCellView->textLabel()->setText(GetCodeText);
    m_getCodeCellView->textLabel()->setTextColor(skin("f"));
    if (m_getCodeTap)
        m_getCodeTap->setEnabled(true);
}

void PhoneBindingViewController::setPromptToShown()
{
    if (!m_promptView || !m_getCodeCellView)
        return;
    const QRectF row = m_getCodeCellView->frame();
    const QRectF notice = m_promptView->frame();
    m_promptView->setFrame(QRectF(notice.x(), row.bottom(), notice.width(), notice.height()));
    m_promptView->setHidden(false);
    const QList<pf::View *> rows = scrollSubviews();
    if (!rows.contains(m_getCodeCellView.data()) || rows.contains(m_promptView.data()))
        return;
    insertScrollSubview(m_promptView, int(rows.indexOf(m_getCodeCellView.data())) + 1);
    rearrangeAfterSubview(m_getCodeCellView, QPointF(0, row.bottom()));
}

void PhoneBindingViewController::setPromptToHidden()
{
    if (!m_promptView || !m_getCodeCellView)
        return;
    m_promptView->setHidden(true);
    if (!scrollSubviews().contains(m_promptView.data()))
        return;
    removeCustomScrollSubview(m_promptView);
    rearrangeAfterSubview(m_getCodeCellView, QPointF(0, m_getCodeCellView->frame().bottom()));
}

void PhoneBindingViewController::setNextButtonToEnable()
{
    m_nextButton->setEnabled(true);
    m_nextButton->setBackgroundColor(skin("d"));
    m_nextButton->setBorderColor(skin("d"));
}

void PhoneBindingViewController::setNextButtonToDisable()
{
    m_nextButton->setEnabled(false);
    m_nextButton->setBackgroundColor(skin("k"));
    m_nextButton->setBorderColor(skin("k"));
}

void PhoneBindingViewController::nextButtonTapped()
{
    const QString code = m_codeTextView ? m_codeTextView->text() : QString();
    m_phoneNumber = currentPhoneText();
    JVSDUtilitiesToast::showToastInView(view(), QStringLiteral("验证中…"), JVSDUtilitiesToast::kGravityCenter);
    QPointer<PhoneBindingViewController> screen(this);
    setActiveOperation(JurvanSDLibrary::executeVerifyAuthCode(
        code, m_phoneNumber, [screen, code](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            JVSDUtilitiesToast::removeToastFromParentView();
            if (screen && !AccountRefusalText::isCancelled(error))
                screen->didVerifyAuthCodeWithData(reply, error, code);
        }));
}

void PhoneBindingViewController::didVerifyAuthCodeWithData(const QJsonValue &reply, const std::optional<pf::Error> &error,
                                                           const QString &code)
{
    if (error || !JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply)) {
        showToast(AccountRefusalText::fromReply(reply, verifyFailedText));
        return;
    }
    m_inputAuthCode = code;
    if (const auto user = JurvanSDLibrary::getCurrentUser()) {
        m_nickName = user->userName;
        m_avatarImageId = user->userAvatar;
    }
    didVerifyAuthCodeSucceedWithData(reply.toObject());
    m_smsStateType = 3;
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
    passwordStep->setDelegate(this);
    navigationController()->pushViewController(passwordStep, true);
}

void PhoneBindingViewController::nextStepButtonTapped(QObject *)
{
    JVSDUtilitiesToast::showToastInView(topView(), QStringLiteral("绑定中…"), JVSDUtilitiesToast::kGravityCenter);
    QPointer<PhoneBindingViewController> screen(this);
    setActiveOperation(JurvanSDLibrary::executeBindingWithPhoneNumber(
        phoneNumber(), m_password, m_inputAuthCode, m_nickName, [screen](const QVariantMap &result) {
            JVSDUtilitiesToast::removeToastFromParentView();
            if (screen && !AccountRefusalText::isCancelled(result.value(JurvanSDLibrary::ErrorKey)))
                screen->didBind(result);
        }));
}

void PhoneBindingViewController::didBind(const QVariantMap &result)
{
    if (result.contains(JurvanSDLibrary::ErrorKey)) {
        showToast(AccountRefusalText::fromErrorValue(result.value(JurvanSDLibrary::ErrorKey), bindFailedText), topView());
        return;
    }
    const auto rule = JurvanScoreRule::scoreRuleWithType(JurvanScoreRuleTypePhone);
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
    pf::NotificationCenter::defaultCenter().post(PhoneBindingViewControllerDidBindNotification);
    const auto user = JurvanSDLibrary::getCurrentUser();
    if (!user || user->isAnoymous)
        JurvanSDLibrary::getUserMeWithCompletionBlock({});
}

void PhoneBindingViewController::smsActionTapped()
{
    m_smsStateType = 2;
    recordSMSFlowWithPhoneNumber(phoneNumber(), 0);
    const auto user = JurvanSDLibrary::getCurrentUser();
    SMSRegisterViewController *sms = !user || user->isAnoymous ? new SMSRegisterViewController(phoneNumber())
                                                                : new SMSBindingViewController(phoneNumber());
    sms->setTitle(title());
    sms->setSmsStateType(m_smsStateType);
    sms->setSmsFlowType(m_smsFlowType);
    navigationController()->pushViewController(sms, true);
    auto &center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, SMSRegisterViewController::SMSRegisterViewControllerDidRegisteredNotification);
    center.addObserver(this, SMSRegisterViewController::SMSRegisterViewControllerDidRegisteredNotification,
                       [this](const pf::Notification &) { didRegistered(); });
}

void PhoneBindingViewController::didRegistered()
{
    pf::NotificationCenter::defaultCenter().removeObserver(
        this, SMSRegisterViewController::SMSRegisterViewControllerDidRegisteredNotification);
    m_smsStateType = 3;
    popToPreviousViewController();
}

void PhoneBindingViewController::navigationBackButtonTapped(QObject *)
{
    recordSMSFlowWithPhoneNumber(phoneNumber(), 1);
    if (pf::NavigationController *stack = navigationController())
        stack->popToViewController(this, true);
}

void PhoneBindingViewController::goBack()
{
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
    if (textView != m_editingTextView)
        return;
    m_editingTextView = nullptr;
    if (m_tap)
        m_tap->setEnabled(false);
}

void PhoneBindingViewController::jurvanTextViewDidChange(JVSDTextView *textView)
{
    if (textView != m_codeTextView || !m_nextButton)
        return;
    if (textView->hasText())
        setNextButtonToEnable();
    else
        setNextButtonToDisable();
}

void PhoneBindingViewController::jurvanTextViewWillMoveTo(JVSDTextView *textView, const QRectF &frame, double)
{
    const qreal growth = frame.height() - textView->frame().height();
    const QPointF offset = scrollView()->contentOffset();
    scrollView()->setContentOffset(QPointF(offset.x(), offset.y() + growth));
}

void PhoneBindingViewController::jurvanTextViewDidMoveTo(JVSDTextView *, const QRectF &, double)
{
    rearrangeScrollView();
}

void PhoneBindingViewController::keyboardWillChange(const pf::Notification &notification, bool showing)
{
    if (!showing && !m_editingTextView)
        return;
    const QRectF begin = notification.userInfo().value(pf::SimulatedKeyboard::FrameBeginUserInfoKey).toRectF();
    const QRectF end = notification.userInfo().value(pf::SimulatedKeyboard::FrameEndUserInfoKey).toRectF();
    QMarginsF inset = scrollView()->contentInset();
    inset.setBottom(std::max<qreal>(0, inset.bottom() + (begin.top() - end.top())));
    scrollView()->setContentInset(inset);
    if (!showing || !m_editingTextView || !m_editingTextView->isFirstResponder())
        return;
    const QPointF offset = scrollView()->contentOffset();
    const qreal visibleHeight = scrollView()->bounds().height() - end.height();
    const QRectF field = m_editingTextView->frame();
    const QRectF visible(0, offset.y(), scrollView()->bounds().width(), visibleHeight);
    if (!visible.contains(field))
        scrollView()->setContentOffset(QPointF(0, field.top() - (visibleHeight - field.height()) / 2), true);
}
