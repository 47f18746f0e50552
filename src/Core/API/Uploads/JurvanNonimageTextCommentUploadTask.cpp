#include "Core/API/Uploads/JurvanNonimageTextCommentUploadTask.h"

#include "Core/API/Uploads/CommentUploadTask.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/Model/JurvanAudioComment.h"

void JurvanNonimageTextCommentUploadTask::start()
{
    uploadTextComment();
}

void JurvanNonimageTextCommentUploadTask::cancel()
{
    if (const auto operation = activeOperation.lock())
        operation->cancel();
}

void JurvanNonimageTextCommentUploadTask::uploadTextComment()
{
    const auto self = std::static_pointer_cast<JurvanNonimageTextCommentUploadTask>(shared_from_this());
    activeOperation = JurvanSDLibraryArticles::executeArticleComment(
        articleId, text, commentId, [self](const QVariantMap &result) { self->textCommentFinished(result); });
}

void JurvanNonimageTextCommentUploadTask::textCommentFinished(const QVariantMap &result)
{
    const QVariant error = result.value(JurvanSDLibraryBase::ErrorKey);
    if (error.canConvert<pf::Error>()) {
        const QString serverText =
            error.value<pf::Error>().userInfo().value(JurvanUploadDataTaskErrorUserInfoKey).toString();
        CommentUploadTask::postFailure(shared_from_this(), error.value<pf::Error>(),
                                       serverText.isEmpty() ? CommentUploadTask::messageOfReplyId(commentId)
                                                            : serverText);
        return;
    }
    const auto comment =
        std::dynamic_pointer_cast<JurvanAudioComment>(result.value(JurvanSDLibraryBase::DataKey).value<pf::CodingPtr>());
    if (comment) {
        CommentUploadTask::postSuccess(shared_from_this(), comment);
        return;
    }
    const pf::Error unsucceeded(JurvanUnsucceedErrorDomain, JurvanSDLibraryBase::UnsucceedErrorCode,
                                {{pf::Error::LocalizedDescriptionKey, result}});
    CommentUploadTask::postFailure(shared_from_this(), unsucceeded, CommentUploadTask::messageOfReplyId(commentId));
}
