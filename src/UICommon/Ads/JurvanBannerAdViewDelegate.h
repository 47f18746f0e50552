#pragma once

#include "Platform/Foundation/Error.h"

#include <QString>

#include <optional>

class JurvanBannerAdView;

// The page that shows a banner strip; every call is required.
class JurvanBannerAdViewDelegate
{
public:
    virtual ~JurvanBannerAdViewDelegate() = default;

    // The first image has loaded: the strip has something to show.
    virtual void bannerAdViewDidReceiveAd(JurvanBannerAdView *view) = 0;
    // No banner ads, a failed fetch, or one image that failed (once per image).
    virtual void bannerAdViewDidFailToReceiveAdWithError(JurvanBannerAdView *view,
                                                         const std::optional<pf::Error> &error) = 0;
    virtual void bannerAdViewClickedWithURL(JurvanBannerAdView *view, const QString &url) = 0;
};
