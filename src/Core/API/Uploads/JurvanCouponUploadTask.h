#pragma once

#include "Core/API/Uploads/JurvanMultiImageDataUploadTask.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>

#include <optional>

// A merchant's coupon on its way to the server: the pictures without an id first, then the
// coupon itself, created ("coupon/add", taskType 0) or changed ("coupon/edit", any other type),
// with the picture ids joined by ";". Told only by notification, the task as object:
// ImageFailedNotification when a picture still lacks an id (nothing is sent);
// SucceedNotification with the coupon the server answered under "data", only when it accepted
// ("code" 0); otherwise FailedNotification with the error under "error" and, when the server
// gave one, its text under "message". The pending call holds the task, so its answer is told
// even when the editor that started it has gone. Main thread only.
class JurvanCouponUploadTask : public JurvanMultiImageDataUploadTask
{
public:
    static inline const QString ImageFailedNotification = QStringLiteral("CouponUploadImageFailedNotification");
    static inline const QString SucceedNotification = QStringLiteral("CouponUploadSucceedNotification");
    static inline const QString FailedNotification = QStringLiteral("CouponUploadFailedNotification");

    static constexpr qint32 CreateTaskType = 0;
    static constexpr qint32 EditTaskType = 1;

    QString itemId;    // the shop, for a new coupon
    QString couponId;  // the coupon, for a change
    QString title;
    QString desc;
    QString fromDate;  // "yyyy-MM-dd"; nil: no limit
    QString toDate;    // "yyyy-MM-dd"; nil: no limit
    qint32 total = 0;  // negative: unlimited
    QString startTime; // "yyyy-MM-dd HH:mm"; nil: no flash sale
    qint32 taskType = CreateTaskType;

    // Turns the coupon call's answer into the result notification.
    void processAPIResult(const QJsonValue &reply, const std::optional<pf::Error> &error);

protected:
    void allImagesUploaded() override;
    void someImageUploadFailed() override;

private:
    bool m_sent = false;
};
