#pragma once

class JurvanAdBannerView;

// Hears when an ad headline's banner has shown its ad (the carousel's ad helper).
class JurvanAdBannerViewDelegate
{
public:
    virtual ~JurvanAdBannerViewDelegate() = default;

    virtual void bannerViewDidLoadAd(JurvanAdBannerView *bannerView) { (void)bannerView; }
};
