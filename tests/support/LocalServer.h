#pragma once

#include "sample/SampleServer.h"

// The sample server for one test: started in-process on a free loopback port with the bundled
// sample portal (or another data folder), stopped when the test ends. Everything of
// sample::SampleServer is at hand: requests() for what clients sent, faults() to inject
// misbehaviour per path, setHosts() for the hosts document.
//
// Clients close their connections before the server stops (destroy the QNetworkAccessManager
// or call its clearConnectionCache()); the server would close them under a client that keeps
// them. Before it stops, it releases its held replies and waits until every request in flight
// has its answer (a test fails that leaves one unanswered): a request whose server stops under
// it may hear nothing until its time-out and then fail in a later test.
class LocalServer : public sample::SampleServer {
public:
    explicit LocalServer(const QString &dataFolder = bundledData());
    ~LocalServer();

    static QString bundledData();
    QString apiBaseUrl() const; // "http://127.0.0.1:<port>/api", the form of the API base URL
};
