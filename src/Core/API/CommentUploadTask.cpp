#include "Core/API/CommentUploadTask.h"

QString CommentUploadTask::messageOfReplyId(const QString &replyId)
{
    return replyId.isEmpty() ? CommentFailedText : ReplyFailedText;
}
