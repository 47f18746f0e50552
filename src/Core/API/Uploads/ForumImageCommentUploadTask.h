#pragma once

#include "Core/API/Uploads/JurvanCommentUploadTask.h"

#include <QString>

// A comment on a forum post, or a reply to one of its floors, with or without pictures: once
// every picture has its id the comment goes out with the ids joined by ";". The end is told by
// FinishedNotification (the task as object; "comment" when the server took it, else "errorMsg"
// or "error"), or by the base's picture failure. The caller hands over its own picture list, so
// the ids written during the upload stay with the picked pictures for a later try.
class ForumImageCommentUploadTask : public JurvanCommentUploadTask
{
public:
    static inline const QString FinishedNotification = QStringLiteral("CommentPostCommentFinishedNotification");
    static inline const QString CommentKey = QStringLiteral("comment");
    static inline const QString ErrorMessageKey = QStringLiteral("errorMsg");
    static inline const QString ErrorKey = QStringLiteral("error");

protected:
    void allImagesUploaded() override;
};
