#pragma once

#include "Platform/UI/Images/Image.h"
#include "Vendors/AdNetwork/AdNetworkLibrary.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Our own stand-in for the ad network's closed library, which cannot be had here. It contacts
// nobody: a banner delivers only the creative it was given for its application key (by a test,
// or by whoever sets the stand-in up), and fails with "no fill" for any other key, as a network
// without an ad for that key does. Each banner asks its delegate for the key one turn of the
// event loop after it was made, then reports as the library does: received, then presented
// with the picture as its last subview (or only received, or failed, as the creative says).
// GUI thread.
class AdNetworkStandIn : public AdNetworkLibrary
{
public:
    struct Creative
    {
        enum class Outcome { Presented, ReceivedOnly, Failed };
        Outcome outcome = Outcome::Presented;
        pf::Image picture;
    };

    static inline const QString ErrorDomain = QStringLiteral("AdNetworkStandIn");
    static constexpr int NoFillError = 204;

    AdNetworkStandIn();

    void setCreative(const QString &appKey, const Creative &creative);
    void removeAllCreatives();
    // The keys banners asked with, in order (tests).
    QStringList requestedAppKeys() const;

    AdNetworkBannerView *createBanner(int adType, AdNetworkBannerDelegate *delegate) override;

private:
    struct State
    {
        QHash<QString, Creative> creatives;
        QStringList requested;
    };
    std::shared_ptr<State> m_state;
};
