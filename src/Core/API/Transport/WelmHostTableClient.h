#pragma once

#include "Core/Config/WelmAppHostInfo.h"

#include <QString>
#include <QUrl>

// A shared platform client that keeps no host of its own: each request goes to the host table's
// main host as it stands then, and moving the client (setAPIHost, failover) moves the table. So
// --server, host discovery and failover each change one value, and every client and every
// address a screen builds from WelmAppHostInfo::mainHost() agree on it.
template <class Client>
class WelmHostTableClient final : public Client
{
public:
    WelmHostTableClient() : Client(tableBaseURL()) {}

    QUrl baseURL() const override { return tableBaseURL(); }
    void moveToHost(const QString &host) override { WelmAppHostInfo::info().setMainHost(host); }

private:
    static QUrl tableBaseURL() { return Client::apiBaseURLForHost(WelmAppHostInfo::info().mainHost()); }
};
