/*
 * Answers the share panel's callbacks for one shop. The page hands the shop in through setShop,
 * showPanel puts up the panel with this object as its delegate, and the callback for a tapped
 * target builds the share from the shop held at that moment. The text message path goes on after
 * the tap: the composer's result comes back through
 * messageComposeViewControllerDidFinishWithResult, which shows a toast and, unless the message was
 * cancelled or failed, reports the share to the server. Sina Weibo, Tencent Weibo and Renren go
 * through one helper that prepares a compose screen.
 */
#include "ViewControllers/Order/ShopSharing.h"

#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/Config/AppDownloadPage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Platform/UI/ViewController.h"
#include "UICommon/Toasts/JurvanToastScoreRules.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/LeftNavigationView/UsageTrackRecords.h"
#include "ViewControllers/Share/JVSDUtilitiesShare.h"
#include "ViewControllers/Share/ShareActionView.h"
#include "ViewControllers/Share/ShareViaBaseViewController.h"

namespace {

constexpr int kChatScene = 0;
constexpr int kMomentsScene = 1;
constexpr int kSinaWeibo = 11;
constexpr int kTencentWeibo = 12;
constexpr int kRenren = 14;

// title() and memo() pass through here, so they do not return a null text; welmUrl() and imageId()
// still can.
QString orEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// The page is the QObject parent and deletes this object; the guarded m_page reads as null once
// the page is being destroyed.
ShopSharing::ShopSharing(pf::ViewController *page) : QObject(page), m_page(page) {}

// Leaving out `shopId` clears the earlier one, after which recordShopId() falls back to the shop's
// formId.
void ShopSharing::setShop(const std::shared_ptr<JurvanShop> &shop, const QString &shopId)
{
    m_shop = shop;
    m_shopId = shopId;
}

void ShopSharing::showPanel()
{
    if (!m_page || !m_shop)
        return;
    auto *panel = new ShareActionView;
    // Set before the panel is shown, so that a callback raised while it appears already has a
    // receiver.
    panel->setDelegate(this);
    panel->showInView(m_page->view());
}

QString ShopSharing::title() const
{
    return m_shop ? orEmpty(m_shop->title) : QStringLiteral("");
}

QString ShopSharing::memo() const
{
    return m_shop ? orEmpty(m_shop->memo) : QStringLiteral("");
}

QString ShopSharing::welmUrl() const
{
    return m_shop ? m_shop->welmUrl : QString();
}

// Used in the SMS and mail texts, which thus carry a link even for a shop without one. The other
// targets are given welmUrl() as it is, possibly empty.
QString ShopSharing::linkOrDownloadPage() const
{
    return welmUrl().isEmpty() ? AppDownloadPage::appDownURL() : welmUrl();
}

QString ShopSharing::imageId() const
{
    if (!m_shop)
        return QString();
    if (!m_shop->imageId.isEmpty())
        return m_shop->imageId;
    // Looks at the first picture alone: when that entry is null the result is a null id, even if
    // later pictures exist.
    return !m_shop->pics.isEmpty() && m_shop->pics.first() ? m_shop->pics.first()->imageId : QString();
}

// With a page id of "7" and a formId of "9" the record names "7"; "9" is used once the page id is
// empty. Without a shop the page id is returned even when empty.
QString ShopSharing::recordShopId() const
{
    if (!m_shopId.isEmpty() || !m_shop)
        return m_shopId;
    return m_shop->formId;
}

QString ShopSharing::smsText() const
{
    // One arg() call with three texts fills the places in a single pass, so a title that itself
    // contains "%2" is not filled in by the memo. Chained calls would lose that.
    return QStringLiteral("分享店铺：%1 %2 %3").arg(title(), memo(), linkOrDownloadPage());
}

QString ShopSharing::mailText() const
{
    return QStringLiteral("分享店铺: %1 %2 %3").arg(title(), memo(), linkOrDownloadPage());
}

void ShopSharing::shareActionViewDidSelectSMS(pf::View *)
{
    // Recorded at the tap, so a message that is later cancelled or fails has still left its usage
    // record.
    UsageTrackRecords::recordShare(UsageTrackRecords::Shop, recordShopId(), UsageTrackRecords::SMS);
    // The result arrives later, when the page and this object with it may be gone; the guarded
    // pointer then drops it.
    QPointer<ShopSharing> self(this);
    JVSDUtilitiesShare::shareViaSMSWithURLString(smsText(), m_page, [self](pf::MessageComposeResult result) {
        if (self)
            self->messageComposeViewControllerDidFinishWithResult(result);
    });
}

void ShopSharing::messageComposeViewControllerDidFinishWithResult(pf::MessageComposeResult result)
{
    if (!m_page || result == pf::MessageComposeResult::Cancelled)
        return;
    if (result == pf::MessageComposeResult::Failed) {
        JVSDUtilitiesToast::showToastInView(m_page->view(), SMSFailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // The score toast is passed as the toast's callback. It is static and captures nothing, so it
    // does not need this object to be alive by then.
    JVSDUtilitiesToast::showToastInView(m_page->view(), SMSSentText, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter, [] { showScoreToast(); });
    if (m_shop)
        JurvanSDLibraryArticles::shareShop(m_shop->formId, SMSTarget, QStringLiteral(""), QString(), {});
}

void ShopSharing::showScoreToast()
{
    const std::shared_ptr<JurvanScoreRule> rule = JurvanScoreRule::scoreRuleWithType(JurvanScoreRuleTypeShareShop);
    if (!rule || !rule->shouldShowToast())
        return;
    // Marked just before the toast is raised; a missing rule or one that declines returns above
    // and stays unmarked.
    rule->setHasShownToast();
    JurvanToastScoreRules::showAlertedToastWithTitle(rule->message, rule->score, JVSDUtilitiesToast::kDefaultSeconds);
}

// The mail program takes the mail from here on and never says whether it was sent: no success
// toast, score toast or server record follows, and the mail view ends at once.
void ShopSharing::shareActionViewDidSelectEmail(pf::View *)
{
    UsageTrackRecords::recordShare(UsageTrackRecords::Shop, recordShopId(), UsageTrackRecords::Mail);
    JVSDUtilitiesShare::shareViaEmailShareText(mailText(), welmUrl());
    JurvanTrace::endLogMailView();
}

// Chat and moments differ in the scene alone: both leave the same WeChat usage record, which
// cannot tell them apart.
void ShopSharing::shareViaWechat(int scene)
{
    UsageTrackRecords::recordShare(UsageTrackRecords::Shop, recordShopId(), UsageTrackRecords::WeChat);
    JVSDUtilitiesShare::shareViaWXWithScene(scene, welmUrl(), title(), memo(), imageId(),
                                            AppDelegateSharedEntity(std::shared_ptr<JurvanSharableEntity>(m_shop)));
}

void ShopSharing::shareActionViewDidSelectWechat(pf::View *)
{
    shareViaWechat(kChatScene);
}

void ShopSharing::shareActionViewDidSelectRoll(pf::View *)
{
    shareViaWechat(kMomentsScene);
}

void ShopSharing::shareViaVendor(int vendorId, const QString &logMessage, const QString &composeTitle)
{
    // The callback holds its own reference to the shop and does not capture this object, so a
    // later setShop() cannot change what the compose screen shares.
    const std::shared_ptr<JurvanShop> shop = m_shop;
    JVSDUtilitiesShare::shareViaControllerWithVendorType(vendorId, logMessage, m_page,
                                                         [shop, composeTitle](ShareViaBaseViewController *compose) {
                                                             compose->setSharableEntity(shop);
                                                             compose->setTitle(composeTitle);
                                                         });
}

void ShopSharing::shareActionViewDidSelectWeibo(pf::View *)
{
    shareViaVendor(kSinaWeibo, QStringLiteral("您没有登录新浪微博，是否现在登录？"), QStringLiteral("分享到微博"));
}

void ShopSharing::shareActionViewDidSelectRenren(pf::View *)
{
    shareViaVendor(kRenren, QStringLiteral("您没有登录人人网，是否现在登录？"), QStringLiteral("分享到人人网"));
}

void ShopSharing::shareActionViewDidSelectQQWeibo(pf::View *)
{
    shareViaVendor(kTencentWeibo, QStringLiteral("您没有登录腾讯微博，是否现在登录？"), QStringLiteral("分享到腾讯微博"));
}

void ShopSharing::shareActionViewDidSelectQQ(pf::View *)
{
    JVSDUtilitiesShare::shareViaQQWithURLString(welmUrl(), imageId(), title(), title(),
                                                AppDelegateSharedEntity(std::shared_ptr<JurvanSharableEntity>(m_shop)));
}

// Must be paired with shareActionViewDidDismiss, which turns the gesture on again; without it the
// page would stay without swipe-back.
void ShopSharing::shareActionViewDidShow(pf::View *)
{
    JVBaseViewController::setPopGestureEnabledOf(m_page.data(), false);
}

void ShopSharing::shareActionViewDidDismiss(pf::View *)
{
    JVBaseViewController::setPopGestureEnabledOf(m_page.data(), true);
}
