#pragma once

#include "Core/API/Transport/WelmURLRequest.h"
#include "Platform/Foundation/Error.h"

#include <QMutex>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;
class QTemporaryFile;

// One download whose body goes straight to a file, not into memory and not through the JSON
// decoder. The body streams into a temporary file beside the destination, which is renamed over
// the destination only when a 2xx reply has arrived whole; on any failure the temporary file is
// removed and an earlier file under the destination name stays as it was. So the destination
// always holds a complete download or nothing new.
//
// The operation ends exactly once (a cancellation included); its completion then runs on the
// main queue on a later turn, with the operation on success and nil with the error otherwise.
// Starting and cancelling work from any thread; the network and file work happen on the main
// thread, chunk by chunk as the body arrives.
class WelmFileDownloadOperation : public std::enable_shared_from_this<WelmFileDownloadOperation>
{
public:
    using Ptr = std::shared_ptr<WelmFileDownloadOperation>;
    using Completion = std::function<void(const Ptr &operation, const std::optional<pf::Error> &error)>;

    // The platform's URL error codes for a file that cannot be made or written.
    static constexpr int CannotCreateFile = -3000;
    static constexpr int CannotWriteToFile = -3003;

    WelmFileDownloadOperation(const WelmURLRequest &request, const QString &destinationPath, Completion completion);
    ~WelmFileDownloadOperation();

    static Ptr start(const WelmURLRequest &request, const QString &destinationPath, Completion completion);
    void cancel();

    QUrl url() const { return m_request.url(); }
    QString destinationPath() const { return m_destinationPath; }
    bool isFinished() const;

    // Closes the idle kept-alive connections of the downloads; main thread only.
    static void clearConnectionCache();

private:
    void beginOnMainThread();
    void cancelOnMainThread();
    void writeAvailableBody();
    void replyFinished();
    std::optional<pf::Error> replyError() const;
    std::optional<pf::Error> moveIntoPlace();
    void finish(std::optional<pf::Error> error);
    pf::Error fileError(int code, const QString &reason) const;

    const WelmURLRequest m_request;
    const QString m_destinationPath;

    mutable QMutex m_mutex;
    Completion m_completion;
    bool m_cancelled = false;
    bool m_started = false;
    bool m_finished = false;

    // Main thread only.
    std::unique_ptr<QTemporaryFile> m_file;
    QPointer<QNetworkReply> m_reply;
    bool m_writeFailed = false;
};
