/*
 * Builds the texts, link and picture for sharing a shop and fills in the steps that ShareFlow
 * leaves open. The page hands over the shop with setShop, showPanel opens the panel, and
 * shareContent gathers the small getters into one content object for the chosen target. willShare
 * writes a usage record for targets that have a channel, while textMessageSent reports a sent
 * message for the shop. The getters read m_shop when called, so a replaced shop counts from the
 * next call on.
 */
#include "ViewControllers/Shop/ShopSharing.h"

#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/Config/AppDownloadPage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/BaseViewController/SharePanelByName.h"
#include "ViewControllers/Shared/Share/JVSDUtilitiesShare.h"
#include "ViewControllers/Shared/UsageTrackRecords.h"

namespace {

// Null becomes empty and other text passes unchanged, so title() and memo() do not return null.
QString orEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// The compose screen's title for a vendor target.
QString shopComposeTitle(ShareTarget target)
{
    switch (target) {
    case ShareTarget::Weibo: return QStringLiteral("分享到微博");
    case ShareTarget::QQWeibo: return QStringLiteral("分享到腾讯微博");
    case ShareTarget::Renren: return QStringLiteral("分享到人人网");
    default: return QString();
    }
}

// The channel a share to the target is recorded under; the other targets leave no usage record.
std::optional<UsageTrackRecords::Channel> shopUsageChannel(ShareTarget target)
{
    switch (target) {
    case ShareTarget::SMS: return UsageTrackRecords::SMS;
    case ShareTarget::Email: return UsageTrackRecords::Mail;
    // Both WeChat targets are counted under one channel.
    case ShareTarget::Wechat:
    case ShareTarget::Roll: return UsageTrackRecords::WeChat;
    default: return std::nullopt;
    }
}

} // namespace

ShopSharing::ShopSharing(pf::ViewController *page) : QObject(page), ShareFlow(this, page)
{
    setHoldsSwipeBackWhilePanelIsUp(true);
    setSentTextScoreRule(JurvanScoreRuleTypeShareShop);
}

void ShopSharing::setShop(const std::shared_ptr<JurvanShop> &shop, const QString &shopId)
{
    m_shop = shop;
    m_shopId = shopId;
}

void ShopSharing::showPanel()
{
    if (m_shop)
        presentSharePanel(SharePanelByName::ShareActionView);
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
    // Stays null without a shop; linkOrDownloadPage is the variant that falls back to a usable
    // address.
    return m_shop ? m_shop->welmUrl : QString();
}

QString ShopSharing::linkOrDownloadPage() const
{
    return welmUrl().isEmpty() ? AppDownloadPage::appDownURL() : welmUrl();
}

QString ShopSharing::imageId() const
{
    if (!m_shop)
        return QString();
    // The shop's own picture id wins, then the first of its pictures. That first entry may be a
    // null pointer, so it is tested before use.
    if (!m_shop->imageId.isEmpty())
        return m_shop->imageId;
    return !m_shop->pics.isEmpty() && m_shop->pics.first() ? m_shop->pics.first()->imageId : QString();
}

QString ShopSharing::recordShopId() const
{
    // The page's id comes first: with page id "12" and formId "34" the result is "12". With
    // neither a page id nor a shop it is empty.
    if (!m_shopId.isEmpty() || !m_shop)
        return m_shopId;
    return m_shop->formId;
}

QString ShopSharing::smsText() const
{
    // One arg() call with three strings fills all places in a single pass, so a "%2" inside a
    // shop's title is left as text and not replaced.
    return QStringLiteral("分享店铺：%1 %2 %3").arg(title(), memo(), linkOrDownloadPage());
}

QString ShopSharing::mailText() const
{
    return QStringLiteral("分享店铺: %1 %2 %3").arg(title(), memo(), linkOrDownloadPage());
}

std::optional<ShareContent> ShopSharing::shareContent(ShareTarget target, pf::View *)
{
    ShareContent content;
    // The bare shop link, which may be empty; the download page stands in for it just inside the
    // SMS and mail texts.
    content.link = welmUrl();
    content.title = title();
    // QQ gets the title as its text too, the other targets get the memo.
    content.text = target == ShareTarget::QQ ? title() : memo();
    content.imageId = imageId();
    content.entity = std::shared_ptr<JurvanSharableEntity>(m_shop);
    content.smsBody = JVSDUtilitiesShare::smsBody(smsText());
    content.mailLink = JVSDUtilitiesShare::mailLink(mailText(), welmUrl());
    content.composeTitle = shopComposeTitle(target);
    return content;
}

void ShopSharing::willShare(ShareTarget target)
{
    if (const std::optional<UsageTrackRecords::Channel> channel = shopUsageChannel(target))
        UsageTrackRecords::recordShare(UsageTrackRecords::Shop, recordShopId(), *channel);
}

void ShopSharing::textMessageSent()
{
    // Uses the shop's formId, not recordShopId(), so nothing is reported while the shop itself is
    // unknown.
    if (m_shop)
        JurvanSDLibraryArticles::shareShop(m_shop->formId, SMSTarget, QStringLiteral(""), QString(), {});
}
