/*
 * Adapts the inherited phone form to a sign-in that is still waiting for its phone number. Replies
 * to the code request and to the verification fill two pieces of state: the target id, which the
 * bind call sends later, and the account found on the phone, which decides the screen pushed after
 * verification. Without such an account the password step follows, and its confirm button leads to
 * nextStepButtonTapped here. A successful bind ends in popToPreviousViewController, which
 * announces the login and leaves closing the screen to the listener.
 */
#include "ViewControllers/Registration/PhoneBindingSocialViewController.h"

#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Registration/AccountNotifications.h"
#include "ViewControllers/Registration/AccountRefusalText.h"
#include "ViewControllers/Registration/ConfirmPasswordViewController.h"
#include "ViewControllers/Registration/PhoneBindingReplies.h"
#include "ViewControllers/Registration/UserBindedLoginViewController.h"
#include "ViewControllers/Registration/UserBindedRebindViewController.h"
#include "UICategories/JurvanSeparator.h"

JV_REGISTER_VIEW_CONTROLLER(PhoneBindingSocialViewController)

PhoneBindingSocialViewController::PhoneBindingSocialViewController(QObject *parent) : PhoneBindingViewController(parent)
{
}

void PhoneBindingSocialViewController::viewDidLoad()
{
    // The base class sets the form up first. With the pop gesture off, leaving goes through
    // navigationLeftButtonTapped, which asks the user and drops the stored sign-in.
    PhoneBindingViewController::viewDidLoad();
    disablePopGestureRecognizer();
}

void PhoneBindingSocialViewController::addLine(const QString &text, qreal fontSize)
{
    auto *line = new JurvanCellView(QRectF(0, 0, scrollView()->bounds().width(), 0));
    line->setBackgroundColor(Qt::transparent);
    line->setContentInsets(QMarginsF(13, 8, 13, 8));
    line->topSeparator()->setHidden(true);
    line->bottomSeparator()->setHidden(true);
    line->textLabel()->setTextColor(skinColor(SkinPalette::b));
    line->textLabel()->setFont(pf::Font::system(fontSize));
    line->textLabel()->setText(text);
    // The cell starts with height 0, so it is sized last, once insets, font and text are set;
    // sized earlier, it would not fit the text.
    line->sizeToFit();
    addCustomScrollSubview(line);
}

void PhoneBindingSocialViewController::loadScrollSubviews()
{
    // Two plain lines stand in for the terms, privacy and title rows of the base form.
    // loadPromptView and loadNewSMSAuthView only create their views, so their place in this list
    // does not put them in the form.
    addLine(QStringLiteral("为了保证帐户安全，请先验证手机号"), 12);
    addLine(phoneInputHeaderText(), 16);
    loadPhoneInputTextView();
    addSpacer(15);
    loadGetCodeCellView();
    loadPromptView();
    addSpacer(7);
    addLine(QStringLiteral("验证码"), 16);
    loadCodeInputTextView();
    loadNextButton();
    loadNewSMSAuthView();
}

void PhoneBindingSocialViewController::loadNextButton()
{
    PhoneBindingViewController::loadNextButton();
    nextButton()->setTitle(QStringLiteral("绑定"));
}

void PhoneBindingSocialViewController::setNextButtonToEnable()
{
    // Differs from the base only in using skin "f" for "d"; the disabled look stays the inherited
    // one.
    nextButton()->setEnabled(true);
    nextButton()->setBackgroundColor(skinColor(SkinPalette::f));
    nextButton()->setBorderColor(skinColor(SkinPalette::f));
}

void PhoneBindingSocialViewController::navigationLeftButtonTapped()
{
    QPointer<PhoneBindingSocialViewController> screen(this);
    BlockAlert::show(QString(), GiveUpText, {QStringLiteral("否"), {}},
                     {{QStringLiteral("是"), [screen] {
                           if (!screen)
                               return;
                           // The stored sign-in goes before the pop; goBack then cancels a running
                           // request and records the exit. Answering no changes nothing.
                           JurvanSDLibrary::removeStoredSSOObject();
                           screen->goBack();
                       }}});
}

QString PhoneBindingSocialViewController::targetIdOf(const QJsonObject &data)
{
    const QJsonValue target = data.value(QStringLiteral("targetId"));
    return target.isString() ? target.toString() : QString();
}

void PhoneBindingSocialViewController::didSendSMSSucceedWithData(const QJsonObject &data)
{
    PhoneBindingViewController::didSendSMSSucceedWithData(data);
    // A reply without a string "targetId" clears the id kept from an earlier reply.
    m_retrievedTargetId = targetIdOf(data);
}

void PhoneBindingSocialViewController::didSendSMSFailedWithData(const QJsonObject &data,
                                                                const std::optional<pf::Error> &error)
{
    // The refusal is searched for an account first, because the outcome depends on it: with none
    // known, the base shows the refusal text; with one, the countdown starts as after an accepted
    // request.
    refreshOthUserFromData(data);
    if (!m_retrievedOthUser) {
        PhoneBindingViewController::didSendSMSFailedWithData(data, error);
        return;
    }
    // The phone belongs to an account already: the code went out all the same.
    startCountdownTimer();
    endEditing();
}

void PhoneBindingSocialViewController::refreshOthUserFromData(const QJsonObject &data)
{
    const QJsonValue other = data.value(QStringLiteral("othUser"));
    if (!other.isObject())
        return;
    // User and application id are updated independently, so a reply with a readable user but no
    // string "appId" replaces the user and keeps the earlier id.
    if (auto user = JurvanUser::fromDictionary(other))
        m_retrievedOthUser = user;
    const QJsonValue appId = other[QStringLiteral("appId")];
    if (appId.isString())
        m_retrievedOthAppId = appId.toString();
}

void PhoneBindingSocialViewController::didVerifyAuthCodeSucceedWithData(const QJsonObject &data)
{
    refreshOthUserFromData(data);
    m_retrievedTargetId = targetIdOf(data);
    if (m_retrievedOthUser)
        pushAppropriateUserBindedViewControllerWithData(data);
    else
        pushConfirmViewController();
}

void PhoneBindingSocialViewController::pushAppropriateUserBindedViewControllerWithData(const QJsonObject &)
{
    // Needs m_retrievedOthUser to be set, which didVerifyAuthCodeSucceedWithData checks before
    // calling. The cast gives both branches of the conditional one pointer type.
    UserBindedBaseViewController *bound = m_retrievedOthAppId == WelmAppInfoManager::defaultManager().appId()
        ? static_cast<UserBindedBaseViewController *>(new UserBindedLoginViewController)
        : new UserBindedRebindViewController;
    bound->setPhone(phoneNumber());
    bound->setAvatar(m_retrievedOthUser->userAvatar);
    bound->setName(m_retrievedOthUser->userName);
    navigationController()->pushViewController(bound, true);
}

void PhoneBindingSocialViewController::nextStepButtonTapped(QObject *)
{
    JVSDUtilitiesToast::showToastInView(topView(), QStringLiteral("绑定中…"), JVSDUtilitiesToast::kGravityCenter);
    // An id set from outside wins: with "A" set and "B" retrieved, "A" is sent; with nothing set,
    // "B" is.
    const QString targetId = m_memberBindTargetId.isEmpty() ? m_retrievedTargetId : m_memberBindTargetId;
    QPointer<PhoneBindingSocialViewController> screen(this);
    setActiveOperation(JurvanSDLibrary::executeBindingSocialWithPhoneNumber(
        phoneNumber(), password(), inputAuthCode(), nickName(), targetId, [screen](const QVariantMap &result) {
            // The progress toast is removed before the screen is checked, so it disappears even if
            // the screen was destroyed or the request cancelled.
            JVSDUtilitiesToast::removeToastFromParentView();
            const QVariant error = result.value(JurvanSDLibrary::ErrorKey);
            if (!screen || AccountRefusalText::isCancelled(error))
                return;
            if (result.contains(JurvanSDLibrary::ErrorKey)) {
                screen->showToast(PhoneBindingReplies::bindRefusal(error), screen->topView());
                return;
            }
            screen->popToPreviousViewController();
        }));
}

void PhoneBindingSocialViewController::popToPreviousViewController()
{
    // Replaces the base version entirely, so neither its trace record nor its binding notification
    // is issued here.
    pf::NotificationCenter::defaultCenter().post(AccountLoginViewControllerDidLoginNotification);
    const auto user = JurvanSDLibrary::getCurrentUser();
    if (!user || user->isAnoymous)
        JurvanSDLibrary::getUserMeWithCompletionBlock({});
}
