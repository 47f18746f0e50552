#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "UICommon/Ads/JurvanAdBannerViewDelegate.h"
#include "Vendors/AdNetwork/AdNetworkBannerView.h"

#include <QPointer>

#include <memory>

class JurvanHeadline;

// Hosts the ad network's banner for one ad headline of the carousel: the headline's "ad" is the
// network's application key, and the banner counts as ready only once the network has presented
// its ad (then the delegate hears bannerViewDidLoadAd). An ad that fails is noted in the debug
// output and otherwise ignored. The network's content fills the view. GUI thread.
class JurvanAdBannerView : public pf::View, public AdNetworkBannerDelegate
{
    Q_OBJECT

public:
    // The network's kind of banner the carousel asks for.
    static constexpr int kAdType = 4;

    explicit JurvanAdBannerView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~JurvanAdBannerView() override;

    const std::shared_ptr<JurvanHeadline> &headline() const { return m_headline; }
    // A headline with the same item id and ad keeps the banner; any other starts a new one.
    void setHeadline(const std::shared_ptr<JurvanHeadline> &headline);
    JurvanAdBannerViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanAdBannerViewDelegate *delegate) { m_delegate = delegate; }
    AdNetworkBannerView *bannerView() const { return m_bannerView; }

    QString adNetworkBannerAppKey(AdNetworkBannerView *banner) override;
    void adNetworkBannerDidFailToReceiveAd(AdNetworkBannerView *banner, const pf::Error &error) override;
    void adNetworkBannerDidPresentAd(AdNetworkBannerView *banner) override;

protected:
    void layoutSubviews() override;

private:
    void dropBanner();

    std::shared_ptr<JurvanHeadline> m_headline;
    pf::DelegatePointer<JurvanAdBannerViewDelegate> m_delegate;
    QPointer<AdNetworkBannerView> m_bannerView;
};
