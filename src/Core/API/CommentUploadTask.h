#pragma once

#include <QString>

// What the comment tasks share: the text a failed comment shows when the server gave none.
class CommentUploadTask
{
public:
    static inline const QString ReplyFailedText = QStringLiteral("回复失败");
    static inline const QString CommentFailedText = QStringLiteral("评论失败");

    CommentUploadTask() = delete;

    // A reply (a non-empty id of the comment replied to) or a new comment.
    static QString messageOfReplyId(const QString &replyId);
};
