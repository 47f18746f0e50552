#include "Core/API/Transport/WelmNetworkSession.h"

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
    if (request.method == "GET")
        return m_network->get(request.request);
    if (request.method == "POST")
        return m_network->post(request.request, request.body);
    return m_network->sendCustomRequest(request.request, request.method, request.body);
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
