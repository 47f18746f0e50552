#pragma once

#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"

#include <QString>
#include <QUrl>

// The base of the clients that speak to the platform for the portal or for a multi-app
// container rather than for the running app. They send the header set of the app's own client
// except "app" and "portal", which each subclass adds as its role asks, watch the VIP header as
// every platform client does, and carry the user's token afresh each time their shared instance
// is taken. They keep no failover list and send no "sec" value.
class WelmPlatformAPIClient : public WelmHTTPRequestOperationManager
{
public:
    QString defaultUserAgent() const;
    // Sets "token" from the installed client context; no token, no field.
    void refreshToken();

protected:
    explicit WelmPlatformAPIClient(const QUrl &baseURL);

    // One instance per client class, made on first use for the host table's main host then; no
    // later host change reaches it unless its own setAPIHost is called.
    template <class Client>
    static Client &sharedInstance()
    {
        // Never destroyed: requests may still be ending while the process exits.
        static Client *const shared = new Client(mainHostBaseURL());
        shared->refreshToken();
        return *shared;
    }

private:
    static QUrl mainHostBaseURL();
};
