/*
 * Issues or changes a coupon once its pictures have ids, and turns the single answer into a
 * success or failure notification. allImagesUploaded() makes the call at most once per task, and
 * its completion leads to processAPIResult(), which decides between the two outcomes. The
 * completion owns the task until then.
 */
#include "Core/API/Uploads/JurvanCouponUploadTask.h"

#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanCoupon.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

namespace {

// What the failure's error says when the server gave no error of its own: its message, else
// the answer as it came.
QString couponReplyDescription(const QJsonValue &reply)
{
    // Indexing a reply that is not an object yields an undefined value, so arrays and plain
    // strings fall through to the cases below. A reply of {"code":1} without a message is
    // described by that same compact JSON.
    const QString message = JurvanAPIUtil::stringOrNilOfData(reply[JurvanUploadDataTaskMessageUserInfoKey]);
    if (!message.isEmpty())
        return message;
    if (reply.isObject())
        return QString::fromUtf8(QJsonDocument(reply.toObject()).toJson(QJsonDocument::Compact));
    if (reply.isArray())
        return QString::fromUtf8(QJsonDocument(reply.toArray()).toJson(QJsonDocument::Compact));
    return reply.isString() ? reply.toString() : QString(QLatin1String(""));
}

} // namespace

void JurvanCouponUploadTask::someImageUploadFailed()
{
    pf::NotificationCenter::defaultCenter().post(ImageFailedNotification, QVariant::fromValue(shared_from_this()));
}

void JurvanCouponUploadTask::allImagesUploaded()
{
    // A coupon is issued once: a second start after the call went out sends nothing.
    if (m_sent)
        return;
    // Nothing here clears the flag again, not even a failed answer, so a further try needs a new
    // task object.
    m_sent = true;
    const auto self = std::static_pointer_cast<JurvanCouponUploadTask>(shared_from_this());
    auto completion = [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        self->processAPIResult(reply, error);
    };
    const QString imageStr = imageString(images);
    // Any type other than 0 takes the edit branch: taskType 1 and taskType 5 both update couponId,
    // and itemId is read only when creating.
    if (taskType == CreateTaskType)
        JurvanSDLibraryCoupons::createCouponWithShopId(itemId, title, imageStr, desc, fromDate, toDate, startTime,
                                                       total, std::move(completion));
    else
        JurvanSDLibraryCoupons::updateCouponWithCouponId(couponId, title, imageStr, desc, fromDate, toDate,
                                                         startTime, total, std::move(completion));
}

// Success needs three things: no transport error, an accepting return code and a coupon with an
// id. Lacking any one of them, control falls through to the failure below, so exactly one
// notification goes out per call.
void JurvanCouponUploadTask::processAPIResult(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    auto &center = pf::NotificationCenter::defaultCenter();
    const QVariant object = QVariant::fromValue(shared_from_this());
    if (!error && JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply)) {
        // An acceptance names the coupon; one without an id could never be found in a list again.
        const auto coupon = JurvanCoupon::fromDictionary(reply);
        if (coupon && !coupon->couponId.isEmpty()) {
            center.post(SucceedNotification, object,
                        {{JurvanUploadDataTaskDataUserInfoKey, QVariant::fromValue(pf::CodingPtr(coupon))}});
            return;
        }
    }
    QVariantMap userInfo;
    const QString message = JurvanAPIUtil::stringOrNilOfData(reply[JurvanUploadDataTaskMessageUserInfoKey]);
    if (!message.isEmpty())
        userInfo.insert(JurvanUploadDataTaskMessageUserInfoKey, message);
    // An error is always supplied: the transport's own when there is one, else one built from the
    // reply. An accepted reply without a coupon id also ends here, described by its message or its
    // JSON.
    userInfo.insert(
        JurvanUploadDataTaskErrorUserInfoKey,
        QVariant::fromValue(error ? *error : JurvanSDLibraryBase::unsucceedError(couponReplyDescription(reply))));
    center.post(FailedNotification, object, userInfo);
}
