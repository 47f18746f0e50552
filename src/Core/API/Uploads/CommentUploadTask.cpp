#include "Core/API/Uploads/CommentUploadTask.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Uploads/JurvanUploadDataTask.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanPost.h"
#include "Platform/Foundation/NotificationCenter.h"

QString CommentUploadTask::messageOfReplyId(const QString &replyId)
{
    return replyId.isEmpty() ? CommentFailedText : ReplyFailedText;
}

QString CommentUploadTask::articleIdOfMessage(const JurvanNewMessage &message)
{
    if (message.contrib)
        return message.contrib->postId;
    return message.article ? message.article->articleId : QString();
}

void CommentUploadTask::postSuccess(const std::shared_ptr<JurvanUploadDataTask> &task,
                                    const std::shared_ptr<JurvanAudioComment> &comment)
{
    comment->loadUserInfo(JurvanSDLibraryAccount::getCurrentUser());
    pf::NotificationCenter::defaultCenter().post(
        kJurvanNonimageCommentUploadSucceedNotification, QVariant::fromValue(task),
        {{JurvanUploadDataTaskDataUserInfoKey, QVariant::fromValue(pf::CodingPtr(comment))}});
}

void CommentUploadTask::postFailure(const std::shared_ptr<JurvanUploadDataTask> &task, const pf::Error &error,
                                    const QString &message)
{
    pf::NotificationCenter::defaultCenter().post(kJurvanNonimageCommentUploadFailedNotification,
                                                 QVariant::fromValue(task),
                                                 {{JurvanUploadDataTaskErrorUserInfoKey, QVariant::fromValue(error)},
                                                  {JurvanUploadDataTaskMessageUserInfoKey, message}});
}
