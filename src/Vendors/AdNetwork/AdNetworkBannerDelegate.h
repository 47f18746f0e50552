#pragma once

#include "Platform/Foundation/Error.h"

#include <QString>

namespace pf {
class ViewController;
} // namespace pf

class AdNetworkBannerView;

// What the ad network's banner asks of its owner and tells it, as the network's library calls
// its banner delegate. Only the application key must be answered.
class AdNetworkBannerDelegate
{
public:
    virtual ~AdNetworkBannerDelegate() = default;

    // The key the banner's request is made with; asked once, when the banner starts fetching.
    virtual QString adNetworkBannerAppKey(AdNetworkBannerView *banner) = 0;
    // The screen a full-screen ad page would be shown over; none by default.
    virtual pf::ViewController *adNetworkBannerViewControllerForPresenting(AdNetworkBannerView *banner)
    {
        (void)banner;
        return nullptr;
    }
    virtual void adNetworkBannerDidReceiveAd(AdNetworkBannerView *banner) { (void)banner; }
    virtual void adNetworkBannerDidFailToReceiveAd(AdNetworkBannerView *banner, const pf::Error &error)
    {
        (void)banner;
        (void)error;
    }
    // The ad is on screen in the banner: the moment it counts as shown.
    virtual void adNetworkBannerDidPresentAd(AdNetworkBannerView *banner) { (void)banner; }
};
