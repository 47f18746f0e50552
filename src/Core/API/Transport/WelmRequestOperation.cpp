#include "Core/API/Transport/WelmRequestOperation.h"

#include "Core/API/Transport/WelmContentDecoder.h"
#include "Core/API/Transport/WelmMainThread.h"
#include "Core/API/Transport/WelmNetworkSession.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/MainQueue.h"

#include <QMutexLocker>
#include <QNetworkReply>

namespace {

// Small replies decode at once on the main thread, cheaper than two thread hops; larger ones
// (feed pages) on a worker.
constexpr qsizetype inlineDecodeLimit = 64 * 1024;

// Errors below 200 are the connection's or the proxy's (a cancellation and the time-out among
// them): the reply has no usable HTTP answer even if a status line arrived before it ended.
bool isTransportError(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

} // namespace

WelmRequestOperation::WelmRequestOperation(std::weak_ptr<WelmNetworkSession> session,
                                           std::shared_ptr<const WelmAPIResponseSerializer> responseSerializer)
    : m_session(std::move(session)), m_responseSerializer(std::move(responseSerializer))
{
}

void WelmRequestOperation::setRequest(const WelmURLRequest &request)
{
    QMutexLocker lock(&m_mutex);
    m_request = request;
}

void WelmRequestOperation::setCompletionBlocks(SuccessBlock success, FailureBlock failure)
{
    QMutexLocker lock(&m_mutex);
    m_success = std::move(success);
    m_failure = std::move(failure);
}

void WelmRequestOperation::start()
{
    WelmMainThread::run([self = shared_from_this()] { self->beginOnMainThread(); });
}

void WelmRequestOperation::startWithRequest(const WelmURLRequest &request)
{
    setRequest(request);
    start();
}

void WelmRequestOperation::failBeforeStart(const pf::Error &error)
{
    finish(QJsonValue(), error);
}

void WelmRequestOperation::cancel()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_state == State::Finished || m_cancelled)
            return;
        m_cancelled = true;
    }
    WelmMainThread::run([self = shared_from_this()] { self->cancelOnMainThread(); });
}

void WelmRequestOperation::cancelOnMainThread()
{
    QMutexLocker lock(&m_mutex);
    const State state = m_state;
    const QPointer<QNetworkReply> reply = m_reply;
    lock.unlock();
    if (reply && reply->isRunning())
        reply->abort(); // its finished signal reports the cancellation
    else if (state == State::Ready)
        finish(QJsonValue(), WelmURLError::cancelled(url()));
    // Otherwise the reply is being decoded; finish() reports the cancellation.
}

void WelmRequestOperation::beginOnMainThread()
{
    const auto session = m_session.lock();
    QMutexLocker lock(&m_mutex);
    if (m_state != State::Ready)
        return;
    if (m_cancelled || !session) {
        lock.unlock();
        finish(QJsonValue(), WelmURLError::cancelled(url()));
        return;
    }
    m_state = State::Executing;
    const WelmURLRequest request = m_request;
    lock.unlock();

    QNetworkReply *reply = session->send(request);
    lock.relock();
    m_reply = reply;
    lock.unlock();
    // The connection holds the operation until its reply ends, so a caller may drop its handle.
    QObject::connect(reply, &QNetworkReply::finished, reply, [self = shared_from_this()] { self->replyFinished(); });
}

void WelmRequestOperation::replyFinished()
{
    QMutexLocker lock(&m_mutex);
    QNetworkReply *reply = m_reply;
    const bool cancelled = m_cancelled;
    lock.unlock();
    if (!reply)
        return;
    reply->deleteLater();

    const bool hasResponse = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (!hasResponse || isTransportError(reply->error())) {
        finish(QJsonValue(), WelmURLError::fromNetworkError(reply->error(), cancelled, reply->url()));
        return;
    }
    const WelmHTTPResponse response = WelmHTTPResponse::fromReply(*reply);
    lock.relock();
    m_statusCode = response.statusCode;
    lock.unlock();
    m_responseSerializer->checkVipHeader(response);

    const QByteArray data = reply->readAll();
    if (data.size() <= inlineDecodeLimit)
        decodeReply(data, response);
    else
        pf::BackgroundQueue::run([self = shared_from_this(), data, response] { self->decodeReply(data, response); });
}

void WelmRequestOperation::decodeReply(const QByteArray &data, const WelmHTTPResponse &response)
{
    const std::optional<QByteArray> body = WelmContentDecoder::decoded(data, response.header("Content-Encoding"));
    if (!body) {
        finish(QJsonValue(), WelmURLError::undecodableContent(response.url));
        return;
    }
    std::optional<pf::Error> error;
    const QJsonValue responseObject = m_responseSerializer->responseObjectForResponse(response, *body, &error);
    finish(responseObject, std::move(error));
}

void WelmRequestOperation::finish(const QJsonValue &responseObject, std::optional<pf::Error> error)
{
    QMutexLocker lock(&m_mutex);
    if (m_state == State::Finished)
        return;
    m_state = State::Finished;
    error = WelmURLError::reportedEnding(m_cancelled, std::move(error), m_request.url());
    m_responseObject = error ? QJsonValue() : responseObject;
    m_error = error;
    SuccessBlock success = std::move(m_success);
    FailureBlock failure = std::move(m_failure);
    const QJsonValue delivered = m_responseObject;
    lock.unlock();

    pf::MainQueue::post([self = shared_from_this(), success = std::move(success), failure = std::move(failure),
                         delivered, error = std::move(error)] {
        if (error) {
            if (failure)
                failure(self, *error);
        } else if (success) {
            success(self, delivered);
        }
    });
}

QUrl WelmRequestOperation::url() const
{
    QMutexLocker lock(&m_mutex);
    return m_request.url();
}

bool WelmRequestOperation::isCancelled() const
{
    QMutexLocker lock(&m_mutex);
    return m_cancelled;
}

bool WelmRequestOperation::isFinished() const
{
    QMutexLocker lock(&m_mutex);
    return m_state == State::Finished;
}

QJsonValue WelmRequestOperation::responseObject() const
{
    QMutexLocker lock(&m_mutex);
    return m_responseObject;
}

std::optional<pf::Error> WelmRequestOperation::error() const
{
    QMutexLocker lock(&m_mutex);
    return m_error;
}

int WelmRequestOperation::statusCode() const
{
    QMutexLocker lock(&m_mutex);
    return m_statusCode;
}
