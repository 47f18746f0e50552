#include "Core/API/Uploads/ProductCommentUploadTask.h"

#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/ProductComment.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QJsonObject>
#include <QVariantMap>

void ProductCommentUploadTask::allImagesUploaded()
{
    // The pending call holds the task until its completion has run.
    const auto self = std::static_pointer_cast<ProductCommentUploadTask>(shared_from_this());
    JurvanSDLibraryEntityComments::commentProduct(productId, text, commentId,
                                                  [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
                                                      self->answered(reply, error);
                                                  });
}

void ProductCommentUploadTask::answered(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    const QVariant object = QVariant::fromValue(shared_from_this());
    auto &center = pf::NotificationCenter::defaultCenter();
    const QJsonObject dictionary = reply.toObject();
    const auto fields = JurvanAPIUtil::dictionaryOrNilOfData(dictionary.value(CommentKey));
    const auto comment = fields && !fields->isEmpty() ? ProductComment::fromDictionary(*fields) : nullptr;
    if (!error && comment && JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply)) {
        QVariantMap data = dictionary.toVariantMap();
        data.insert(CommentKey, QVariant::fromValue(pf::CodingPtr(comment)));
        center.post(SucceedNotification, object, {{JurvanUploadDataTaskDataUserInfoKey, data}});
        return;
    }
    const QString message = JurvanAPIUtil::stringOrNilOfData(dictionary.value(JurvanUploadDataTaskMessageUserInfoKey));
    center.post(FailedNotification, object,
                {{JurvanUploadDataTaskMessageUserInfoKey, message.isEmpty() ? FailedText : message}});
}
