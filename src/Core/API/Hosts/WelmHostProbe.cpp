#include "Core/API/Hosts/WelmHostProbe.h"

#include "Core/API/Transport/WelmNetworkSession.h"
#include "Core/API/Transport/WelmReplyWatch.h"
#include "Platform/Foundation/MainQueue.h"

#include <QNetworkReply>

#include <memory>

namespace {

struct ProbeBatch
{
    QList<WelmProbeReply> replies;
    qsizetype running = 0;
    WelmHostProbe::Completion completion;

    void oneEnded()
    {
        if (--running == 0 && completion)
            completion(replies);
    }
};

WelmURLRequest probeRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    return {request, QByteArrayLiteral("GET"), {}};
}

} // namespace

void WelmHostProbe::getAll(WelmNetworkSession &session, const QList<QUrl> &urls, std::chrono::milliseconds timeout,
                           Completion completion)
{
    auto batch = std::make_shared<ProbeBatch>();
    batch->replies.resize(urls.size());
    batch->completion = std::move(completion);
    batch->running = 1; // held until every probe is sent, so none can end the batch early
    const WelmTransferLimits limits{MaxBodyBytes, timeout, {}};
    for (qsizetype index = 0; index < urls.size(); ++index) {
        if (!urls.at(index).isValid())
            continue;
        ++batch->running;
        QNetworkReply *reply = session.send(probeRequest(urls.at(index)));
        auto *watch = new WelmReplyWatch(reply, limits, [batch, index](const QByteArray &chunk) {
            batch->replies[index].body.append(chunk);
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [batch, index, reply, watch] {
            reply->deleteLater();
            watch->drain();
            WelmProbeReply &result = batch->replies[index];
            result.answered = !watch->breach() && reply->error() == QNetworkReply::NoError;
            result.statusCode = result.answered ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
            if (!result.answered)
                result.body.clear();
            batch->oneEnded();
        });
    }
    // Even with nothing to probe, the completion comes on a later turn, never inside the call.
    pf::MainQueue::post([batch] { batch->oneEnded(); });
}
