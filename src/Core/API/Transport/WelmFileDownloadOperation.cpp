#include "Core/API/Transport/WelmFileDownloadOperation.h"

#include "Core/API/Transport/WelmDownloadFile.h"
#include "Core/API/Transport/WelmMainThread.h"
#include "Core/API/Transport/WelmNetworkSession.h"
#include "Core/API/Transport/WelmReplyWatch.h"
#include "Platform/Foundation/MainQueue.h"

#include <QMutexLocker>
#include <QNetworkReply>

namespace {

// Never destroyed: downloads may still be ending while the process exits.
WelmNetworkSession &downloadSession()
{
    static WelmNetworkSession *const session = new WelmNetworkSession();
    return *session;
}

bool isSuccessStatus(int status)
{
    return status >= 200 && status < 300;
}

// The file must hold the body as the server sent it; with the shared client's own
// "gzip, deflate" the body could arrive compressed, and nothing here would inflate it.
WelmURLRequest withIdentityEncoding(WelmURLRequest request)
{
    request.request.setRawHeader("Accept-Encoding", "identity");
    return request;
}

} // namespace

WelmFileDownloadOperation::WelmFileDownloadOperation(const WelmURLRequest &request, const QString &destinationPath,
                                                     Completion completion, const WelmTransferLimits &limits)
    : m_request(withIdentityEncoding(request)), m_destinationPath(destinationPath), m_limits(limits),
      m_file(std::make_shared<WelmDownloadFile>(destinationPath)), m_completion(std::move(completion))
{ }

WelmFileDownloadOperation::~WelmFileDownloadOperation() = default;

WelmFileDownloadOperation::Ptr WelmFileDownloadOperation::start(const WelmURLRequest &request,
                                                                const QString &destinationPath, Completion completion,
                                                                const WelmTransferLimits &limits)
{
    auto operation = std::make_shared<WelmFileDownloadOperation>(request, destinationPath, std::move(completion), limits);
    WelmMainThread::run([operation] { operation->beginOnMainThread(); });
    return operation;
}

void WelmFileDownloadOperation::cancel()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_state == State::Ending || m_state == State::Finished || m_cancelled)
            return;
        m_cancelled = true;
    }
    WelmMainThread::run([self = shared_from_this()] { self->cancelOnMainThread(); });
}

void WelmFileDownloadOperation::cancelOnMainThread()
{
    // Before the request is sent, the next step sees the flag and reports the cancellation.
    if (m_reply && m_reply->isRunning())
        m_reply->abort(); // its finished signal reports the cancellation
}

bool WelmFileDownloadOperation::isFinished() const
{
    QMutexLocker lock(&m_mutex);
    return m_state == State::Finished;
}

void WelmFileDownloadOperation::clearConnectionCache()
{
    downloadSession().clearConnectionCache();
}

void WelmFileDownloadOperation::beginOnMainThread()
{
    QMutexLocker lock(&m_mutex);
    if (m_state != State::Ready)
        return;
    const bool cancelled = m_cancelled;
    m_state = cancelled ? State::Ending : State::Opening;
    lock.unlock();
    if (cancelled) {
        finish(WelmURLError::cancelled(url()));
        return;
    }
    m_file->open([self = shared_from_this()](const std::optional<pf::Error> &) {
        pf::MainQueue::post([self] { self->sendRequest(); });
    });
}

void WelmFileDownloadOperation::sendRequest()
{
    QMutexLocker lock(&m_mutex);
    const bool cancelled = m_cancelled;
    m_state = State::Receiving;
    lock.unlock();
    if (cancelled || m_file->hasFailed()) {
        end(cancelled ? std::optional(WelmURLError::cancelled(url())) : std::nullopt);
        return;
    }
    m_reply = downloadSession().send(m_request);
    m_watch = new WelmReplyWatch(m_reply, m_limits, [this](const QByteArray &chunk) { takeChunk(chunk); });
    // The connection holds the operation until its reply ends, so a caller may drop its handle;
    // the watch, the reply's child, never outlives it.
    QObject::connect(m_reply, &QNetworkReply::finished, m_reply,
                     [self = shared_from_this()] { self->replyFinished(); });
}

void WelmFileDownloadOperation::takeChunk(const QByteArray &chunk)
{
    if (m_file->hasFailed())
        m_reply->abort(); // the file reports its own error as the download ends
    else
        m_file->append(chunk);
}

void WelmFileDownloadOperation::replyFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    reply->deleteLater();
    m_watch->drain();
    QMutexLocker lock(&m_mutex);
    const bool cancelled = m_cancelled;
    lock.unlock();
    end(m_watch->breach() ? m_watch->breach() : replyError(*reply, cancelled));
}

std::optional<pf::Error> WelmFileDownloadOperation::replyError(const QNetworkReply &reply, bool cancelled) const
{
    if (auto error = WelmURLError::transportError(reply, cancelled))
        return error;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!isSuccessStatus(status))
        return WelmURLError::unacceptableStatus(status, url());
    if (reply.error() != QNetworkReply::NoError)
        return WelmURLError::fromNetworkError(reply.error(), cancelled, url());
    return std::nullopt;
}

void WelmFileDownloadOperation::end(const std::optional<pf::Error> &error)
{
    QMutexLocker lock(&m_mutex);
    m_state = State::Ending;
    lock.unlock();
    m_file->close(error, [self = shared_from_this()](const std::optional<pf::Error> &ending) { self->finish(ending); });
}

void WelmFileDownloadOperation::finish(std::optional<pf::Error> error)
{
    QMutexLocker lock(&m_mutex);
    if (m_state == State::Finished)
        return;
    m_state = State::Finished;
    error = WelmURLError::reportedEnding(m_cancelled, std::move(error), url());
    Completion completion = std::move(m_completion);
    lock.unlock();

    if (!completion)
        return;
    pf::MainQueue::post([self = shared_from_this(), completion = std::move(completion), error = std::move(error)] {
        completion(error ? nullptr : self, error);
    });
}
