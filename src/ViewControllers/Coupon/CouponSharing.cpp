#include "ViewControllers/Coupon/CouponSharing.h"

#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanScoreRule.h"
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

constexpr int kCouponChatScene = 0;
constexpr int kCouponMomentsScene = 1;
constexpr int kCouponSinaWeibo = 11;
constexpr int kCouponTencentWeibo = 12;
constexpr int kCouponRenren = 14;

} // namespace

CouponSharing::CouponSharing(pf::ViewController *page) : QObject(page), m_page(page) {}

void CouponSharing::showPanel()
{
    if (!m_page || !m_page->view())
        return;
    auto *panel = new ShareActionView;
    panel->setDelegate(this);
    panel->setTitle(PanelTitle);
    panel->showInView(m_page->view());
}

QString CouponSharing::couponId() const
{
    return m_coupon && !m_coupon->couponId.isNull() ? m_coupon->couponId : QStringLiteral("");
}

QString CouponSharing::url() const
{
    return m_coupon ? m_coupon->url : QString();
}

QString CouponSharing::desc() const
{
    return m_coupon ? m_coupon->desc() : QString();
}

QString CouponSharing::messageText() const
{
    const QString title = m_coupon ? m_coupon->title : QString();
    const QString shop = m_coupon ? m_coupon->shopName : QString();
    return QStringLiteral("%1 %2 店铺:%3 %4 ").arg(QStringLiteral("这个优惠券不错哦！快来领吧！"), title, shop, url());
}

QString CouponSharing::title() const
{
    return QStringLiteral("本店代金券: %1").arg(m_coupon ? m_coupon->title : QString());
}

QString CouponSharing::imageId() const
{
    if (!m_coupon || m_coupon->images.isEmpty() || !m_coupon->images.first())
        return QString();
    return m_coupon->images.first()->imageId;
}

void CouponSharing::shareActionViewDidSelectSMS(pf::View *)
{
    QPointer<CouponSharing> self(this);
    JVSDUtilitiesShare::shareViaSMSWithURLString(messageText(), m_page, [self](pf::MessageComposeResult result) {
        if (self)
            self->messageComposeViewControllerDidFinishWithResult(result);
    });
}

void CouponSharing::messageComposeViewControllerDidFinishWithResult(pf::MessageComposeResult result)
{
    JurvanTrace::endLogSMSView();
    if (!m_page || result == pf::MessageComposeResult::Cancelled)
        return;
    if (result == pf::MessageComposeResult::Failed) {
        JVSDUtilitiesToast::showToastInView(m_page->view(), SMSFailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    if (m_recordsUsage)
        UsageTrackRecords::recordShare(UsageTrackRecords::Coupon, couponId(), UsageTrackRecords::SMS);
    QPointer<pf::ViewController> page = m_page;
    JVSDUtilitiesToast::showToastInView(m_page->view(), SMSSentText, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter, [page] {
                                            if (page)
                                                showScoreToast();
                                        });
    if (m_coupon)
        JurvanSDLibraryCoupons::shareCoupon(m_coupon->couponId, m_coupon->shopId, SMSTarget, QStringLiteral(""),
                                            QString(), {});
}

void CouponSharing::showScoreToast()
{
    const std::shared_ptr<JurvanScoreRule> rule = JurvanScoreRule::scoreRuleWithType(JurvanScoreRuleTypeShareCoupon);
    if (!rule || !rule->shouldShowToast())
        return;
    rule->setHasShownToast();
    JurvanToastScoreRules::showAlertedToastWithTitle(rule->message, rule->score, JVSDUtilitiesToast::kDefaultSeconds);
}

void CouponSharing::shareActionViewDidSelectEmail(pf::View *)
{
    JVSDUtilitiesShare::shareViaEmailShareText(messageText(), url());
    JurvanTrace::endLogMailView();
}

void CouponSharing::shareViaWechat(int scene)
{
    if (m_recordsUsage)
        UsageTrackRecords::recordShare(UsageTrackRecords::Coupon, couponId(), UsageTrackRecords::WeChat);
    JVSDUtilitiesShare::shareViaWXWithScene(scene, url(), title(), desc(), imageId(),
                                            AppDelegateSharedEntity(std::shared_ptr<JurvanSharableEntity>(m_coupon)));
}

void CouponSharing::shareActionViewDidSelectWechat(pf::View *)
{
    shareViaWechat(kCouponChatScene);
}

void CouponSharing::shareActionViewDidSelectRoll(pf::View *)
{
    shareViaWechat(kCouponMomentsScene);
}

void CouponSharing::shareViaVendor(int vendorId, const QString &logMessage)
{
    const std::shared_ptr<JurvanCoupon> coupon = m_coupon;
    JVSDUtilitiesShare::shareViaControllerWithVendorType(vendorId, logMessage, m_page,
                                                         [coupon](ShareViaBaseViewController *compose) {
                                                             compose->setSharableEntity(coupon);
                                                         });
}

void CouponSharing::shareActionViewDidSelectWeibo(pf::View *)
{
    shareViaVendor(kCouponSinaWeibo, QStringLiteral("您没有登录新浪微博，是否现在登录？"));
}

void CouponSharing::shareActionViewDidSelectRenren(pf::View *)
{
    shareViaVendor(kCouponRenren, QStringLiteral("您没有登录人人网，是否现在登录？"));
}

void CouponSharing::shareActionViewDidSelectQQWeibo(pf::View *)
{
    shareViaVendor(kCouponTencentWeibo, QStringLiteral("您没有登录腾讯微博，是否现在登录？"));
}

void CouponSharing::shareActionViewDidSelectQQ(pf::View *)
{
    JVSDUtilitiesShare::shareViaQQWithURLString(url(), imageId(), title(), desc(),
                                                AppDelegateSharedEntity(std::shared_ptr<JurvanSharableEntity>(m_coupon)));
}

void CouponSharing::shareActionViewDidShow(pf::View *)
{
    JVBaseViewController::setPopGestureEnabledOf(m_page.data(), false);
}

void CouponSharing::shareActionViewDidDismiss(pf::View *)
{
    JVBaseViewController::setPopGestureEnabledOf(m_page.data(), true);
}
