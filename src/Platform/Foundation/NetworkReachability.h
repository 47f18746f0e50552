#pragma once

#include <QNetworkInformation>
#include <QObject>

namespace pf {

// Whether the device can reach the network, from the system's network information backend.
// When no backend can be loaded, or the backend cannot tell, the network counts as reachable,
// so that requests are tried and fail on their own rather than never being sent. GUI thread.
class NetworkReachability : public QObject
{
    Q_OBJECT

public:
    // Follows the system's backend, loaded on first use.
    static NetworkReachability &shared();
    // Follows the given network information; none counts as reachable.
    explicit NetworkReachability(QNetworkInformation *information);

    bool isReachable() const { return m_reachable; }
    // Only a network known to be down is unreachable.
    static bool isReachable(QNetworkInformation::Reachability reachability);

signals:
    void reachableChanged(bool reachable);

private:
    bool m_reachable = true;
};

} // namespace pf
