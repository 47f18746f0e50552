#include "UICommon/Ads/JurvanFocusImageViewAdHelper.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanHeadline.h"
#include "UICommon/Ads/JurvanAdBannerView.h"

#include <algorithm>

namespace {

bool isSameAd(const std::shared_ptr<JurvanHeadline> &a, const std::shared_ptr<JurvanHeadline> &b)
{
    return a && b && a->itemId == b->itemId && a->ad == b->ad;
}

} // namespace

JurvanFocusImageViewAdHelper::~JurvanFocusImageViewAdHelper()
{
    dropBanners(m_loadingBanners);
    dropBanners(m_validBanners);
}

bool JurvanFocusImageViewAdHelper::isAdHeadline(const std::shared_ptr<JurvanHeadline> &headline)
{
    return headline && !headline->ad.isEmpty();
}

QList<JurvanAdBannerView *> JurvanFocusImageViewAdHelper::alive(const BannerList &banners)
{
    QList<JurvanAdBannerView *> found;
    for (const QPointer<JurvanAdBannerView> &banner : banners) {
        if (banner)
            found.append(banner);
    }
    return found;
}

// The banners' callbacks may be on the stack (a reload the ready banner caused), so they go later.
void JurvanFocusImageViewAdHelper::dropBanners(BannerList &banners)
{
    for (const QPointer<JurvanAdBannerView> &banner : banners) {
        if (!banner)
            continue;
        banner->setDelegate(nullptr);
        banner->removeFromSuperview();
        banner->deleteLater();
    }
    banners.clear();
}

void JurvanFocusImageViewAdHelper::setHeadlines(const HeadlineList &headlines)
{
    if (JurvanHeadline::isHeadlines(m_originalHeadlines, headlines))
        return;
    m_originalHeadlines = headlines;
    m_validHeadlines.clear();
    dropBanners(m_loadingBanners);
    dropBanners(m_validBanners);
    std::copy_if(headlines.cbegin(), headlines.cend(), std::back_inserter(m_validHeadlines),
                 [](const auto &headline) { return !isAdHeadline(headline); });
    if (!WelmAppInfoManager::defaultManager().showAd())
        return;
    for (const std::shared_ptr<JurvanHeadline> &headline : headlines) {
        if (!isAdHeadline(headline))
            continue;
        auto *banner = new JurvanAdBannerView;
        banner->setDelegate(this);
        banner->setHeadline(headline);
        m_loadingBanners.append(banner);
    }
}

JurvanAdBannerView *JurvanFocusImageViewAdHelper::bannerViewForHeadline(const std::shared_ptr<JurvanHeadline> &headline) const
{
    for (JurvanAdBannerView *banner : alive(m_validBanners)) {
        if (headline && banner->headline() && banner->headline()->itemId == headline->itemId)
            return banner;
    }
    return nullptr;
}

void JurvanFocusImageViewAdHelper::bannerViewDidLoadAd(JurvanAdBannerView *bannerView)
{
    const auto loading = std::find(m_loadingBanners.begin(), m_loadingBanners.end(), bannerView);
    if (loading == m_loadingBanners.end())
        return;
    m_loadingBanners.erase(loading);
    m_validBanners.append(bannerView);
    const std::shared_ptr<JurvanHeadline> headline = bannerView->headline();
    insertValidHeadline(headline);
    if (JurvanFocusImageViewAdHelperDelegate *delegate = m_delegate.get())
        delegate->adHelperDidLoadAnAdHeadline(this, headline);
}

// At the headline's index in the server's list, or at the end when fewer are shown.
void JurvanFocusImageViewAdHelper::insertValidHeadline(const std::shared_ptr<JurvanHeadline> &headline)
{
    const auto last = std::find_if(m_originalHeadlines.crbegin(), m_originalHeadlines.crend(),
                                   [&](const auto &original) { return isSameAd(original, headline); });
    if (last == m_originalHeadlines.crend())
        return;
    if (std::any_of(m_validHeadlines.cbegin(), m_validHeadlines.cend(),
                    [&](const auto &shown) { return isSameAd(shown, headline); }))
        return;
    const qsizetype index = std::distance(last, m_originalHeadlines.crend()) - 1;
    if (index > m_validHeadlines.size())
        m_validHeadlines.append(*last);
    else
        m_validHeadlines.insert(index, *last);
}
