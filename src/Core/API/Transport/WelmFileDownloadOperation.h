#pragma once

#include "Core/API/Transport/WelmTransferLimits.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/API/Transport/WelmURLRequest.h"
#include "Platform/Foundation/Error.h"

#include <QMutex>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;
class WelmDownloadFile;
class WelmReplyWatch;

// One download whose body goes straight to a file, not into memory and not through the JSON
// decoder. The body streams into a temporary file beside the destination (WelmDownloadFile,
// written off the GUI thread), which is renamed over the destination only when a 2xx reply has
// arrived whole; on any failure the temporary file is removed and an earlier file under the
// destination name stays as it was. So the destination always holds a complete download or
// nothing new.
//
// The transfer is held to its limits (WelmTransferLimits::download() unless given): a body past
// the cap ends in WelmURLError::DataLengthExceedsMaximum, and one slower than the minimum rate
// in WelmURLError::TimedOut. The request asks for the body as it is; a server that codes it
// anyway (gzip, deflate) has it inflated into the file under the same cap, and a coding that
// cannot be undone ends in WelmURLError::CannotDecodeContentData.
//
// The operation ends exactly once (a cancellation included); its completion then runs on the
// main queue on a later turn, with the operation on success and nil with the error otherwise.
// Starting and cancelling work from any thread; the network work happens on the main thread.
class WelmFileDownloadOperation : public std::enable_shared_from_this<WelmFileDownloadOperation>
{
public:
    using Ptr = std::shared_ptr<WelmFileDownloadOperation>;
    using Completion = std::function<void(const Ptr &operation, const std::optional<pf::Error> &error)>;

    // The platform's URL error codes for a file that cannot be made or written.
    static constexpr int CannotCreateFile = WelmURLError::CannotCreateFile;
    static constexpr int CannotWriteToFile = WelmURLError::CannotWriteToFile;

    WelmFileDownloadOperation(const WelmURLRequest &request, const QString &destinationPath, Completion completion,
                              const WelmTransferLimits &limits = WelmTransferLimits::download());
    ~WelmFileDownloadOperation();

    static Ptr start(const WelmURLRequest &request, const QString &destinationPath, Completion completion,
                     const WelmTransferLimits &limits = WelmTransferLimits::download());
    // Once the reply has ended, the outcome stands and cancelling changes nothing.
    void cancel();

    QUrl url() const { return m_request.url(); }
    QString destinationPath() const { return m_destinationPath; }
    bool isFinished() const;

    // Closes the idle kept-alive connections of the downloads; main thread only.
    static void clearConnectionCache();

private:
    enum class State { Ready, Opening, Receiving, Ending, Finished };

    void beginOnMainThread();
    void sendRequest();
    void cancelOnMainThread();
    void takeContentCoding();
    void takeChunk(const QByteArray &chunk);
    void replyFinished();
    std::optional<pf::Error> replyError(const QNetworkReply &reply, bool cancelled) const;
    void end(const std::optional<pf::Error> &error);
    void finish(std::optional<pf::Error> error);

    const WelmURLRequest m_request;
    const QString m_destinationPath;
    const WelmTransferLimits m_limits;
    const std::shared_ptr<WelmDownloadFile> m_file;

    mutable QMutex m_mutex;
    Completion m_completion;
    State m_state = State::Ready;
    bool m_cancelled = false;

    // Main thread only.
    QPointer<QNetworkReply> m_reply;
    QPointer<WelmReplyWatch> m_watch;
    bool m_codingTaken = false;
};
