#include "Core/API/Uploads/JurvanShopCommentUploadTask.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QVariantMap>

void JurvanShopCommentUploadTask::allImagesUploaded()
{
    // The pending call holds the task until its completion has run.
    const auto self = shared_from_this();
    keepSending(JurvanSDLibraryEntityComments::commentShopWithShopId(
        articleId, commentId, text, false, imageString(images),
        [self](const std::shared_ptr<JurvanAudioComment> &comment, const QString &message,
               const std::optional<pf::Error> &error) {
            QVariantMap userInfo;
            if (comment && !error) {
                comment->loadUserInfo(JurvanSDLibraryAccount::getCurrentUser());
                userInfo.insert(JurvanUploadDataTaskDataUserInfoKey, QVariant::fromValue(pf::CodingPtr(comment)));
                pf::NotificationCenter::defaultCenter().post(SucceedNotification, QVariant::fromValue(self), userInfo);
                return;
            }
            if (!message.isEmpty())
                userInfo.insert(JurvanUploadDataTaskMessageUserInfoKey, message);
            if (error)
                userInfo.insert(JurvanUploadDataTaskErrorUserInfoKey, QVariant::fromValue(*error));
            pf::NotificationCenter::defaultCenter().post(FailedNotification, QVariant::fromValue(self), userInfo);
        }));
}
