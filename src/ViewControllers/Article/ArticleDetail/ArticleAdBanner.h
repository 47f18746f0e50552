#pragma once

#include "UICommon/Ads/JurvanBannerAdViewDelegate.h"
#include "Vendors/AdNetwork/AdNetworkBannerDelegate.h"

#include <QObject>
#include <QPointer>

#include <functional>

class AdNetworkBannerView;
class JurvanBannerAdView;

namespace pf {
class View;
class ViewController;
} // namespace pf

// The banner at the end of an article, only when the configuration shows ads: the ad network's
// banner for the application's slot, or the platform's own banner with the banner ads the
// application already has. The page hears of a banner (tag 2303, 320 × 50) only once it has an
// ad, and a tap on a platform ad opens its address in the in-app web page.
class ArticleAdBanner : public QObject, public AdNetworkBannerDelegate, public JurvanBannerAdViewDelegate
{
    Q_OBJECT

public:
    static constexpr int kBannerTag = 2303;
    static constexpr int kNetworkAdType = 1;
    using Received = std::function<void(pf::View *banner)>;

    // Made by the page, which owns it; a banner that reports after the page went is dropped.
    ArticleAdBanner(pf::ViewController *page, Received received);
    ~ArticleAdBanner() override;

    // Nothing when ads are off.
    void start();
    pf::View *banner() const;

    QString adNetworkBannerAppKey(AdNetworkBannerView *banner) override;
    pf::ViewController *adNetworkBannerViewControllerForPresenting(AdNetworkBannerView *banner) override;
    void adNetworkBannerDidReceiveAd(AdNetworkBannerView *banner) override;
    void bannerAdViewDidReceiveAd(JurvanBannerAdView *view) override;
    void bannerAdViewDidFailToReceiveAdWithError(JurvanBannerAdView *view, const std::optional<pf::Error> &error) override;
    void bannerAdViewClickedWithURL(JurvanBannerAdView *view, const QString &url) override;

private:
    void deliver(pf::View *banner);

    QPointer<pf::ViewController> m_page;
    Received m_received;
    QPointer<AdNetworkBannerView> m_networkBanner;
    QPointer<JurvanBannerAdView> m_platformBanner;
};
