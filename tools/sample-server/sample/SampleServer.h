#pragma once

#include "sample/Fault.h"
#include "sample/FaultPlan.h"
#include "sample/HostsDocument.h"
#include "sample/RequestLog.h"

#include <QString>

#include <chrono>
#include <memory>

namespace sample {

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
    // Ends delayed replies at once and drops the connections clients keep open (a browser's
    // idle keep-alive connections, which it closes only when it likes).
    void stop();
    bool isRunning() const;

    quint16 port() const;
    QString host() const;    // "127.0.0.1:<port>", as the hosts table holds host names
    QString baseUrl() const; // "http://127.0.0.1:<port>"

    RequestLog &requests();
    FaultPlan &faults();
    void setHosts(const HostRoles &roles);
    void setUploadTokenLifetime(std::chrono::seconds lifetime);
    // Prints one line per request (method, path, status) to stderr; never headers or bodies.
    void setVerbose(bool verbose);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace sample
