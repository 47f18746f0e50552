#include "Core/API/Transport/WelmNetworkSession.h"

#include "Core/API/Transport/WelmOnceBody.h"
#include "Core/Utilities/WelmURLCache.h"
#include "Platform/Foundation/MainQueue.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

WelmNetworkSession::WelmNetworkSession() = default;

WelmNetworkSession::~WelmNetworkSession()
{
    if (!m_network)
        return;
    for (QNetworkReply *reply : runningReplies())
        reply->abort();
}

QNetworkReply *WelmNetworkSession::send(const WelmURLRequest &request)
{
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_network->setAutoDeleteReplies(false);
        m_network->setCache(WelmURLCache::makeSessionCache());
    }
    QNetworkReply *reply = nullptr;
    if (request.method == "POST" || request.request.attribute(SentOnceAttribute).toBool())
        reply = sendOnce(request);
    else if (request.method == "GET")
        reply = m_network->get(request.request);
    else
        reply = m_network->sendCustomRequest(request.request, request.method, request.body);
    clearWhenIdle(reply);
    return reply;
}

QNetworkReply *WelmNetworkSession::sendOnce(const WelmURLRequest &request)
{
    QNetworkRequest once = request.request;
    // With its length known the body is streamed as it is, not buffered into one Qt could rewind.
    once.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    once.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *body = new WelmOnceBody(request.body);
    QNetworkReply *reply = request.method == "POST" ? m_network->post(once, body)
                                                    : m_network->sendCustomRequest(once, request.method, body);
    body->setParent(reply);
    return reply;
}

void WelmNetworkSession::clearConnectionCache()
{
    if (!m_network)
        return;
    // Qt's clear also drops the connections under requests still running, which then hear
    // nothing until their transfer time-out; so it waits for the last of them (clearWhenIdle).
    m_clearPending = !runningReplies().isEmpty();
    if (!m_clearPending)
        m_network->clearConnectionCache();
}

void WelmNetworkSession::clearWhenIdle(QNetworkReply *reply)
{
    // Queued: the clear stops the network thread, not to be done inside a reply's own signal.
    QObject::connect(reply, &QNetworkReply::finished, m_network.get(), [this] {
        if (m_clearPending)
            QMetaObject::invokeMethod(m_network.get(), [this] { clearConnectionCache(); }, Qt::QueuedConnection);
    });
}

QList<QNetworkReply *> WelmNetworkSession::runningReplies() const
{
    QList<QNetworkReply *> running;
    for (QNetworkReply *reply : m_network->findChildren<QNetworkReply *>()) {
        if (reply->isRunning())
            running.append(reply);
    }
    return running;
}

void WelmNetworkSession::release(std::shared_ptr<WelmNetworkSession> session)
{
    if (!session || pf::MainQueue::isMainThread())
        return;
    pf::MainQueue::post([session = std::move(session)]() mutable { session.reset(); });
}
