#include "Platform/Foundation/NetworkReachability.h"

namespace pf {

NetworkReachability &NetworkReachability::shared()
{
    static NetworkReachability reachability(
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)
            ? QNetworkInformation::instance()
            : nullptr);
    return reachability;
}

NetworkReachability::NetworkReachability(QNetworkInformation *information)
{
    if (!information)
        return;
    m_reachable = isReachable(information->reachability());
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                const bool reachable = isReachable(reachability);
                if (reachable == m_reachable)
                    return;
                m_reachable = reachable;
                emit reachableChanged(reachable);
            });
}

bool NetworkReachability::isReachable(QNetworkInformation::Reachability reachability)
{
    return reachability != QNetworkInformation::Reachability::Disconnected;
}

} // namespace pf
