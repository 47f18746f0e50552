#pragma once

#include "Core/API/Transport/WelmURLRequest.h"

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// One manager's connection to the network: a QNetworkAccessManager made on first use on the
// main thread, which keeps its connections alive between requests. Lives and dies on the main
// thread; going away aborts what is still running, so every operation still hears its end.
class WelmNetworkSession
{
public:
    WelmNetworkSession();
    ~WelmNetworkSession();
    WelmNetworkSession(const WelmNetworkSession &) = delete;
    WelmNetworkSession &operator=(const WelmNetworkSession &) = delete;

    // Main thread only.
    QNetworkReply *send(const WelmURLRequest &request);
    // Closes the idle kept-alive connections (after a host change, or before a server stops).
    void clearConnectionCache();

    // Destroys the session on the main thread, wherever the last owner lets go of it.
    static void release(std::shared_ptr<WelmNetworkSession> session);

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
};
