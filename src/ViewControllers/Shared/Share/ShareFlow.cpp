/*
 * Turns a choice on a share panel into the matching share. The panel's select calls go through
 * shareTo, which asks the screen for content and passes it to carryOutShare, where the plan from
 * ShareTargetRules picks the step to run. Absent content, or a plan without a step, ends in
 * shareContentMissing instead. Owner and screen are held as QPointers, because composers, toasts
 * and popups answer later, when either may be gone.
 */
#include "ViewControllers/Shared/Share/ShareFlow.h"

#include "Core/Model/JurvanScoreRule.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Pasteboard.h"
#include "Platform/UI/ViewAnimation.h"
#include "Platform/UI/ViewController.h"
#include "UICommon/ShareDiscount/ShareDiscountCodeCopyView.h"
#include "UICommon/Toasts/JurvanToastScoreRules.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/SharePanelByName.h"
#include "ViewControllers/Shared/Share/JVSDUtilitiesShare.h"
#include "ViewControllers/Shared/Share/ShareMailContent.h"
#include "ViewControllers/Shared/Share/ShareQRCodeOverlay.h"
#include "ViewControllers/Shared/Share/ShareViaBaseViewController.h"

ShareFlow::ShareFlow(QObject *owner, pf::ViewController *screen) : m_owner(owner), m_screen(screen) {}

bool ShareFlow::presentSharePanel(const QString &panelClass, const QVariantMap &settings)
{
    // Once the screen is gone this answers false without looking for a panel.
    return m_screen && SharePanelByName::show(panelClass, m_screen->view(), m_owner, settings);
}

// The base has nothing to share, so until a screen overrides this, each target ends in
// shareContentMissing.
std::optional<ShareContent> ShareFlow::shareContent(ShareTarget, pf::View *)
{
    return std::nullopt;
}

void ShareFlow::shareTo(ShareTarget target, pf::View *panel)
{
    const std::optional<ShareContent> content = shareContent(target, panel);
    if (content)
        carryOutShare(target, *content);
    else
        shareContentMissing(target);
}

void ShareFlow::carryOutShare(ShareTarget target, const ShareContent &content)
{
    using Step = ShareTargetRules::Step;
    const ShareTargetRules::Plan plan = ShareTargetRules::planFor(target, content);
    // Checked before willShare, so that hook runs only for a share that has a step to carry out.
    // The None case in the switch is therefore not reached and just completes the enum.
    if (plan.step == Step::None) {
        shareContentMissing(target);
        return;
    }
    willShare(target);
    switch (plan.step) {
    case Step::None: break;
    case Step::TextMessage: sendTextMessage(content.smsBody); break;
    case Step::Mail: openMail(content.mailLink); break;
    case Step::Chat:
        JVSDUtilitiesShare::shareViaWXWithScene(plan.wechatScene, content.link, content.title, content.text,
                                                content.imageId, content.entity);
        break;
    case Step::QQ:
        JVSDUtilitiesShare::shareViaQQWithURLString(content.link, content.imageId, content.title, content.text,
                                                    content.entity);
        break;
    case Step::VendorCompose: composeForVendor(plan, content); break;
    case Step::QRCode: ShareQRCodeOverlay::show(m_screen, content.qrCodeImageId); break;
    case Step::DiscountCode: showDiscountCode(content); break;
    }
}

ShareContent ShareFlow::productShareContent(ShareTarget target, const QString &link, const QString &name,
                                            const QString &text, const QString &desc)
{
    // The title and words depend on the WeChat scene, so the plan is asked for first, with just
    // the link filled in. Picture and entity stay empty for the caller to add.
    ShareContent content;
    content.link = link;
    const int scene = ShareTargetRules::planFor(target, content).wechatScene;
    const auto [title, words] = JVSDUtilitiesShare::productTitleAndText(scene, name, text, desc);
    content.title = title;
    content.text = words;
    return content;
}

void ShareFlow::shareContentMissing(ShareTarget target)
{
    if (target == ShareTarget::QRCode)
        JVSDUtilitiesAlerts::alertErrorMessage(NoQRCodeText);
    else
        showShareToast(NoShareInfoText);
}

void ShareFlow::showShareToast(const QString &text, const std::function<void()> &gone) const
{
    if (!m_screen)
        return;
    // Only a toast without a follow-up tells the application it has gone.
    if (gone)
        JVSDUtilitiesToast::showToastInView(m_screen->view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter, gone);
    else
        JVSDUtilitiesToast::showToastInView(m_screen->view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
}

// Text messages ------------------------------------------------------------------------------------

void ShareFlow::cannotSendTexts()
{
    JVSDUtilitiesAlerts::alertErrorMessage(NoSMSText);
}

void ShareFlow::sendTextMessage(const QString &body)
{
    const std::shared_ptr<pf::MessageComposer> composer = pf::MessageComposer::current();
    if (!composer->canSendText()) {
        cannotSendTexts();
        return;
    }
    // The answer can come after the owner is destroyed. This object is part of the owner, so a
    // live owner means `this` is still valid; the guard has to be tested before any member is
    // touched. The trace is closed either way, as it needs no member.
    QPointer<QObject> owner = m_owner;
    composer->present({body, {}}, [this, owner](pf::MessageComposeResult result) {
        JurvanTrace::endLogSMSView();
        if (owner)
            textMessageFinished(result);
    });
    JurvanTrace::beginLogSMSView();
}

void ShareFlow::textMessageFinished(pf::MessageComposeResult result)
{
    // A cancelled message gets no toast, and once the screen is gone even a sent one ends here,
    // without the textMessageSent hook.
    if (!m_screen || result == pf::MessageComposeResult::Cancelled)
        return;
    if (result == pf::MessageComposeResult::Failed) {
        showShareToast(SMSFailedText);
        return;
    }
    // The hook runs before the score rule is read, so an override may still set the rule for this
    // very message.
    textMessageSent();
    if (m_sentTextScoreRule.isEmpty()) {
        showShareToast(SMSSentText);
        return;
    }
    // The follow-up runs when the toast has gone, by which time this object may be too. It
    // therefore captures a guarded screen and a copy of the rule instead of `this`, and calls a
    // static method.
    QPointer<pf::ViewController> screen = m_screen;
    const QString rule = m_sentTextScoreRule;
    showShareToast(SMSSentText, [screen, rule] {
        if (screen)
            showScoreToastOnce(rule);
    });
}

void ShareFlow::showScoreToastOnce(const QString &ruleType)
{
    const std::shared_ptr<JurvanScoreRule> rule = JurvanScoreRule::scoreRuleWithType(ruleType);
    if (!rule || !rule->shouldShowToast())
        return;
    // Marked as shown before the toast goes up, so the mark does not wait for the toast to finish.
    rule->setHasShownToast();
    JurvanToastScoreRules::showAlertedToastWithTitle(rule->message, rule->score, JVSDUtilitiesToast::kDefaultSeconds);
}

// The mail program never says whether the mail went: its view is over as soon as it opens.
void ShareFlow::openMail(const QUrl &mailLink)
{
    // ShareMailContent::open has already raised the alert when it fails, so nothing is added here
    // and no mail view is traced.
    if (!ShareMailContent::open(mailLink))
        return;
    JurvanTrace::beginLogMailView();
    JurvanTrace::endLogMailView();
}

// Vendors, discount code ---------------------------------------------------------------------------

void ShareFlow::composeForVendor(const ShareTargetRules::Plan &plan, const ShareContent &content)
{
    // get_if gives null when the entity holds another alternative; the compose screen is then
    // handed a null entity.
    const auto *sharable = std::get_if<std::shared_ptr<JurvanSharableEntity>>(&content.entity);
    const std::shared_ptr<JurvanSharableEntity> entity = sharable ? *sharable : nullptr;
    // The callback holds its own copies of entity and content, so it does not depend on the
    // caller's content still existing when the compose screen is set up. An empty title leaves the
    // screen's own title alone.
    JVSDUtilitiesShare::shareViaControllerWithVendorType(
        plan.vendorId, plan.loginQuestion, m_screen, [entity, content](ShareViaBaseViewController *compose) {
            compose->setSharableEntity(entity);
            compose->setRequestedImage(content.composeImageId);
            if (!content.composeTitle.isEmpty())
                compose->setTitle(content.composeTitle);
        });
}

void ShareFlow::showDiscountCode(const ShareContent &content)
{
    if (!m_screen)
        return;
    // No pointer to the popup is kept here: it comes back as the argument of the two delegate
    // calls below, and each of them removes and deletes it.
    auto *popup = new ShareDiscountCodeCopyView(content.discountCode, UtilHelper::currentAppSoftName(),
                                                content.discountProductName, content.link, m_screen->view());
    popup->setFrame(m_screen->view()->bounds());
    popup->setDelegate(this);
}

void ShareFlow::shareDiscountCodeCopyViewWillDismiss(ShareDiscountCodeCopyView *popup)
{
    // The popup may be destroyed during the fade, so the completion goes through a guard. It
    // ignores its flag, so the popup is removed whether or not the animation ran to its end.
    QPointer<ShareDiscountCodeCopyView> guard(popup);
    pf::ViewAnimation::animate(
        kPopupFadeSeconds, [popup] { popup->setAlpha(0); },
        [guard](bool) {
            if (guard) {
                guard->removeFromSuperview();
                guard->deleteLater();
            }
        });
}

void ShareFlow::shareDiscountCodeCopyViewWillCopyCode(ShareDiscountCodeCopyView *popup)
{
    // The string is read while the popup is still whole. Deletion is deferred with deleteLater
    // because the popup may still be executing the call that led here.
    pf::Pasteboard::general().setString(popup->shareString());
    popup->removeFromSuperview();
    popup->deleteLater();
    showShareToast(CopiedText);
}

// The panel's calls ---------------------------------------------------------------------------------

void ShareFlow::shareActionViewDidSelectSMS(pf::View *panel)
{
    // This and the nine select calls after it only name their target. shareTo is virtual, so a
    // screen that overrides it sees every choice in one place.
    shareTo(ShareTarget::SMS, panel);
}

void ShareFlow::shareActionViewDidSelectEmail(pf::View *panel)
{
    shareTo(ShareTarget::Email, panel);
}

void ShareFlow::shareActionViewDidSelectWechat(pf::View *panel)
{
    shareTo(ShareTarget::Wechat, panel);
}

void ShareFlow::shareActionViewDidSelectWeibo(pf::View *panel)
{
    shareTo(ShareTarget::Weibo, panel);
}

void ShareFlow::shareActionViewDidSelectRoll(pf::View *panel)
{
    shareTo(ShareTarget::Roll, panel);
}

void ShareFlow::shareActionViewDidSelectRenren(pf::View *panel)
{
    shareTo(ShareTarget::Renren, panel);
}

void ShareFlow::shareActionViewDidSelectQQ(pf::View *panel)
{
    shareTo(ShareTarget::QQ, panel);
}

void ShareFlow::shareActionViewDidSelectQQWeibo(pf::View *panel)
{
    shareTo(ShareTarget::QQWeibo, panel);
}

void ShareFlow::shareActionViewDidSelectQRCode(pf::View *panel)
{
    shareTo(ShareTarget::QRCode, panel);
}

void ShareFlow::shareActionViewDidSelectFriend(pf::View *panel)
{
    shareTo(ShareTarget::Friend, panel);
}

void ShareFlow::shareActionViewDidShow(pf::View *)
{
    // The flag is read here and again on dismissal, so it must not change while the panel is up:
    // cleared in between, it would leave the gesture disabled.
    if (m_holdsSwipeBack)
        JVBaseViewController::setPopGestureEnabledOf(m_screen.data(), false);
}

void ShareFlow::shareActionViewDidDismiss(pf::View *)
{
    if (m_holdsSwipeBack)
        JVBaseViewController::setPopGestureEnabledOf(m_screen.data(), true);
}
