/*
 * Hosts one ad network banner at a time and acts as its delegate. setHeadline replaces the banner,
 * adNetworkBannerAppKey answers with the current headline's ad, and a presented ad is reported to
 * this view's own delegate.
 */
#include "UICommon/Ads/JurvanAdBannerView.h"

#include "Core/Model/JurvanHeadline.h"
#include "UIUtils/FailureDiagnostic.h"
#include "Vendors/AdNetwork/AdNetwork.h"
#include "Vendors/AdNetwork/AdNetworkBannerView.h"

JurvanAdBannerView::JurvanAdBannerView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    setClipsToBounds(true);
}

JurvanAdBannerView::~JurvanAdBannerView()
{
    // The banner can outlive this destructor body, and must not call back into an object that is
    // already partly destroyed.
    if (m_bannerView)
        m_bannerView->setDelegate(nullptr);
}

void JurvanAdBannerView::setHeadline(const std::shared_ptr<JurvanHeadline> &headline)
{
    // Compares values and not pointers, so a reloaded but equal headline does not restart the ad.
    // The older headline object is then kept.
    if (m_headline && headline && m_headline->itemId == headline->itemId && m_headline->ad == headline->ad)
        return;
    // Stored before the banner is created, because the application key is read from it.
    m_headline = headline;
    dropBanner();
    m_bannerView = AdNetwork::library()->createBanner(kAdType, this);
    m_bannerView->setFrame(bounds());
    m_bannerView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    addSubview(m_bannerView);
}

void JurvanAdBannerView::dropBanner()
{
    if (!m_bannerView)
        return;
    // Cleared first: deleteLater keeps the old banner alive until the event loop runs, and a late
    // callback would be taken for the new headline's.
    m_bannerView->setDelegate(nullptr);
    m_bannerView->removeFromSuperview();
    m_bannerView->deleteLater();
    m_bannerView = nullptr;
}

// The network's content is the banner's last subview, and may hold its own content last.
void JurvanAdBannerView::layoutSubviews()
{
    if (!m_bannerView)
        return;
    const QList<pf::View *> outer = m_bannerView->subviews();
    if (outer.isEmpty())
        return;
    pf::View *content = outer.last();
    // The outer content is sized first, because the inner view is then fitted to its bounds.
    if (content->frame() != m_bannerView->bounds())
        content->setFrame(m_bannerView->bounds());
    const QList<pf::View *> inner = content->subviews();
    if (!inner.isEmpty() && inner.last()->frame() != content->bounds())
        inner.last()->setFrame(content->bounds());
}

QString JurvanAdBannerView::adNetworkBannerAppKey(AdNetworkBannerView *)
{
    return m_headline ? m_headline->ad : QString();
}

void JurvanAdBannerView::adNetworkBannerDidFailToReceiveAd(AdNetworkBannerView *, const pf::Error &)
{
    // The headline stays out of the carousel; nothing else happens.
    PRINT_FAILURE_DIAGNOSTIC(m_headline ? m_headline->description() : QStringLiteral("nil"));
}

void JurvanAdBannerView::adNetworkBannerDidPresentAd(AdNetworkBannerView *)
{
    if (JurvanAdBannerViewDelegate *delegate = m_delegate.get())
        delegate->bannerViewDidLoadAd(this);
}
