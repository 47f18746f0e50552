/*
 * Turns the current coupon into the content of a share and records the shares that count.
 * ShareFlow drives it: showPanel opens the panel, shareContent supplies the texts and links, and
 * willShare and textMessageSent do the recording. Every read of the coupon allows for a null one,
 * so the page may set it at any time before sharing.
 */
#include "ViewControllers/Coupon/CouponSharing.h"

#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/BaseViewController/SharePanelByName.h"
#include "ViewControllers/Shared/Share/JVSDUtilitiesShare.h"
#include "ViewControllers/Shared/UsageTrackRecords.h"

// The page is the QObject parent and deletes this object with itself.
CouponSharing::CouponSharing(pf::ViewController *page) : QObject(page), ShareFlow(this, page)
{
    setHoldsSwipeBackWhilePanelIsUp(true);
    setSentTextScoreRule(JurvanScoreRuleTypeShareCoupon);
}

void CouponSharing::showPanel()
{
    presentSharePanel(SharePanelByName::ShareActionView, {{QStringLiteral("title"), PanelTitle}});
}

// Turns a missing coupon or a null id into an empty string that is not null for the usage records.
QString CouponSharing::couponId() const
{
    return m_coupon && !m_coupon->couponId.isNull() ? m_coupon->couponId : QStringLiteral("");
}

QString CouponSharing::url() const
{
    return m_coupon ? m_coupon->url : QString();
}

QString CouponSharing::messageText() const
{
    const QString title = m_coupon ? m_coupon->title : QString();
    const QString shop = m_coupon ? m_coupon->shopName : QString();
    // All four values go in by a single arg call, so a "%1" inside a coupon title stays as typed
    // and is not filled in by a later value.
    return QStringLiteral("%1 %2 店铺:%3 %4 ").arg(QStringLiteral("这个优惠券不错哦！快来领吧！"), title, shop, url());
}

QString CouponSharing::title() const
{
    return QStringLiteral("本店代金券: %1").arg(m_coupon ? m_coupon->title : QString());
}

QString CouponSharing::imageId() const
{
    // The list may hold a null first entry, so that is checked as well as emptiness.
    if (!m_coupon || m_coupon->images.isEmpty() || !m_coupon->images.first())
        return QString();
    return m_coupon->images.first()->imageId;
}

// The same content serves every target; each channel finds its own fields filled. Without a coupon
// it still answers, with empty values.
std::optional<ShareContent> CouponSharing::shareContent(ShareTarget, pf::View *)
{
    ShareContent content;
    content.link = url();
    content.title = title();
    content.text = m_coupon ? m_coupon->desc() : QString();
    content.imageId = imageId();
    content.entity = std::shared_ptr<JurvanSharableEntity>(m_coupon);
    content.smsBody = JVSDUtilitiesShare::smsBody(messageText());
    content.mailLink = JVSDUtilitiesShare::mailLink(messageText(), url());
    return content;
}

void CouponSharing::willShare(ShareTarget target)
{
    // Roll is recorded under WeChat too; the other targets leave no record at this point.
    if (m_recordsUsage && (target == ShareTarget::Wechat || target == ShareTarget::Roll))
        UsageTrackRecords::recordShare(UsageTrackRecords::Coupon, couponId(), UsageTrackRecords::WeChat);
}

void CouponSharing::textMessageSent()
{
    if (m_recordsUsage)
        UsageTrackRecords::recordShare(UsageTrackRecords::Coupon, couponId(), UsageTrackRecords::SMS);
    // Does not depend on the usage switch: the server is told even when m_recordsUsage is off.
    if (m_coupon)
        JurvanSDLibraryCoupons::shareCoupon(m_coupon->couponId, m_coupon->shopId, SMSTarget, QStringLiteral(""),
                                            QString(), {});
}
