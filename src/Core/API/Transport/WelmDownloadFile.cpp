#include "Core/API/Transport/WelmDownloadFile.h"

#include "Core/API/Transport/WelmContentDecoder.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Platform/Foundation/SerialQueue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Never destroyed: downloads may still be ending while the process exits.
pf::SerialQueue &fileQueue()
{
    static pf::SerialQueue *const queue = new pf::SerialQueue();
    return *queue;
}

} // namespace

WelmDownloadFile::WelmDownloadFile(const QString &destinationPath) : m_destinationPath(destinationPath) { }

WelmDownloadFile::~WelmDownloadFile() = default;

void WelmDownloadFile::open(Done done)
{
    fileQueue().async([self = shared_from_this(), done = std::move(done)] {
        const QFileInfo destination(self->m_destinationPath);
        self->m_file = std::make_unique<QTemporaryFile>(
            QDir(destination.absolutePath()).filePath(destination.fileName() + QStringLiteral(".XXXXXX.part")));
        if (!self->m_file->open())
            self->fail(WelmURLError::CannotCreateFile, self->m_file->errorString());
        done(self->m_error);
    });
}

void WelmDownloadFile::decodeAs(const QByteArray &contentEncoding, qsizetype maxSize, const QUrl &url)
{
    fileQueue().async([self = shared_from_this(), contentEncoding, maxSize, url] {
        self->m_url = url;
        self->m_maxSize = maxSize;
        self->m_inflater = WelmContentDecoder::inflaterFor(contentEncoding, maxSize);
        if (!self->m_inflater)
            self->fail(WelmURLError::undecodableContent(url));
    });
}

void WelmDownloadFile::append(const QByteArray &chunk)
{
    fileQueue().async([self = shared_from_this(), chunk] { self->write(chunk); });
}

void WelmDownloadFile::close(const std::optional<pf::Error> &transferError, Done done)
{
    fileQueue().async([self = shared_from_this(), transferError, done = std::move(done)] {
        std::optional<pf::Error> error = self->m_error ? self->m_error : transferError;
        if (!error && self->m_inflater && !self->m_inflater->hasEnded())
            error = WelmURLError::undecodableContent(self->m_url); // cut short
        if (!error && self->m_file)
            error = self->moveIntoPlace();
        self->m_file.reset(); // a temporary file that was not moved into place goes with it
        done(error);
    });
}

void WelmDownloadFile::write(const QByteArray &chunk)
{
    if (m_error || !m_file)
        return;
    QByteArray content;
    if (m_inflater && !m_inflater->feed(chunk, content)) {
        const bool tooLarge = m_inflater->failure() == WelmContentInflater::Failure::TooLarge;
        fail(tooLarge ? WelmURLError::tooLarge(m_maxSize, m_url) : WelmURLError::undecodableContent(m_url));
        return;
    }
    const QByteArray &bytes = m_inflater ? content : chunk;
    if (m_file->write(bytes) != bytes.size())
        fail(WelmURLError::CannotWriteToFile, m_file->errorString());
}

std::optional<pf::Error> WelmDownloadFile::moveIntoPlace()
{
    if (!m_file->flush()) {
        fail(WelmURLError::CannotWriteToFile, m_file->errorString());
        return m_error;
    }
    m_file->close();
    // QFile::rename refuses to replace an existing file; rename(2) replaces it atomically.
    if (std::rename(QFile::encodeName(m_file->fileName()).constData(), QFile::encodeName(m_destinationPath).constData())
        != 0) {
        fail(WelmURLError::CannotWriteToFile, QString::fromLocal8Bit(std::strerror(errno)));
        return m_error;
    }
    m_file->setAutoRemove(false);
    return std::nullopt;
}

void WelmDownloadFile::fail(int code, const QString &reason)
{
    fail(pf::Error::withDescription(WelmURLError::Domain, code, QStringLiteral("The downloaded file could not be saved."),
                                    reason));
}

void WelmDownloadFile::fail(const pf::Error &error)
{
    m_error = error;
    m_failed = true;
}
