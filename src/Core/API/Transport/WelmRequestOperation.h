#pragma once

#include "Core/API/Transport/WelmAPIResponseSerializer.h"
#include "Core/API/Transport/WelmURLRequest.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QMutex>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;
class WelmNetworkSession;

// One request from start to end: the handle a caller keeps to cancel it. It ends exactly once,
// with a decoded reply or an error (a cancellation included), and its success or failure block
// then runs on the main queue on a later turn. Starting and cancelling work from any thread; the
// network work happens on the main thread.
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

    WelmRequestOperation(std::weak_ptr<WelmNetworkSession> session,
                         std::shared_ptr<const WelmAPIResponseSerializer> responseSerializer);

    void setRequest(const WelmURLRequest &request);
    void setCompletionBlocks(SuccessBlock success, FailureBlock failure);

    void start();
    void startWithRequest(const WelmURLRequest &request);
    void failBeforeStart(const pf::Error &error);
    void cancel();

    QUrl url() const;
    bool isCancelled() const;
    bool isFinished() const;
    // The outcome, once finished.
    QJsonValue responseObject() const;
    std::optional<pf::Error> error() const;
    int statusCode() const;

private:
    enum class State { Ready, Executing, Finished };

    void beginOnMainThread();
    void cancelOnMainThread();
    void replyFinished();
    void decodeReply(const QByteArray &data, const WelmHTTPResponse &response);
    void finish(const QJsonValue &responseObject, std::optional<pf::Error> error);

    const std::weak_ptr<WelmNetworkSession> m_session;
    const std::shared_ptr<const WelmAPIResponseSerializer> m_responseSerializer;

    mutable QMutex m_mutex;
    WelmURLRequest m_request;
    State m_state = State::Ready;
    bool m_cancelled = false;
    SuccessBlock m_success;
    FailureBlock m_failure;
    QPointer<QNetworkReply> m_reply;
    QJsonValue m_responseObject;
    std::optional<pf::Error> m_error;
    int m_statusCode = 0;
};
