#pragma once

#include "Core/API/Uploads/JurvanCommentUploadTask.h"

#include <QString>

// A comment on a shop, or a reply to one of its comments, with or without pictures: once every
// picture has its id the comment goes out ("article/comment", type 2) with the ids joined by ";".
// The end is told with the task as object: SucceedNotification with the stored comment under
// "data", FailedNotification with "message" and "error" when the server or the transport gave
// them, or the base's picture failure. Listeners that want only their own comment compare the
// object with the task they started. Main thread only.
class JurvanShopCommentUploadTask : public JurvanCommentUploadTask
{
public:
    static inline const QString SucceedNotification = QStringLiteral("CommentPostProductSucceedNotification");
    static inline const QString FailedNotification = QStringLiteral("CommentPostProductFailedNotification");

protected:
    void allImagesUploaded() override;
};
