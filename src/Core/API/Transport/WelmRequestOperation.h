#pragma once

#include "Core/API/Transport/WelmAPIResponseSerializer.h"
#include "Core/API/Transport/WelmContentDecoder.h"
#include "Core/API/Transport/WelmTransferLimits.h"
#include "Core/API/Transport/WelmURLRequest.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/JsonDom.h"

#include <QByteArrayList>
#include <QJsonValue>
#include <QMutex>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;
class WelmNetworkSession;
class WelmReplyWatch;

// One request from start to end: the handle a caller keeps to cancel it. It ends exactly once,
// with a decoded reply or an error (a cancellation included), and its success or failure block
// then runs on the main queue on a later turn. Starting and cancelling work from any thread; the
// network work happens on the main thread.
//
// The transfer is held to its limits (WelmTransferLimits::apiCall() unless the manager set
// others): a reply larger than the cap, before or after inflating, ends in
// WelmURLError::DataLengthExceedsMaximum, and one not whole by the deadline in
// WelmURLError::TimedOut. Only a reply known to inflate to a few kilobytes is decoded on the
// main thread; any other is inflated and parsed on a worker, and only its value comes back.
//
// An operation may be made before its request is known (an upload that waits for its token or
// its picture encoding): it is then started later with startWithRequest, or ended with
// failBeforeStart.
class WelmRequestOperation : public std::enable_shared_from_this<WelmRequestOperation>
{
public:
    using Ptr = std::shared_ptr<WelmRequestOperation>;
    using SuccessBlock = std::function<void(const Ptr &operation, const QJsonValue &responseObject)>;
    using FailureBlock = std::function<void(const Ptr &operation, const pf::Error &error)>;
    // Bytes of the request's body sent so far and in all, as they leave (main thread).
    using UploadProgressBlock = std::function<void(qint64 sent, qint64 total)>;

    WelmRequestOperation(std::weak_ptr<WelmNetworkSession> session,
                         std::shared_ptr<const WelmAPIResponseSerializer> responseSerializer,
                         const WelmTransferLimits &limits = WelmTransferLimits::apiCall());

    // What the body is decoded into: Qt's value (responseObject), or, for callers that read
    // records straight from it, the serializer's checked document (responseDocument; the
    // success block's value is then null). The same checks and errors either way.
    enum class Decoding { Value, Document };

    void setRequest(const WelmURLRequest &request);
    // Set before the request starts.
    void setDecoding(Decoding decoding);
    void setCompletionBlocks(SuccessBlock success, FailureBlock failure);
    // Set before the request starts.
    void setUploadProgressBlock(UploadProgressBlock progress);

    void start();
    void startWithRequest(const WelmURLRequest &request);
    void failBeforeStart(const pf::Error &error);
    void cancel();

    QUrl url() const;
    bool isCancelled() const;
    bool isFinished() const;
    // The outcome, once finished.
    QJsonValue responseObject() const;
    pf::JsonDom responseDocument() const;
    std::optional<pf::Error> error() const;
    int statusCode() const;

    // What callers attach to the request (the draft upload queue: the draft it carries).
    QVariantMap userInfo() const;
    void setUserInfo(const QVariantMap &userInfo);

private:
    enum class State { Ready, Executing, Finished };

    void beginOnMainThread();
    void cancelOnMainThread();
    void replyFinished();
    void bodyRead(const QNetworkReply &reply, bool cancelled);
    void decodeReply(QByteArrayList chunks, const WelmHTTPResponse &response);
    void decodeOnWorker(const QByteArray &data, const WelmHTTPResponse &response);
    void finishDecoding(const std::optional<QByteArray> &body, WelmContentDecoder::Failure failure,
                        const WelmHTTPResponse &response);
    void finish(const QJsonValue &responseObject, std::optional<pf::Error> error,
                const std::optional<pf::JsonDom> &responseDocument = std::nullopt);

    const std::weak_ptr<WelmNetworkSession> m_session;
    const std::shared_ptr<const WelmAPIResponseSerializer> m_responseSerializer;
    const WelmTransferLimits m_limits;

    mutable QMutex m_mutex;
    WelmURLRequest m_request;
    State m_state = State::Ready;
    bool m_cancelled = false;
    SuccessBlock m_success;
    FailureBlock m_failure;
    UploadProgressBlock m_uploadProgress;
    QPointer<QNetworkReply> m_reply;
    Decoding m_decoding = Decoding::Value;
    QJsonValue m_responseObject;
    pf::JsonDom m_responseDocument;
    std::optional<pf::Error> m_error;
    int m_statusCode = 0;
    QVariantMap m_userInfo;

    // Main thread only: the body as it arrives, in the chunks as read. They are joined where the
    // body is decoded, so a large body is never regrown by copies on the main thread.
    QPointer<WelmReplyWatch> m_watch;
    QByteArrayList m_bodyChunks;
    qsizetype m_bodySize = 0;
};
