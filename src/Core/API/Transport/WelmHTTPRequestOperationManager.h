#pragma once

#include "Core/API/Transport/WelmAPIRequestSerializer.h"
#include "Core/API/Transport/WelmAPIResponseSerializer.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/API/Transport/WelmTransferLimits.h"

#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class WelmNetworkSession;

// The base of every client of the platform: requests relative to a base URL, with this
// manager's headers and 30 s idle time-out, held to its transfer limits (the reply cap and the
// overall deadline of WelmTransferLimits::apiCall() unless set), replies judged and decoded as
// JSON (fragments allowed).
//
// The wrappers hand the caller one block, always on the main queue and one turn after the
// operation's own end, never inside the call: a completion block gets (decoded reply, nil) or
// (nil, error); a result block gets (YES, nil) only for a dictionary whose "result" is the
// number 0, else (NO, the transport error or the service error of this class). Any thread may
// call them; a nil block is allowed and the reply is then dropped.
class WelmHTTPRequestOperationManager
{
public:
    using OperationPtr = WelmRequestOperation::Ptr;
    using SuccessBlock = WelmRequestOperation::SuccessBlock;
    using FailureBlock = WelmRequestOperation::FailureBlock;
    using CompletionBlock = std::function<void(const QJsonValue &responseObject, const std::optional<pf::Error> &error)>;
    using ResultBlock = std::function<void(bool succeeded, const std::optional<pf::Error> &error)>;
    // (checked document, nil) or (no document, error).
    using DocumentCompletion = std::function<void(const pf::JsonDom &reply, const std::optional<pf::Error> &error)>;
    using BodyBlock = WelmAPIRequestSerializer::BodyBlock;

    static inline const QString ServiceErrorDomain = QStringLiteral("com.welm.error.service");
    static constexpr int ServiceErrorCode = -1011;

    explicit WelmHTTPRequestOperationManager(const QUrl &baseURL);
    virtual ~WelmHTTPRequestOperationManager();
    WelmHTTPRequestOperationManager(const WelmHTTPRequestOperationManager &) = delete;
    WelmHTTPRequestOperationManager &operator=(const WelmHTTPRequestOperationManager &) = delete;

    // "http://<host>/api/" for a platform host ("name" or "name:port").
    static QUrl apiBaseURLForHost(const QString &host);
    // What requests resolve against: this manager's own base URL, or for a shared client, the
    // host table's main host as it stands (WelmHostTableClient).
    virtual QUrl baseURL() const;
    // Later requests go to the host's API base URL; a shared client moves the host table instead.
    virtual void moveToHost(const QString &host);
    WelmAPIRequestSerializer &requestSerializer() { return m_requestSerializer; }
    const WelmAPIRequestSerializer &requestSerializer() const { return m_requestSerializer; }
    const WelmAPIResponseSerializer &responseSerializer() const { return *m_responseSerializer; }
    // Apply to operations made afterwards; any thread.
    WelmTransferLimits transferLimits() const;
    void setTransferLimits(const WelmTransferLimits &limits);
    // The connection the operations travel on, for plain requests that are not API calls
    // (host discovery); main thread only.
    WelmNetworkSession &session() { return *m_session; }

    // The path resolved against the base URL, with the method's parameters.
    WelmURLRequest requestWithMethod(const QByteArray &method, const QString &path,
                                     const QVariantMap &parameters) const;

    OperationPtr GETOperationOfPath(const QString &path, const QVariantMap &parameters, CompletionBlock completion);
    // The same GET, judged and checked alike, whose completion gets the reply as the checked
    // document instead of Qt's value, for callers that read records straight from it.
    OperationPtr GETDocumentOfPath(const QString &path, const QVariantMap &parameters, DocumentCompletion completion);
    // A GET that changes the server: like a POST, never sent again by the network layer.
    OperationPtr GETOperationOfPathSentOnce(const QString &path, const QVariantMap &parameters,
                                            CompletionBlock completion);
    OperationPtr GETOperationOfPathWithResultBlock(const QString &path, const QVariantMap &parameters,
                                                   ResultBlock result);
    OperationPtr POSTOperationOfPath(const QString &path, const QVariantMap &parameters, CompletionBlock completion);
    OperationPtr POSTOperationOfPathWithResultBlock(const QString &path, const QVariantMap &parameters,
                                                    ResultBlock result);
    // Multipart POST: the parameters as form fields, then the parts the body block appends.
    OperationPtr POSTOperationOfPath(const QString &path, const QVariantMap &parameters, BodyBlock bodyBlock,
                                     CompletionBlock completion);
    // Multipart POST with extra header fields; the blocks are called as the operation ends,
    // on the main queue without a further turn.
    OperationPtr POST(const QString &path, const QVariantMap &parameters, const QHash<QString, QString> &customHeaders,
                      BodyBlock bodyBlock, SuccessBlock success, FailureBlock failure);

    // The plain operations under the wrappers: success and failure blocks, not re-dispatched.
    OperationPtr GET(const QString &path, const QVariantMap &parameters, SuccessBlock success, FailureBlock failure);
    // The plain GET for a request that changes the server: sent once, like a POST.
    OperationPtr GETSentOnce(const QString &path, const QVariantMap &parameters, SuccessBlock success,
                             FailureBlock failure);
    OperationPtr POST(const QString &path, const QVariantMap &parameters, SuccessBlock success, FailureBlock failure);
    // An operation for the request that has not started yet; start() sends it.
    OperationPtr HTTPRequestOperationWithRequest(const WelmURLRequest &request, SuccessBlock success,
                                                 FailureBlock failure);

    // Sent with every later request of this manager; a null value removes the field.
    void setDefaultHeader(const QString &field, const QString &value);
    // A base URL with a path gets a trailing "/", so that relative paths land below it.
    void setAPIBaseURL(const QUrl &url);
    static QUrl normalizedBaseURL(const QUrl &url);
    // Closes this manager's idle kept-alive connections; main thread only.
    void clearConnectionCache();

    // Reduces (reply, error) to (success flag, error); nil for a nil result block.
    static CompletionBlock dataBlockWithResultBlock(ResultBlock result);
    static pf::Error serviceError(const QJsonValue &responseObject);

protected:
    // Fields of the application's state ("app", "token") read afresh for each request this
    // manager makes, so that a kept client never sends a stale one; none here.
    virtual QList<QPair<QString, QString>> stateHeaders() const;
    void setResponseSerializer(std::shared_ptr<WelmAPIResponseSerializer> serializer);
    OperationPtr startedOperation(const WelmURLRequest &request, SuccessBlock success, FailureBlock failure);
    // Success and failure blocks that hand the completion one later main-queue turn.
    static std::pair<SuccessBlock, FailureBlock> redispatched(CompletionBlock completion);
    QUrl resolvedURL(const QString &path) const;

private:
    WelmURLRequest withStateHeaders(WelmURLRequest request) const;
    WelmURLRequest sentOnceGET(const QString &path, const QVariantMap &parameters) const;

    std::shared_ptr<WelmNetworkSession> m_session;
    WelmAPIRequestSerializer m_requestSerializer;
    std::shared_ptr<WelmAPIResponseSerializer> m_responseSerializer;
    mutable QMutex m_mutex;
    QUrl m_baseURL;
    WelmTransferLimits m_transferLimits = WelmTransferLimits::apiCall();
};
