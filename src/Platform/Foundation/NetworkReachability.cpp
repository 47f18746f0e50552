/*
 * Reduces the states of a QNetworkInformation source to one flag and signals only when that flag
 * flips. The shared instance starts without a source and counts as reachable until followSystem()
 * attaches one.
 */
#include "Platform/Foundation/NetworkReachability.h"

#include <utility>

namespace pf {

NetworkReachability &NetworkReachability::shared()
{
    static NetworkReachability reachability(nullptr);
    return reachability;
}

NetworkReachability::NetworkReachability(QNetworkInformation *information)
{
    follow(information);
}

void NetworkReachability::followSystem()
{
    // The flag is set before loading, so a first call that finds no backend is not repeated by
    // later ones.
    if (std::exchange(m_followsSystem, true))
        return;
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        follow(QNetworkInformation::instance());
}

void NetworkReachability::follow(QNetworkInformation *information)
{
    if (!information)
        return;
    const bool reachable = isReachable(information->reachability());
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                const bool reachable = isReachable(reachability);
                // Several states count as reachable, so a move from Local to Online emits nothing.
                if (reachable == m_reachable)
                    return;
                m_reachable = reachable;
                emit reachableChanged(reachable);
            });
    if (reachable != m_reachable) {
        // Stored before the signal, so slots that ask isReachable() see the new state.
        m_reachable = reachable;
        emit reachableChanged(reachable);
    }
}

bool NetworkReachability::isReachable(QNetworkInformation::Reachability reachability)
{
    return reachability != QNetworkInformation::Reachability::Disconnected;
}

} // namespace pf
