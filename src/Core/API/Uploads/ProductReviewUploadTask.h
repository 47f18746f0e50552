#pragma once

#include "Core/API/Uploads/JurvanMultiImageDataUploadTask.h"

#include <QString>

// A buyer's review of one product of an order: the pictures without an id go first, then the
// review ("product/addReview") with the picture ids joined by ";". The end is told only by
// notification, with the task as object, so the editor that started it keeps no reference:
// ImageUploadFailedNotification when a picture still has no id (nothing is sent),
// UploadSucceedNotification when the server stored the review ("code" 0), else
// UploadFailedNotification with the text to show under "message". Pictures keep the ids they
// received, so a later task on the same list sends only the missing ones. Main thread only.
class ProductReviewUploadTask : public JurvanMultiImageDataUploadTask
{
public:
    static inline const QString ImageUploadFailedNotification = QStringLiteral("ProductReviewImageUploadFailedNotification");
    static inline const QString UploadSucceedNotification = QStringLiteral("ProductReviewUploadSucceedNotification");
    static inline const QString UploadFailedNotification = QStringLiteral("ProductReviewUploadFailedNotification");
    static inline const QString DefaultFailureMessage = QStringLiteral("上传失败");

    QString productId;
    QString orderId;
    // Null sends no "review" at all.
    QString text;
    // 1 to 5 stars, checked by the editor.
    qint32 rate = 0;

protected:
    void allImagesUploaded() override;
    void someImageUploadFailed() override;
};
