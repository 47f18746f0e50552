/*
 * Maps a voice clip id to one local file and moves clips between that file and the server. The
 * path built from the id serves the URL lookup, the existence test and the download, so all three
 * agree on where a clip lives. Uploads narrow down in steps: the article and shop calls pick a
 * type, a shared step checks and builds the form fields, and the deferred upload reads the
 * recording and posts it. The reply is then sorted into a new comment, a text to show, or an
 * error.
 */
#include "Core/API/Community/JurvanSDLibraryAudio.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Transport/JurvanDeferredUpload.h"
#include "Core/API/Archives/JurvanSDLibraryArchives.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Platform/Foundation/MainQueue.h"

#include <QFileInfo>

namespace {

using AudioArea = JurvanSDLibraryAudio;

} // namespace

QString AudioArea::audioFilePath(const QString &clipId)
{
    // Without this check an empty id would become the file name ".caf", and every call without an
    // id would share that one file.
    if (clipId.isEmpty())
        return QString();
    // An id "123" gives "123.caf" in the voice folder. Callers must test the result for null
    // before using it as a path.
    return JurvanArchiveFiles::pathIn(
        JurvanSDLibraryArchives::filePathForArchivedObject(JurvanArchiveFolders::AudioComments),
        clipId + AudioFileExtension);
}

QUrl AudioArea::audioFileURLForID(const QString &clipId)
{
    const QString path = audioFilePath(clipId);
    return path.isNull() ? QUrl() : QUrl::fromLocalFile(path);
}

bool AudioArea::isAudioExist(const QString &clipId)
{
    const QString path = audioFilePath(clipId);
    if (path.isNull())
        return false;
    const QFileInfo file(path);
    // A directory of that name or a file of zero bytes counts as no clip.
    return file.isFile() && file.size() > 0;
}

AudioArea::DownloadPtr AudioArea::getAudioWithId(const QString &clipId,
                                                 WelmFileDownloadOperation::Completion completion)
{
    const QString path = audioFilePath(clipId);
    if (path.isNull()) {
        // The completion is posted instead of called here, so the caller has its nullptr back
        // before the completion runs.
        if (completion)
            pf::MainQueue::post([completion = std::move(completion)] { completion(nullptr, missingArgumentError()); });
        return nullptr;
    }
    const WelmURLRequest request = client().requestWithMethod(
        "GET", QStringLiteral("audio"),
        {{QStringLiteral("audioId"), clipId}, {QStringLiteral("type"), QStringLiteral("mp3")}});
    return WelmFileDownloadOperation::start(request, path, std::move(completion));
}

AudioArea::OperationPtr AudioArea::uploadAudioCommentWithParameters(const QVariantMap &parameters, const QUrl &fileURL,
                                                                    const QString &audioName,
                                                                    AudioCommentCompletion completion)
{
    // The reply closure holds the completion through a shared pointer, so copies of the closure
    // refer to the same callback instead of duplicating what it captured.
    auto shared = std::make_shared<AudioCommentCompletion>(std::move(completion));
    return JurvanDeferredUpload::start(
        QStringLiteral("audio/upload"), parameters,
        JurvanDeferredUpload::fileAt(fileURL, QStringLiteral("data"), audioName, QStringLiteral("audio/ilbc")),
        unsucceedError(QStringLiteral("Read audio file error!")),
        [shared](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            // Callers may pass no completion. Calling an empty std::function throws, so the test
            // comes before both branches, and deliverUploadReply relies on it having been made.
            if (!*shared)
                return;
            if (error)
                (*shared)(nullptr, QString(), error);
            else
                deliverUploadReply(reply, *shared);
        });
}

void AudioArea::deliverUploadReply(const QJsonValue &reply, const AudioCommentCompletion &completion)
{
    const QJsonObject fields = reply.toObject();
    // A reply that is not an object, or is an empty one, carries neither a comment nor a reason,
    // so it is reported as refused with the stock text.
    if (!reply.isObject() || fields.isEmpty()) {
        completion(nullptr, UploadRefusedMessage, std::nullopt);
        return;
    }
    const QString code = JurvanAPIUtil::stringOrNilOfData(fields.value(QStringLiteral("code")));
    // A reply without a "code" field is a success, as is code "0"; the whole reply is then read as
    // the comment. With code "5" and message "Too long" the caller gets "Too long", and with code
    // "5" and no message it gets UploadRefusedMessage.
    if (!fields.contains(QStringLiteral("code")) || code == QLatin1String("0")) {
        completion(JurvanAudioComment::fromDictionary(reply), QString(), std::nullopt);
        return;
    }
    const QString message = JurvanAPIUtil::stringOrNilOfData(fields.value(QStringLiteral("message")));
    completion(nullptr, message.isNull() ? UploadRefusedMessage : message, std::nullopt);
}

AudioArea::OperationPtr AudioArea::uploadCommentOfType(const QString &type, const QUrl &fileURL,
                                                       const QString &audioName, const QString &duration,
                                                       const QString &targetId, const QString &commentId,
                                                       AudioCommentCompletion completion)
{
    if (targetId.isNull() || duration.isNull()) {
        if (completion)
            pf::MainQueue::post(
                [completion = std::move(completion)] { completion(nullptr, QString(), missingArgumentError()); });
        return nullptr;
    }
    // The target goes out as "articleId" even for a shop, so "type" is what tells the two apart. A
    // null comment id becomes "0", which keeps all four fields in the form.
    const QVariantMap parameters{
        {QStringLiteral("articleId"), targetId},
        {QStringLiteral("type"), type},
        {QStringLiteral("len"), duration},
        {QStringLiteral("commentId"), commentId.isNull() ? QStringLiteral("0") : commentId},
    };
    return uploadAudioCommentWithParameters(parameters, fileURL, audioName, std::move(completion));
}

AudioArea::OperationPtr AudioArea::uploadAudioCommentURL(const QUrl &fileURL, const QString &audioName,
                                                         const QString &duration, const QString &articleId,
                                                         const QString &commentId, AudioCommentCompletion completion)
{
    // "1" marks the target id as an article; the shop call below sends "2".
    return uploadCommentOfType(QStringLiteral("1"), fileURL, audioName, duration, articleId, commentId,
                               std::move(completion));
}

AudioArea::OperationPtr AudioArea::uploadShopAudioCommentURL(const QUrl &fileURL, const QString &audioName,
                                                             const QString &duration, const QString &shopId,
                                                             const QString &commentId,
                                                             AudioCommentCompletion completion)
{
    return uploadCommentOfType(QStringLiteral("2"), fileURL, audioName, duration, shopId, commentId,
                               std::move(completion));
}
