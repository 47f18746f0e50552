#pragma once

#include "Core/API/Uploads/JurvanMultiImageDataUploadTask.h"

#include <QString>

// One message on a product, or a reply to one of its messages ("article/comment", type 3). It
// carries no pictures, so start() goes straight to the posting. The end is told with the task
// as object: SucceedNotification with the server's reply under "data" (its "comment" turned into
// a ProductComment), FailedNotification with the text to show under "message". A reply counts
// only with "code" 0 and a usable "comment". Starting the task again sends the same message
// again; each answer posts its own notification. Main thread only.
class ProductCommentUploadTask : public JurvanMultiImageDataUploadTask
{
public:
    static inline const QString SucceedNotification = QStringLiteral("ProductCommentUploadTaskUploadSucceedNotification");
    static inline const QString FailedNotification = QStringLiteral("ProductCommentUploadTaskUploadFailedNotification");
    static inline const QString FailedText = QStringLiteral("上传失败");
    // The entry of the reply under "data" that holds the stored message.
    static inline const QString CommentKey = QStringLiteral("comment");

    QString productId;
    // Null for a new message: then no "commentId" goes out at all.
    QString commentId;
    // For a reply already formatted by the caller as "回复 N: T".
    QString text;

protected:
    void allImagesUploaded() override;

private:
    void answered(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
