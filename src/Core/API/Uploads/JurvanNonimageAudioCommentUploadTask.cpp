#include "Core/API/Uploads/JurvanNonimageAudioCommentUploadTask.h"

#include "Core/API/Uploads/CommentUploadTask.h"
#include "Core/API/Community/JurvanSDLibraryAudio.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Platform/Foundation/BackgroundQueue.h"

#include <QFile>

void JurvanNonimageAudioCommentUploadTask::start()
{
    uploadAudioComment();
}

void JurvanNonimageAudioCommentUploadTask::cancel()
{
    if (const auto operation = activeOperation.lock())
        operation->cancel();
}

void JurvanNonimageAudioCommentUploadTask::uploadAudioComment()
{
    const auto self = std::static_pointer_cast<JurvanNonimageAudioCommentUploadTask>(shared_from_this());
    const auto upload = onShop ? &JurvanSDLibraryAudio::uploadShopAudioCommentURL
                               : &JurvanSDLibraryAudio::uploadAudioCommentURL;
    activeOperation = upload(
        audioUrl, audioName, duration, articleId, commentId,
        [self](const std::shared_ptr<JurvanAudioComment> &comment, const QString &message,
               const std::optional<pf::Error> &error) { self->audioCommentFinished(comment, message, error); });
}

void JurvanNonimageAudioCommentUploadTask::audioCommentFinished(const std::shared_ptr<JurvanAudioComment> &comment,
                                                                const QString &message,
                                                                const std::optional<pf::Error> &error)
{
    const QString shown = message.isEmpty() ? CommentUploadTask::messageOfReplyId(commentId) : message;
    if (error) {
        CommentUploadTask::postFailure(shared_from_this(), *error, shown);
        return;
    }
    if (comment) {
        keepRecordingAs(comment->commentId);
        CommentUploadTask::postSuccess(shared_from_this(), comment);
        return;
    }
    CommentUploadTask::postFailure(shared_from_this(), JurvanSDLibraryBase::unsucceedError(QStringLiteral("")), shown);
}

// A move that fails leaves the clip to be downloaded when it is played.
void JurvanNonimageAudioCommentUploadTask::keepRecordingAs(const QString &newCommentId) const
{
    const QUrl target = JurvanSDLibraryAudio::audioFileURLForID(newCommentId);
    if (target.isEmpty() || !audioUrl.isLocalFile())
        return;
    pf::BackgroundQueue::run([from = audioUrl.toLocalFile(), to = target.toLocalFile()] { QFile::rename(from, to); });
}
