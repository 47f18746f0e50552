#include "Core/API/Hosts/WelmHostProbe.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

QList<WelmProbeReply> WelmHostProbe::getAll(const QList<QUrl> &urls, std::chrono::milliseconds timeout)
{
    QNetworkAccessManager network;
    QEventLoop loop;
    QList<QNetworkReply *> replies;
    qsizetype running = 0;
    for (const QUrl &url : urls) {
        QNetworkReply *reply = nullptr;
        if (url.isValid()) {
            QNetworkRequest request(url);
            request.setTransferTimeout(static_cast<int>(timeout.count()));
            reply = network.get(request);
            ++running;
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&running, &loop] {
                if (--running == 0)
                    loop.quit();
            });
        }
        replies.append(reply);
    }
    if (running > 0) {
        QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QList<WelmProbeReply> results;
    for (QNetworkReply *reply : replies) {
        WelmProbeReply result;
        if (reply && reply->isFinished() && reply->error() == QNetworkReply::NoError) {
            result = {true, reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
        }
        if (reply) {
            QObject::disconnect(reply, nullptr, &loop, nullptr);
            reply->abort();
            delete reply;
        }
        results.append(result);
    }
    return results;
}
