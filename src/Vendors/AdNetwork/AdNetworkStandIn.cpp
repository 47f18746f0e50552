#include "Vendors/AdNetwork/AdNetworkStandIn.h"

#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Vendors/AdNetwork/AdNetworkBannerView.h"

#include <QPointer>

#include <functional>

namespace {

using Creative = AdNetworkStandIn::Creative;

// A banner that looks its creative up once its owner has told it the key. The state is shared
// so that a banner outlives a stand-in that was replaced.
class StandInBanner : public AdNetworkBannerView
{
public:
    using Lookup = std::function<std::optional<Creative>(const QString &appKey)>;

    StandInBanner(int adType, AdNetworkBannerDelegate *delegate, Lookup lookup)
        : AdNetworkBannerView(adType, delegate), m_lookup(std::move(lookup))
    {
        setClipsToBounds(true);
        pf::MainQueue::post(this, [this] { fetch(); });
    }

private:
    void fetch()
    {
        AdNetworkBannerDelegate *owner = delegate();
        if (!owner)
            return;
        const QString appKey = owner->adNetworkBannerAppKey(this);
        owner->adNetworkBannerViewControllerForPresenting(this);
        const std::optional<Creative> creative = m_lookup(appKey);
        if (!creative || creative->outcome == Creative::Outcome::Failed) {
            if (AdNetworkBannerDelegate *told = delegate())
                told->adNetworkBannerDidFailToReceiveAd(
                    this, pf::Error::withDescription(AdNetworkStandIn::ErrorDomain, AdNetworkStandIn::NoFillError,
                                                     QStringLiteral("no ad for this key")));
            return;
        }
        QPointer<StandInBanner> self(this);
        if (AdNetworkBannerDelegate *told = delegate())
            told->adNetworkBannerDidReceiveAd(this);
        if (!self || creative->outcome != Creative::Outcome::Presented)
            return;
        auto *content = new pf::ImageView(creative->picture, this);
        content->setFrame(bounds());
        content->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
        content->setClipsToBounds(true);
        if (AdNetworkBannerDelegate *told = delegate())
            told->adNetworkBannerDidPresentAd(this);
    }

    Lookup m_lookup;
};

} // namespace

AdNetworkStandIn::AdNetworkStandIn() : m_state(std::make_shared<State>()) {}

void AdNetworkStandIn::setCreative(const QString &appKey, const Creative &creative)
{
    m_state->creatives.insert(appKey, creative);
}

void AdNetworkStandIn::removeAllCreatives()
{
    m_state->creatives.clear();
}

QStringList AdNetworkStandIn::requestedAppKeys() const
{
    return m_state->requested;
}

AdNetworkBannerView *AdNetworkStandIn::createBanner(int adType, AdNetworkBannerDelegate *delegate)
{
    const std::shared_ptr<State> state = m_state;
    return new StandInBanner(adType, delegate, [state](const QString &appKey) -> std::optional<Creative> {
        state->requested.append(appKey);
        const auto found = state->creatives.constFind(appKey);
        return found == state->creatives.cend() ? std::nullopt : std::optional<Creative>(*found);
    });
}
