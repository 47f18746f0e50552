#pragma once

#include "sample/Fault.h"
#include "sample/FaultPlan.h"
#include "sample/HostsDocument.h"
#include "sample/RequestLog.h"
#include "sample/RequestSequences.h"
#include "sample/ServerClock.h"

#include <QString>

#include <chrono>
#include <memory>

namespace sample {

// What the server takes from its clients; the defaults keep a server that runs for hours
// within bounds, and tests set small ones.
struct ServerLimits {
    // A request body larger than this is answered 413 and never routed.
    size_t bodyBytes = 32 * 1024 * 1024;
    // Once a request has begun, it must arrive whole within this time, or its connection closes.
    std::chrono::milliseconds requestReadBudget{5000};
    RequestLog::Limits history;
};

// The local stand-in of the platform: API routes, host discovery, the cloud upload endpoint,
// static web pages and the image host on one loopback port. Requests are served on worker threads; every
// operation here may be called from any thread. Instances share nothing, so several can run
// side by side (a main and a backup host).
class SampleServer {
public:
    explicit SampleServer(const QString &dataFolder);
    ~SampleServer();
    SampleServer(const SampleServer &) = delete;
    SampleServer &operator=(const SampleServer &) = delete;

    // Loads the data folder and listens on 127.0.0.1; port 0 picks a free one.
    bool start(quint16 port = 0, QString *error = nullptr);
    // Ends delayed and trickled replies and idle keep-alive connections at once; a request still
    // arriving holds it up for its read budget at most. Clients close their connections first.
    void stop();
    bool isRunning() const;

    quint16 port() const;
    QString host() const;    // "127.0.0.1:<port>", as the hosts table holds host names
    QString baseUrl() const; // "http://127.0.0.1:<port>"

    RequestLog &requests();
    FaultPlan &faults();
    // Its origin is set anew by every start().
    ServerClock &clock();
    // The request counts of the routes' sequences ("$nth"); every start() resets them.
    RequestSequences &sequences();
    void setHosts(const HostRoles &roles);
    void setUploadTokenLifetime(std::chrono::seconds lifetime);
    // Take effect at the next start().
    void setLimits(const ServerLimits &limits);
    // Prints one line per request (method, path, status) to stderr; never headers or bodies.
    void setVerbose(bool verbose);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace sample
