#include "ViewControllers/Article/ArticleDetail/ArticleAdBanner.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ViewController.h"
#include "UICommon/Ads/JurvanBannerAdView.h"
#include "Vendors/AdNetwork/AdNetwork.h"
#include "Vendors/AdNetwork/AdNetworkBannerView.h"
#include "Vendors/AdNetwork/AdNetworkLibrary.h"
#include "ViewControllers/BaseViewController/WebViewController.h"

namespace {

const QRectF kBannerFrame(0, 0, 320, 50);

} // namespace

ArticleAdBanner::ArticleAdBanner(pf::ViewController *page, Received received)
    : QObject(page), m_page(page), m_received(std::move(received))
{
}

// The network's banner must not call back into a helper that is gone.
ArticleAdBanner::~ArticleAdBanner()
{
    if (m_networkBanner)
        m_networkBanner->setDelegate(nullptr);
    delete m_networkBanner.data();
    delete m_platformBanner.data();
}

void ArticleAdBanner::start()
{
    const WelmAppInfoManager &configuration = WelmAppInfoManager::defaultManager();
    if (!configuration.showAd() || m_networkBanner || m_platformBanner)
        return;
    if (configuration.showBaiduAd()) {
        m_networkBanner = AdNetwork::library()->createBanner(kNetworkAdType, this);
        if (m_networkBanner)
            m_networkBanner->setFrame(kBannerFrame);
        return;
    }
    m_platformBanner = new JurvanBannerAdView(kBannerFrame);
    m_platformBanner->setAdInfo(JurvanAppStatus::sharedInstance().bannerAdInfo);
    m_platformBanner->setDelegate(this);
    m_platformBanner->prepareAdResource();
}

pf::View *ArticleAdBanner::banner() const
{
    if (m_networkBanner)
        return m_networkBanner;
    return m_platformBanner;
}

void ArticleAdBanner::deliver(pf::View *banner)
{
    if (!banner || !m_page)
        return;
    banner->setTag(kBannerTag);
    if (m_received)
        m_received(banner);
}

QString ArticleAdBanner::adNetworkBannerAppKey(AdNetworkBannerView *)
{
    return WelmAppInfoManager::defaultManager().adslotId();
}

pf::ViewController *ArticleAdBanner::adNetworkBannerViewControllerForPresenting(AdNetworkBannerView *)
{
    return m_page;
}

void ArticleAdBanner::adNetworkBannerDidReceiveAd(AdNetworkBannerView *banner)
{
    deliver(banner);
}

void ArticleAdBanner::bannerAdViewDidReceiveAd(JurvanBannerAdView *view)
{
    deliver(view);
}

void ArticleAdBanner::bannerAdViewDidFailToReceiveAdWithError(JurvanBannerAdView *, const std::optional<pf::Error> &)
{
}

void ArticleAdBanner::bannerAdViewClickedWithURL(JurvanBannerAdView *, const QString &url)
{
    pf::NavigationController *stack = m_page ? m_page->navigationController() : nullptr;
    if (!stack)
        return;
    auto *web = new WebViewController;
    web->setOrginURL(url);
    stack->pushViewController(web, true);
}
