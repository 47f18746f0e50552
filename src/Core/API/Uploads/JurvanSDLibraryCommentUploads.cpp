#include "Core/API/Uploads/JurvanSDLibraryCommentUploads.h"

#include "Core/API/FacadeBase/FailureBlockAdapter.h"
#include "Core/API/Transport/JurvanDeferredUpload.h"

#include <QFileInfo>
#include <QUrl>

namespace {

QUrl fileURLOf(const QVariant &fileUrl)
{
    const QUrl url = fileUrl.typeId() == QMetaType::QUrl ? fileUrl.toUrl() : QUrl(fileUrl.toString());
    return url.isLocalFile() ? url : QUrl::fromLocalFile(fileUrl.toString());
}

} // namespace

void JurvanSDLibraryCommentUploads::uploadAudioComment(const QVariantMap &audio,
                                                       WelmRequestOperation::SuccessBlock success,
                                                       WelmRequestOperation::FailureBlock failure)
{
    const QVariant length = audio.value(QStringLiteral("len"));
    const QVariant articleId = audio.value(QStringLiteral("articleId"));
    const QVariant fileUrl = audio.value(QStringLiteral("fileUrl"));
    if (!length.isValid() || !articleId.isValid() || fileUrl.toString().isEmpty()) {
        refuseMissingArgument(FailureBlockAdapter::completionBlock(std::move(failure)));
        return;
    }
    const QUrl fileURL = fileURLOf(fileUrl);
    const QVariantMap parameters{{QStringLiteral("len"), length},
                                 {QStringLiteral("articleId"), articleId},
                                 {QStringLiteral("type"), QStringLiteral("1")}};
    JurvanDeferredUpload::start(
        QStringLiteral("audio/upload"), parameters,
        JurvanDeferredUpload::fileAt(fileURL, QStringLiteral("data"), QFileInfo(fileURL.toLocalFile()).fileName(),
                                     AudioMimeType),
        unsucceedError(QStringLiteral("Read audio file error!")), std::move(success), std::move(failure));
}
