#pragma once

#include <QString>

#include <chrono>
#include <functional>

class WelmNetworkSession;
struct WelmProbeReply;

// What one host discovery found: whether the hosts document could be read, and the hosts that
// answered their verify text in time (a null QString for one that did not).
struct WelmHostDiscoveryResult
{
    bool documentRead = false;
    QString verifiedMainHost;
    QString verifiedBackupHost;
    QString verifiedImageHost;
    bool mainHostChanged = false;
};

// Host discovery, run at launch and on return to the foreground: fetches the hosts document at
// the host table's dmURL, verifies the main, backup and image hosts it names (each must answer
// the document's verify text at its verify path within the time-out), stores the verified
// ones in the host table and archives it as "hostInfo"; a new main host there is where the shared
// clients send from then on. Then, on the main queue: sets the failover list to the main and
// backup hosts, and warms the upload token. The probes travel asynchronously on the shared API
// client's own connection (WelmHostProbe) and the archive is written on a worker; nothing
// waits, on the GUI thread or on a worker. A discovery asked for while one runs joins it.
class WelmHostDiscovery
{
public:
    using Completion = std::function<void(const WelmHostDiscoveryResult &result)>;

    static constexpr std::chrono::milliseconds defaultTimeout{30000};

    WelmHostDiscovery() = delete;

    // Call on the main thread; the completion runs on it when everything is published. Each of
    // the two steps (the document, then the three hosts at once) has the time-out.
    static void prepareHttpClient(Completion completion = {}, std::chrono::milliseconds timeout = defaultTimeout);
    // Whether a discovery has started and not yet published its result. Main thread.
    static bool isDiscovering();

private:
    static WelmNetworkSession &probeSession();
    static void verifyHosts(const WelmProbeReply &documentReply, std::chrono::milliseconds timeout);
    static void conclude(WelmHostDiscoveryResult result);
    static void storeInHostTable(WelmHostDiscoveryResult &result);
    static void publish();
};
