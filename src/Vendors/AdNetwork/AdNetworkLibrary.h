#pragma once

class AdNetworkBannerDelegate;
class AdNetworkBannerView;

// The ad network's closed library as the application uses it: banners made with an ad type and
// a delegate. A real adapter wraps the vendor's library behind this interface. GUI thread.
class AdNetworkLibrary
{
public:
    virtual ~AdNetworkLibrary() = default;

    // A new banner without a superview (the caller owns it), already on its way to an ad.
    virtual AdNetworkBannerView *createBanner(int adType, AdNetworkBannerDelegate *delegate) = 0;
};
