/*
 * Carries one request to a single reported ending. start() goes to the main thread, sends through
 * the session and gathers body chunks from a WelmReplyWatch; once the reply ends, what is left is
 * drained, checked for a breach or transport error, and decoded inline or on a worker. Success,
 * failure and cancellation all end in finish(), which settles the outcome and posts the block.
 * m_mutex guards the state shared between threads and is not recursive, so it must be released
 * before calling finish(), url() or abort().
 */
#include "Core/API/Transport/WelmRequestOperation.h"

#include "Core/API/Transport/ServerTime.h"
#include "Core/API/Transport/WelmMainThread.h"
#include "Core/API/Transport/WelmNetworkSession.h"
#include "Core/API/Transport/WelmReplyWatch.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/RequestsInFlight.h"

#include <QMutexLocker>
#include <QNetworkReply>

#include <limits>
#include <utility>

namespace {

// Replies that inflate to no more than this decode at once on the main thread, cheaper than two
// thread hops; larger ones (feed pages) on a worker. What counts is the inflated size: a few
// kilobytes of gzip may inflate to megabytes.
constexpr qsizetype inlineDecodeLimit = 64 * 1024;

QByteArray joined(const QByteArrayList &chunks)
{
    // A single chunk is returned as a shared copy, without copying its bytes.
    return chunks.size() == 1 ? chunks.constFirst() : chunks.join();
}

} // namespace

WelmRequestOperation::WelmRequestOperation(std::weak_ptr<WelmNetworkSession> session,
                                           std::shared_ptr<const WelmAPIResponseSerializer> responseSerializer,
                                           const WelmTransferLimits &limits)
    : m_session(std::move(session)), m_responseSerializer(std::move(responseSerializer)), m_limits(limits)
{
}

void WelmRequestOperation::setRequest(const WelmURLRequest &request)
{
    QMutexLocker lock(&m_mutex);
    m_request = request;
}

void WelmRequestOperation::setDecoding(Decoding decoding)
{
    QMutexLocker lock(&m_mutex);
    m_decoding = decoding;
}

void WelmRequestOperation::setCompletionBlocks(SuccessBlock success, FailureBlock failure)
{
    QMutexLocker lock(&m_mutex);
    m_success = std::move(success);
    m_failure = std::move(failure);
}

void WelmRequestOperation::setUploadProgressBlock(UploadProgressBlock progress)
{
    QMutexLocker lock(&m_mutex);
    m_uploadProgress = std::move(progress);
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
    // The state is still Ready here, so finish() leaves the in-flight count alone; a later start()
    // finds the operation finished and does nothing.
    finish(QJsonValue(), error);
}

void WelmRequestOperation::cancel()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_state == State::Finished || m_cancelled)
            return;
        // Set before the hop to the main thread, so a reply that finishes decoding in between is
        // still reported as cancelled.
        m_cancelled = true;
    }
    WelmMainThread::run([self = shared_from_this()] { self->cancelOnMainThread(); });
}

void WelmRequestOperation::cancelOnMainThread()
{
    QMutexLocker lock(&m_mutex);
    const State state = m_state;
    const QPointer<QNetworkReply> reply = m_reply;
    // abort() emits finished synchronously, and replyFinished() takes this mutex: holding it here
    // would deadlock.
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
    // A second start, or one after the operation has ended, has no effect.
    if (m_state != State::Ready)
        return;
    if (m_cancelled || !session) {
        lock.unlock();
        finish(QJsonValue(), WelmURLError::cancelled(url()));
        return;
    }
    // Executing and began() go together: finish() calls ended() only when it finds this state,
    // which keeps the count balanced.
    m_state = State::Executing;
    pf::RequestsInFlight::began();
    // Copies, so that the request is sent without the lock held.
    const WelmURLRequest request = m_request;
    const UploadProgressBlock progress = m_uploadProgress;
    lock.unlock();

    QNetworkReply *reply = session->send(request);
    if (progress) {
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [progress](qint64 sent, qint64 total) {
            // Qt gives a total of -1 while the size is unknown; such reports are dropped, so a
            // progress block may divide by the total.
            if (total > 0)
                progress(sent, total);
        });
    }
    lock.relock();
    m_reply = reply;
    lock.unlock();
    // The watch, the reply's child, hands the body over as it arrives. The connection below holds
    // the operation until its reply ends, so a caller may drop its handle and the watch never
    // outlives the operation.
    m_watch = new WelmReplyWatch(reply, m_limits, [this](const QByteArray &chunk) {
        m_bodyChunks.append(chunk);
        // Counted along the way, so decodeReply() can choose a thread without walking the chunks.
        m_bodySize += chunk.size();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [self = shared_from_this()] { self->replyFinished(); });
}

void WelmRequestOperation::replyFinished()
{
    QMutexLocker lock(&m_mutex);
    QNetworkReply *reply = m_reply;
    // The flag as it stood when the reply ended. A cancel during the drain or the decoding is
    // picked up by finish() instead.
    const bool cancelled = m_cancelled;
    lock.unlock();
    if (!reply)
        return;
    // The rest of a large body is read over the next turns; the reply stays until it is. A reply
    // taken away meanwhile (its session gone) ends the call as cancelled, never leaves it open.
    const auto replyGone = std::make_shared<QMetaObject::Connection>(
        QObject::connect(m_watch, &QObject::destroyed, [weak = weak_from_this(), url = reply->request().url()] {
            if (const auto self = weak.lock())
                self->finish(QJsonValue(), WelmURLError::cancelled(url));
        }));
    m_watch->drainThen([self = shared_from_this(), reply, cancelled, replyGone] {
        // The reply's deletion takes the watch with it, perhaps while a worker is still decoding.
        // Left connected, that would end a good reply as cancelled.
        QObject::disconnect(*replyGone);
        // Deferred, because bodyRead() still reads the reply's headers and this may be running
        // inside one of its signals.
        reply->deleteLater();
        self->bodyRead(*reply, cancelled);
    });
}

void WelmRequestOperation::bodyRead(const QNetworkReply &reply, bool cancelled)
{
    // Must come before the transport check: the watch ends a breach with abort(), which Qt reports
    // as a plain cancellation.
    if (const auto &breach = m_watch->breach()) {
        finish(QJsonValue(), *breach);
        return;
    }
    ServerTime::noteDateField(reply.rawHeader("Date")); // a refusal's date is as good
    if (auto error = WelmURLError::transportError(reply, cancelled)) {
        finish(QJsonValue(), std::move(error));
        return;
    }
    // Taken out of the reply, which will be gone by the time a worker decodes.
    const WelmHTTPResponse response = WelmHTTPResponse::fromReply(reply);
    {
        QMutexLocker lock(&m_mutex);
        // Reached only without a breach or transport error; otherwise the status code stays 0.
        m_statusCode = response.statusCode;
    }
    // Done here on the main thread, whichever thread decodes the body.
    m_responseSerializer->checkVipHeader(response);

    decodeReply(std::exchange(m_bodyChunks, {}), response);
}

void WelmRequestOperation::decodeReply(QByteArrayList chunks, const WelmHTTPResponse &response)
{
    // Coded bodies inflate to at least about their own size, so one larger than the inline limit
    // goes to a worker whole, joined there.
    if (std::exchange(m_bodySize, 0) > inlineDecodeLimit) {
        // For example, a body of 70,000 bytes comes here, while one of exactly 65,536 is still
        // tried inline.
        pf::BackgroundQueue::run([self = shared_from_this(), chunks = std::move(chunks), response] {
            self->decodeOnWorker(joined(chunks), response);
        });
        return;
    }
    const QByteArray data = joined(chunks);
    WelmContentDecoder::Failure failure = WelmContentDecoder::Failure::None;
    // The limit here is the inline one, so TooLarge only means "not on this thread": 3 KB of gzip
    // holding 2 MB fails here and is decoded again on a worker under the transfer's own cap.
    const auto body = WelmContentDecoder::decoded(data, response.header("Content-Encoding"), inlineDecodeLimit, &failure);
    if (failure == WelmContentDecoder::Failure::TooLarge)
        pf::BackgroundQueue::run([self = shared_from_this(), data, response] { self->decodeOnWorker(data, response); });
    else
        finishDecoding(body, failure, response);
}

void WelmRequestOperation::decodeOnWorker(const QByteArray &data, const WelmHTTPResponse &response)
{
    // A maxBytes of 0 means no cap, as it does in the watch.
    const qsizetype cap = m_limits.maxBytes > 0 ? m_limits.maxBytes : std::numeric_limits<qsizetype>::max();
    WelmContentDecoder::Failure failure = WelmContentDecoder::Failure::None;
    const auto body = WelmContentDecoder::decoded(data, response.header("Content-Encoding"), cap, &failure);
    finishDecoding(body, failure, response);
}

void WelmRequestOperation::finishDecoding(const std::optional<QByteArray> &body, WelmContentDecoder::Failure failure,
                                          const WelmHTTPResponse &response)
{
    // Only the worker passes TooLarge on, so here it means the transfer's cap was exceeded, not
    // the inline limit.
    if (failure == WelmContentDecoder::Failure::TooLarge) {
        finish(QJsonValue(), WelmURLError::tooLarge(m_limits.maxBytes, response.url));
        return;
    }
    if (!body) {
        finish(QJsonValue(), WelmURLError::undecodableContent(response.url));
        return;
    }
    // This may run on the main thread or a worker, hence the lock; it is dropped before parsing,
    // so a long parse does not block cancel() or the getters.
    QMutexLocker lock(&m_mutex);
    const Decoding decoding = m_decoding;
    lock.unlock();
    std::optional<pf::Error> error;
    if (decoding == Decoding::Document) {
        const auto document = m_responseSerializer->documentForResponse(response, *body, &error);
        // The value stays null in this mode; the success block reads responseDocument() from the
        // operation.
        finish(QJsonValue(), std::move(error), document);
        return;
    }
    const QJsonValue responseObject = m_responseSerializer->responseObjectForResponse(response, *body, &error);
    finish(responseObject, std::move(error));
}

void WelmRequestOperation::finish(const QJsonValue &responseObject, std::optional<pf::Error> error,
                                  const std::optional<pf::JsonDom> &responseDocument)
{
    QMutexLocker lock(&m_mutex);
    // The first ending wins. A cancellation and a decoded reply can both get here, and the later
    // one is dropped.
    if (m_state == State::Finished)
        return;
    // Must be read before the state is overwritten on the next line.
    const bool wasSent = m_state == State::Executing;
    m_state = State::Finished;
    // Turns a result that arrived after cancel() into a cancellation. The address is read from
    // m_request because url() would lock the mutex again.
    error = WelmURLError::reportedEnding(m_cancelled, std::move(error), m_request.url());
    m_responseObject = error ? QJsonValue() : responseObject;
    m_responseDocument = error ? pf::JsonDom() : responseDocument.value_or(pf::JsonDom());
    m_error = error;
    // Moved out of the members, so that whatever the blocks capture, perhaps this operation
    // itself, is let go once they have run.
    SuccessBlock success = std::move(m_success);
    FailureBlock failure = std::move(m_failure);
    const QJsonValue delivered = m_responseObject;
    lock.unlock();

    // Posted even when already on the main thread, so a block does not run inside the call that
    // caused the ending.
    pf::MainQueue::post([self = shared_from_this(), success = std::move(success), failure = std::move(failure),
                         delivered, error = std::move(error), wasSent] {
        if (error) {
            if (failure)
                failure(self, *error);
        } else if (success) {
            success(self, delivered);
        }
        // The count drops only after the block has returned, and only for a request that was
        // counted by began().
        if (wasSent)
            pf::RequestsInFlight::ended();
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
    // Null until the operation finishes, and also after an error or in Document mode.
    QMutexLocker lock(&m_mutex);
    return m_responseObject;
}

pf::JsonDom WelmRequestOperation::responseDocument() const
{
    QMutexLocker lock(&m_mutex);
    return m_responseDocument;
}

std::optional<pf::Error> WelmRequestOperation::error() const
{
    QMutexLocker lock(&m_mutex);
    return m_error;
}

int WelmRequestOperation::statusCode() const
{
    // Set before decoding, so it can be non-zero while isFinished() is still false.
    QMutexLocker lock(&m_mutex);
    return m_statusCode;
}

QVariantMap WelmRequestOperation::userInfo() const
{
    QMutexLocker lock(&m_mutex);
    return m_userInfo;
}

void WelmRequestOperation::setUserInfo(const QVariantMap &userInfo)
{
    QMutexLocker lock(&m_mutex);
    m_userInfo = userInfo;
}
