#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Ads/JurvanAdBannerViewDelegate.h"
#include "UICommon/Ads/JurvanFocusImageViewAdHelperDelegate.h"

#include <QList>
#include <QPointer>

#include <memory>

class JurvanAdBannerView;
class JurvanHeadline;

// The carousel's headlines: those without an ad at once, each ad headline (a non-empty "ad")
// only once its banner has presented an ad, at its place in the server's order as far as the
// headlines already shown allow. An ad that never comes leaves its headline out. With the
// configuration's ad switch off no banner is made and ad headlines are never shown. The helper
// owns the banners; the carousel's pages only show them. GUI thread.
class JurvanFocusImageViewAdHelper : public JurvanAdBannerViewDelegate
{
public:
    using HeadlineList = QList<std::shared_ptr<JurvanHeadline>>;

    JurvanFocusImageViewAdHelper() = default;
    ~JurvanFocusImageViewAdHelper() override;
    JurvanFocusImageViewAdHelper(const JurvanFocusImageViewAdHelper &) = delete;
    JurvanFocusImageViewAdHelper &operator=(const JurvanFocusImageViewAdHelper &) = delete;

    // Equal headlines (item ids and ads, in order) keep everything as it is.
    void setHeadlines(const HeadlineList &headlines);
    const HeadlineList &originalHeadlines() const { return m_originalHeadlines; }
    const HeadlineList &validHeadlines() const { return m_validHeadlines; }
    QList<JurvanAdBannerView *> loadingBanners() const { return alive(m_loadingBanners); }
    QList<JurvanAdBannerView *> validBanners() const { return alive(m_validBanners); }
    // The first ready banner whose headline has the headline's item id.
    JurvanAdBannerView *bannerViewForHeadline(const std::shared_ptr<JurvanHeadline> &headline) const;

    JurvanFocusImageViewAdHelperDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanFocusImageViewAdHelperDelegate *delegate) { m_delegate = delegate; }

    void insertValidHeadline(const std::shared_ptr<JurvanHeadline> &headline);
    void bannerViewDidLoadAd(JurvanAdBannerView *bannerView) override;

    static bool isAdHeadline(const std::shared_ptr<JurvanHeadline> &headline);

private:
    using BannerList = QList<QPointer<JurvanAdBannerView>>;
    static QList<JurvanAdBannerView *> alive(const BannerList &banners);
    static void dropBanners(BannerList &banners);

    HeadlineList m_originalHeadlines;
    HeadlineList m_validHeadlines;
    BannerList m_loadingBanners;
    BannerList m_validBanners;
    pf::DelegatePointer<JurvanFocusImageViewAdHelperDelegate> m_delegate;
};
