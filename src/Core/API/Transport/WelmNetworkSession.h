#pragma once

#include "Core/API/Transport/WelmURLRequest.h"

#include <QList>
#include <QNetworkRequest>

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

    // Set on a GET that changes the server: like every POST, it is sent once and never again by
    // the network layer (a dropped connection ends it with an error instead).
    static constexpr QNetworkRequest::Attribute SentOnceAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 1);

    // Main thread only.
    QNetworkReply *send(const WelmURLRequest &request);
    // Closes the kept-alive connections (after a host change, or before a server stops); with
    // requests still running, once the last of them has ended.
    void clearConnectionCache();

    // Destroys the session on the main thread, wherever the last owner lets go of it.
    static void release(std::shared_ptr<WelmNetworkSession> session);

private:
    QNetworkReply *sendOnce(const WelmURLRequest &request);
    QList<QNetworkReply *> runningReplies() const;
    void clearWhenIdle(QNetworkReply *reply);

    std::unique_ptr<QNetworkAccessManager> m_network;
    bool m_clearPending = false;
};
