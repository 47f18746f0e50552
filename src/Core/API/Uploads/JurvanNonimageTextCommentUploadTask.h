#pragma once

#include "Core/API/Uploads/JurvanUploadDataTask.h"
#include "Core/API/Transport/WelmRequestOperation.h"

#include <QString>
#include <QVariantMap>

#include <memory>

// A written comment, or a reply to one, on an article or a forum post. It ends with one of the
// comment notifications (CommentUploadTask); after a failure the same task may be started again.
// Main thread only.
class JurvanNonimageTextCommentUploadTask : public JurvanUploadDataTask
{
public:
    QString articleId;
    // The comment replied to; empty for a new comment.
    QString commentId;
    QString text;
    std::weak_ptr<WelmRequestOperation> activeOperation;

    void start() override;
    void cancel() override;
    void uploadTextComment();

private:
    void textCommentFinished(const QVariantMap &result);
};
