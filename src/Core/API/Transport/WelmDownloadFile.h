#pragma once

#include "Platform/Foundation/Error.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QTemporaryFile;
class WelmContentInflater;

// The file one download writes, kept off the GUI thread: a temporary file beside the
// destination, written chunk by chunk on a serial queue that all downloads share, then renamed
// over the destination or removed. Every call returns at once and its work runs in call order;
// the Done blocks run on the queue's thread. So the destination holds a complete download or
// nothing new, and the temporary file is gone before the download reports its end. A body the
// server sent coded is inflated on the way, so the file holds the content, never its coding.
class WelmDownloadFile : public std::enable_shared_from_this<WelmDownloadFile>
{
public:
    using Done = std::function<void(const std::optional<pf::Error> &error)>;

    explicit WelmDownloadFile(const QString &destinationPath);
    ~WelmDownloadFile();

    // Done with nullopt once the temporary file is open, or with the error of making it.
    void open(Done done);
    // The chunks that follow are in this content coding and inflate to at most maxSize bytes;
    // an unknown coding, a body that does not inflate whole or one inflating past maxSize fails
    // the file with the transport's error for it.
    void decodeAs(const QByteArray &contentEncoding, qsizetype maxSize, const QUrl &url);
    void append(const QByteArray &chunk);
    // Whether making or writing the file failed; any thread.
    bool hasFailed() const { return m_failed; }
    // Ends the file: moved into place when neither it nor the transfer failed, removed
    // otherwise. Done gets the file's own error first, else the transfer's, else the move's.
    void close(const std::optional<pf::Error> &transferError, Done done);

private:
    void write(const QByteArray &chunk);
    std::optional<pf::Error> moveIntoPlace();
    void fail(int code, const QString &reason);
    void fail(const pf::Error &error);

    const QString m_destinationPath;
    std::atomic<bool> m_failed{false};
    // The queue's thread only.
    std::unique_ptr<QTemporaryFile> m_file;
    std::unique_ptr<WelmContentInflater> m_inflater;
    qsizetype m_maxSize = 0;
    QUrl m_url;
    std::optional<pf::Error> m_error;
};
