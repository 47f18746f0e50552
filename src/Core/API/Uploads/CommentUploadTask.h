#pragma once

#include "Platform/Foundation/Error.h"

#include <QString>

#include <memory>

class JurvanAudioComment;
class JurvanNewMessage;
class JurvanUploadDataTask;

inline const QString kJurvanNonimageCommentUploadSucceedNotification =
    QStringLiteral("kJurvanNonimageCommentUploadSucceedNotification");
inline const QString kJurvanNonimageCommentUploadFailedNotification =
    QStringLiteral("kJurvanNonimageCommentUploadFailedNotification");

// What the comment tasks share: the text a failed comment shows when the server gave none, how
// a task answering a message-centre item finds what it comments on, and how the text and voice
// tasks end (one of the two notifications above, the task as their object). GUI thread.
class CommentUploadTask
{
public:
    static inline const QString ReplyFailedText = QStringLiteral("回复失败");
    static inline const QString CommentFailedText = QStringLiteral("评论失败");

    CommentUploadTask() = delete;

    // A reply (a non-empty id of the comment replied to) or a new comment.
    static QString messageOfReplyId(const QString &replyId);
    // The forum post of the item when it has one, else its article.
    static QString articleIdOfMessage(const JurvanNewMessage &message);

    // The comment, written on this device, gets the current user as its author; "data" holds it.
    static void postSuccess(const std::shared_ptr<JurvanUploadDataTask> &task,
                            const std::shared_ptr<JurvanAudioComment> &comment);
    // "error" and "message" (never empty).
    static void postFailure(const std::shared_ptr<JurvanUploadDataTask> &task, const pf::Error &error,
                            const QString &message);
};
