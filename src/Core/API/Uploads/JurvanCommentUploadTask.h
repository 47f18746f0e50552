#pragma once

#include "Core/API/Uploads/JurvanMultiImageDataUploadTask.h"

#include <QList>
#include <QString>

// A comment with pictures: the pictures go first; subclasses (forum picture comments, shop
// comments) send the comment itself once every picture has its id. A failed picture is
// announced with "CommentPostImageFailedNotification" (the task as its object).
class JurvanCommentUploadTask : public JurvanMultiImageDataUploadTask
{
public:
    static inline const QString ImageFailedNotification = QStringLiteral("CommentPostImageFailedNotification");

    QString articleId;
    QString text;
    QString commentId;

protected:
    void someImageUploadFailed() override;
};
