#pragma once

#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"
#include "Core/API/Transport/WelmHostTableClient.h"

#include <QString>
#include <QUrl>

// The base of the clients that speak to the platform for the portal or for a multi-app
// container rather than for the running app. They send the header set of the app's own client
// except "app" and "portal", which each subclass adds as its role asks, watch the VIP header as
// every platform client does, and read the user's token afresh for each request. Their shared
// instances send to the host table's main host, as the app's own client does. They keep no
// failover list and send no "sec" value.
class WelmPlatformAPIClient : public WelmHTTPRequestOperationManager
{
public:
    QString defaultUserAgent() const;

protected:
    explicit WelmPlatformAPIClient(const QUrl &baseURL);

    // "token", "device" and "Ver", read per request; an empty value, no field.
    QList<QPair<QString, QString>> stateHeaders() const override;

    // One instance per client class, made on first use.
    template <class Client>
    static Client &sharedInstance()
    {
        // Never destroyed: requests may still be ending while the process exits.
        static Client *const shared = new WelmHostTableClient<Client>();
        return *shared;
    }
};
