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
    // Counts as reachable until followSystem() has loaded the system's backend.
    static NetworkReachability &shared();
    // Follows the given network information; none counts as reachable.
    explicit NetworkReachability(QNetworkInformation *information);

    // Loads the system's backend (once) and follows it. Loading takes a while, so the launch
    // calls it after its first frame rather than whoever asks first.
    void followSystem();

    bool isReachable() const { return m_reachable; }
    // Only a network known to be down is unreachable.
    static bool isReachable(QNetworkInformation::Reachability reachability);

signals:
    void reachableChanged(bool reachable);

private:
    void follow(QNetworkInformation *information);

    bool m_followsSystem = false;
    bool m_reachable = true;
};

} // namespace pf
