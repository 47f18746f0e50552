#pragma once

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/FacadeBase/JurvanOperationQueue.h"

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace pf {
class SerialQueue;
}

inline const QString JurvanUnsucceedErrorDomain = QStringLiteral("JurvanUnsucceedErrorDomain");
inline const QString JurvanSDLibrarySMSTypeBinding = QStringLiteral("1");
inline const QString JurvanSDLibrarySMSTypeForgot = QStringLiteral("2");
inline const QString JurvanSDLibraryMessagesTypeAll = QStringLiteral("-1");
inline const QString JurvanSDLibraryMessagesTypeComment = QStringLiteral("3");
inline const QString JurvanSDLibraryCompletionMessageKey = QStringLiteral("message");
inline const QString JurvanSDLibraryCompletionTargetIdKey = QStringLiteral("targetId");
inline const QString JurvanSDLibraryHalfRectHeadlinesDirectory = QStringLiteral("JurvanSDLibraryHalfRectHeadlinesDirectory");
inline const QString JurvanSDLibraryHalfRectHeadlineArticlesDirectory =
    QStringLiteral("JurvanSDLibraryHalfRectHeadlineArticlesDirectory");

// The frame every area of the API facade derives from (see docs/API_CLIENT.md): the facade's
// work queues and the call shapes its operations are written with. Areas hold class operations
// only; JurvanSDLibrary derives from all of them.
//
// Every operation that starts a request returns its operation (the caller may cancel it) and
// calls its block exactly once on the main queue. One given nil for a required argument sends
// nothing and returns nullptr, but still calls its block once, with the missing-argument error,
// so that no caller waits forever.
class JurvanSDLibraryBase
{
public:
    using OperationPtr = WelmRequestOperation::Ptr;
    using CompletionBlock = WelmHTTPRequestOperationManager::CompletionBlock;
    using ResultBlock = WelmHTTPRequestOperationManager::ResultBlock;
    // The legacy shapes' one result dictionary: "data", "next", "error" (a pf::Error), "userInfo".
    using LegacyCompletion = std::function<void(const QVariantMap &result)>;
    // Fills "data", "next" and, when the reply says the call failed, "error" from the reply.
    using LegacyConverter = std::function<void(const QJsonValue &reply, QVariantMap &result)>;

    // The target/action form of the legacy shapes: the action gets the result dictionary (with
    // "userInfo") one main-queue turn after the reply, unless the target is gone by then.
    struct LegacyTarget
    {
        QPointer<QObject> target;
        std::function<void(const QVariantMap &result)> action;
        QVariant userInfo;
    };

    static inline const QString DataKey = QStringLiteral("data");
    static inline const QString NextKey = QStringLiteral("next");
    static inline const QString ErrorKey = QStringLiteral("error");
    static inline const QString UserInfoKey = QStringLiteral("userInfo");
    // Wire keys that the calls of several areas send or read.
    static inline const QString ArticleIdKey = QStringLiteral("articleId");
    static inline const QString ItemIdKey = QStringLiteral("itemId");
    static inline const QString ItemsKey = QStringLiteral("items");
    static inline const QString OffsetKey = QStringLiteral("offset");
    static inline const QString StatusKey = QStringLiteral("status");
    static inline const QString TokenKey = QStringLiteral("token");
    static inline const QString TypeKey = QStringLiteral("type");
    static constexpr int UnsucceedErrorCode = 10002;
    static constexpr int MaxConcurrentQueueOperations = 15;

    JurvanSDLibraryBase() = delete;

    static JurvanOperationQueue &sharedInstanceQueue();
    // Offered for file work that must run in order; nothing submits to it yet.
    static pf::SerialQueue &ioQueue();
    static void addOperationToQueue(std::shared_ptr<JurvanOperation> operation);
    static void addLowPriorityOperationToQueue(std::shared_ptr<JurvanOperation> operation);

    // The facade's own error: JurvanUnsucceedErrorDomain, 10002, the operation's sentence.
    static pf::Error unsucceedError(const QString &description);
    // The same, as a result dictionary holds it under ErrorKey.
    static QVariant unsucceedErrorValue(const QString &description);

protected:
    // Taken afresh for every call, so the "app" and "token" headers are current.
    static JurvanHttpClient &client();

    static OperationPtr legacyGET(const QString &path, const QVariantMap &parameters, LegacyConverter converter,
                                  LegacyCompletion completion);
    static OperationPtr legacyPOST(const QString &path, const QVariantMap &parameters, LegacyConverter converter,
                                   LegacyCompletion completion);
    static OperationPtr legacySECPOST(const QString &path, const QVariantMap &parameters, LegacyConverter converter,
                                      LegacyCompletion completion);
    static LegacyCompletion completionForTarget(LegacyTarget target);

    static OperationPtr refuseMissingArgument(CompletionBlock completion);
    static OperationPtr refuseMissingArgument(ResultBlock result);
    static OperationPtr refuseMissingArgument(LegacyCompletion completion);

    // The success and failure blocks of the legacy shapes, for operations that start their
    // request another way (a multipart upload whose part is made first).
    static std::pair<WelmRequestOperation::SuccessBlock, WelmRequestOperation::FailureBlock>
    legacyBlocks(LegacyConverter converter, LegacyCompletion completion);
    static pf::Error missingArgumentError();
};
