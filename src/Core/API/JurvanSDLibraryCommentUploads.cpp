#include "Core/API/JurvanSDLibraryCommentUploads.h"

#include "Core/API/FailureBlockAdapter.h"
#include "Platform/Foundation/BackgroundQueue.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <optional>

namespace {

QString localPathOf(const QVariant &fileUrl)
{
    const QUrl url = fileUrl.typeId() == QMetaType::QUrl ? fileUrl.toUrl() : QUrl(fileUrl.toString());
    return url.isLocalFile() ? url.toLocalFile() : fileUrl.toString();
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

void JurvanSDLibraryCommentUploads::uploadAudioComment(const QVariantMap &audio,
                                                       WelmRequestOperation::SuccessBlock success,
                                                       WelmRequestOperation::FailureBlock failure)
{
    const QVariant length = audio.value(QStringLiteral("len"));
    const QVariant articleId = audio.value(QStringLiteral("articleId"));
    const QString path = localPathOf(audio.value(QStringLiteral("fileUrl")));
    if (!length.isValid() || !articleId.isValid() || path.isEmpty()) {
        refuseMissingArgument(FailureBlockAdapter::completionBlock(std::move(failure)));
        return;
    }
    const QVariantMap parameters{{QStringLiteral("len"), length},
                                 {QStringLiteral("articleId"), articleId},
                                 {QStringLiteral("type"), QStringLiteral("1")}};
    pf::BackgroundQueue::run([path] { return readFile(path); }, {},
                             [path, parameters, success, failure](const std::optional<QByteArray> &data) {
                                 postRecording(path, data, parameters, success, failure);
                             });
}

void JurvanSDLibraryCommentUploads::postRecording(const QString &path, const std::optional<QByteArray> &data,
                                                  const QVariantMap &parameters,
                                                  WelmRequestOperation::SuccessBlock success,
                                                  WelmRequestOperation::FailureBlock failure)
{
    // A request without its recording would post an empty comment.
    if (!data) {
        if (failure)
            failure(nullptr, unsucceedError(QStringLiteral("Read audio file error!")));
        return;
    }
    const QString fileName = QFileInfo(path).fileName();
    client().POST(
        QStringLiteral("audio/upload"), parameters, {},
        [data = *data, fileName](WelmMultipartFormData &formData) {
            formData.appendPartWithFileData(data, QStringLiteral("data"), fileName, AudioMimeType);
        },
        std::move(success), std::move(failure));
}
