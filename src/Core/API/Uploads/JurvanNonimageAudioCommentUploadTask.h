#pragma once

#include "Core/API/Uploads/JurvanUploadDataTask.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Platform/Foundation/Error.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class JurvanAudioComment;

// A voice comment, or a voice reply, on an article, a forum post or a shop. On success the recording
// moves (in the background) to the new comment's voice file, so the own clip plays without a
// download. It ends with one of the comment notifications (CommentUploadTask); after a failure
// the same task may be started again. Main thread only.
class JurvanNonimageAudioCommentUploadTask : public JurvanUploadDataTask
{
public:
    QString articleId;
    // The article id is a shop's: the clip is sent as a shop comment.
    bool onShop = false;
    // The comment replied to; empty for a new comment.
    QString commentId;
    // The recording on this device.
    QUrl audioUrl;
    // The file name it is sent under.
    QString audioName;
    // Tenths of a second, as text.
    QString duration;
    std::weak_ptr<WelmRequestOperation> activeOperation;

    void start() override;
    void cancel() override;
    void uploadAudioComment();

private:
    void audioCommentFinished(const std::shared_ptr<JurvanAudioComment> &comment, const QString &message,
                              const std::optional<pf::Error> &error);
    void keepRecordingAs(const QString &newCommentId) const;
};
