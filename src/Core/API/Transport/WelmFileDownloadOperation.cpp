#include "Core/API/Transport/WelmFileDownloadOperation.h"

#include "Core/API/Transport/WelmMainThread.h"
#include "Core/API/Transport/WelmNetworkSession.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Platform/Foundation/MainQueue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QNetworkReply>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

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
                                                     Completion completion)
    : m_request(withIdentityEncoding(request)), m_destinationPath(destinationPath), m_completion(std::move(completion))
{ }

WelmFileDownloadOperation::~WelmFileDownloadOperation() = default;

WelmFileDownloadOperation::Ptr WelmFileDownloadOperation::start(const WelmURLRequest &request,
                                                                const QString &destinationPath, Completion completion)
{
    auto operation = std::make_shared<WelmFileDownloadOperation>(request, destinationPath, std::move(completion));
    WelmMainThread::run([operation] { operation->beginOnMainThread(); });
    return operation;
}

void WelmFileDownloadOperation::cancel()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_finished || m_cancelled)
            return;
        m_cancelled = true;
    }
    WelmMainThread::run([self = shared_from_this()] { self->cancelOnMainThread(); });
}

void WelmFileDownloadOperation::cancelOnMainThread()
{
    if (m_reply && m_reply->isRunning()) {
        m_reply->abort(); // its finished signal reports the cancellation
        return;
    }
    QMutexLocker lock(&m_mutex);
    const bool started = m_started;
    lock.unlock();
    if (!started)
        finish(WelmURLError::cancelled(url()));
}

bool WelmFileDownloadOperation::isFinished() const
{
    QMutexLocker lock(&m_mutex);
    return m_finished;
}

void WelmFileDownloadOperation::clearConnectionCache()
{
    downloadSession().clearConnectionCache();
}

void WelmFileDownloadOperation::beginOnMainThread()
{
    QMutexLocker lock(&m_mutex);
    if (m_started || m_finished)
        return;
    m_started = true;
    const bool cancelled = m_cancelled;
    lock.unlock();
    if (cancelled) {
        finish(WelmURLError::cancelled(url()));
        return;
    }

    const QFileInfo destination(m_destinationPath);
    m_file = std::make_unique<QTemporaryFile>(
        QDir(destination.absolutePath()).filePath(destination.fileName() + QStringLiteral(".XXXXXX.part")));
    if (!m_file->open()) {
        finish(fileError(CannotCreateFile, m_file->errorString()));
        return;
    }
    m_reply = downloadSession().send(m_request);
    // The connections hold the operation until its reply ends, so a caller may drop its handle.
    QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply,
                     [self = shared_from_this()] { self->writeAvailableBody(); });
    QObject::connect(m_reply, &QNetworkReply::finished, m_reply,
                     [self = shared_from_this()] { self->replyFinished(); });
}

void WelmFileDownloadOperation::writeAvailableBody()
{
    if (!m_reply || m_writeFailed)
        return;
    const QByteArray chunk = m_reply->readAll();
    if (!chunk.isEmpty() && m_file->write(chunk) != chunk.size()) {
        m_writeFailed = true;
        m_reply->abort();
    }
}

void WelmFileDownloadOperation::replyFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    reply->deleteLater();
    writeAvailableBody();
    if (m_writeFailed) {
        finish(fileError(CannotWriteToFile, m_file->errorString()));
        return;
    }
    if (auto error = replyError()) {
        finish(std::move(error));
        return;
    }
    finish(moveIntoPlace());
}

std::optional<pf::Error> WelmFileDownloadOperation::replyError() const
{
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && !isSuccessStatus(status.toInt()))
        return WelmURLError::unacceptableStatus(status.toInt(), url());
    if (!status.isValid() || m_reply->error() != QNetworkReply::NoError) {
        QMutexLocker lock(&m_mutex);
        return WelmURLError::fromNetworkError(m_reply->error(), m_cancelled, url());
    }
    return std::nullopt;
}

std::optional<pf::Error> WelmFileDownloadOperation::moveIntoPlace()
{
    if (!m_file->flush())
        return fileError(CannotWriteToFile, m_file->errorString());
    m_file->close();
    // QFile::rename refuses to replace an existing file; rename(2) replaces it atomically.
    if (std::rename(QFile::encodeName(m_file->fileName()).constData(), QFile::encodeName(m_destinationPath).constData())
        != 0)
        return fileError(CannotWriteToFile, QString::fromLocal8Bit(std::strerror(errno)));
    m_file->setAutoRemove(false);
    return std::nullopt;
}

void WelmFileDownloadOperation::finish(std::optional<pf::Error> error)
{
    QMutexLocker lock(&m_mutex);
    if (m_finished)
        return;
    m_finished = true;
    error = WelmURLError::reportedEnding(m_cancelled, std::move(error), url());
    Completion completion = std::move(m_completion);
    lock.unlock();

    m_file.reset(); // a temporary file that was not moved into place goes with it
    if (!completion)
        return;
    pf::MainQueue::post([self = shared_from_this(), completion = std::move(completion), error = std::move(error)] {
        completion(error ? nullptr : self, error);
    });
}

pf::Error WelmFileDownloadOperation::fileError(int code, const QString &reason) const
{
    return pf::Error::withDescription(WelmURLError::Domain, code,
                                      QStringLiteral("The downloaded file could not be saved."), reason);
}
