#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/API/Transport/WelmFileDownloadOperation.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class JurvanAudioComment;

// Voice clips on the device and on the server: every clip is one file "<clip id>.caf" in the
// application's voice folder, recorded there, downloaded into it on demand, and uploaded from it
// as a voice comment on an article or a shop. Clip ids come from the server and from other
// users' messages, so an id that is not a plain file name never reaches the disk.
class JurvanSDLibraryAudio : public JurvanSDLibraryBase
{
public:
    // (the new comment, nil, nil) after an upload; (nil, a text to show, nil) when the server
    // refused it; (nil, nil, the error) when it could not be sent.
    using AudioCommentCompletion = std::function<void(const std::shared_ptr<JurvanAudioComment> &comment,
                                                      const QString &message, const std::optional<pf::Error> &error)>;
    using DownloadPtr = WelmFileDownloadOperation::Ptr;

    static inline const QString AudioFileExtension = QStringLiteral(".caf");
    static inline const QString UploadRefusedMessage = QStringLiteral("评论失败请重试");

    JurvanSDLibraryAudio() = delete;

    // The clip's file (which may not exist yet); an empty URL for an id that cannot name a file.
    static QUrl audioFileURLForID(const QString &clipId);
    // The clip's file exists and is not empty.
    static bool isAudioExist(const QString &clipId);
    // Downloads the clip into its file; the file appears only once the whole clip has arrived.
    // Without a usable id nothing is sent, nullptr is returned and the completion gets the
    // missing-argument error on a later turn.
    static DownloadPtr getAudioWithId(const QString &clipId, WelmFileDownloadOperation::Completion completion);

    // The form fields as given, and the recording read (off the GUI thread) from its file URL; a
    // recording that cannot be read fails the upload ("Read audio file error!") and sends nothing.
    static OperationPtr uploadAudioCommentWithParameters(const QVariantMap &parameters, const QUrl &fileURL,
                                                         const QString &audioName, AudioCommentCompletion completion);
    // The article (or shop) id and the duration are required; no comment id sends "0".
    static OperationPtr uploadAudioCommentURL(const QUrl &fileURL, const QString &audioName, const QString &duration,
                                              const QString &articleId, const QString &commentId,
                                              AudioCommentCompletion completion);
    static OperationPtr uploadShopAudioCommentURL(const QUrl &fileURL, const QString &audioName,
                                                  const QString &duration, const QString &shopId,
                                                  const QString &commentId, AudioCommentCompletion completion);

private:
    static QString audioFilePath(const QString &clipId);
    static OperationPtr uploadCommentOfType(const QString &type, const QUrl &fileURL, const QString &audioName,
                                            const QString &duration, const QString &targetId, const QString &commentId,
                                            AudioCommentCompletion completion);
    static void deliverUploadReply(const QJsonValue &reply, const AudioCommentCompletion &completion);
};
