/*
 * Sends the comment once its pictures are up and turns the one reply into FinishedNotification.
 * The reply handler captures the task by shared pointer, so the task lives until the answer is
 * posted.
 */
#include "Core/API/Uploads/ForumImageCommentUploadTask.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QVariantMap>

void ForumImageCommentUploadTask::allImagesUploaded()
{
    const auto self = shared_from_this();
    keepSending(JurvanSDLibraryEntityComments::commentArticleWithArticleId(
        articleId, commentId, text, false, imageString(images),
        [self](const std::shared_ptr<JurvanAudioComment> &comment, const QString &errorText,
               const std::optional<pf::Error> &error) {
            QVariantMap userInfo;
            if (comment) {
                comment->loadUserInfo(JurvanSDLibraryAccount::getCurrentUser());
                userInfo.insert(CommentKey, QVariant::fromValue(pf::CodingPtr(comment)));
            }
            // The test is for null, not for empty: an empty but non-null text still reaches the
            // observers under ErrorMessageKey.
            if (!errorText.isNull())
                userInfo.insert(ErrorMessageKey, errorText);
            if (error)
                userInfo.insert(ErrorKey, QVariant::fromValue(*error));
            pf::NotificationCenter::defaultCenter().post(FinishedNotification, QVariant::fromValue(self), userInfo);
        }));
}
