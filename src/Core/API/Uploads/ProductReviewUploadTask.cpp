/*
 * Carries out the two endings of the picture stage: either a notice that a picture failed, or the
 * posting of the review and the sorting of its answer. Every ending is posted with the task itself
 * as object, which lets an observer tell one task from another.
 */
#include "Core/API/Uploads/ProductReviewUploadTask.h"

#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QJsonObject>
#include <QVariantMap>

void ProductReviewUploadTask::someImageUploadFailed()
{
    pf::NotificationCenter::defaultCenter().post(ImageUploadFailedNotification, QVariant::fromValue(shared_from_this()));
}

void ProductReviewUploadTask::allImagesUploaded()
{
    // The pending call holds the task until its completion has run.
    const auto self = shared_from_this();
    keepSending(JurvanSDLibraryProducts::reviewProduct(
        productId, orderId, text, imageString(images), rate,
        [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            auto &center = pf::NotificationCenter::defaultCenter();
            // A call without an error can still bring a refusal, so the return code has to agree
            // as well.
            if (!error && JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply)) {
                center.post(UploadSucceedNotification, QVariant::fromValue(self));
                return;
            }
            QString message = JurvanAPIUtil::stringOrNilOfData(reply[JurvanUploadDataTaskMessageUserInfoKey]);
            // An empty text gives way to the fixed one, so a failure is posted with something to
            // show.
            if (message.isEmpty())
                message = DefaultFailureMessage;
            QVariantMap userInfo{{JurvanUploadDataTaskMessageUserInfoKey, message}};
            if (error)
                userInfo.insert(JurvanUploadDataTaskErrorUserInfoKey, QVariant::fromValue(*error));
            center.post(UploadFailedNotification, QVariant::fromValue(self), userInfo);
        }));
}
