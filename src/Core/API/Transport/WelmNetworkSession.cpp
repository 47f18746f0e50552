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
    for (QNetworkReply *reply : m_network->findChildren<QNetworkReply *>()) {
        if (reply->isRunning())
            reply->abort();
    }
}

QNetworkReply *WelmNetworkSession::send(const WelmURLRequest &request)
{
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_network->setAutoDeleteReplies(false);
        m_network->setCache(WelmURLCache::makeSessionCache());
    }
    if (request.method == "POST" || request.request.attribute(SentOnceAttribute).toBool())
        return sendOnce(request);
    if (request.method == "GET")
        return m_network->get(request.request);
    return m_network->sendCustomRequest(request.request, request.method, request.body);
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
    if (m_network)
        m_network->clearConnectionCache();
}

void WelmNetworkSession::release(std::shared_ptr<WelmNetworkSession> session)
{
    if (!session || pf::MainQueue::isMainThread())
        return;
    pf::MainQueue::post([session = std::move(session)]() mutable { session.reset(); });
}
