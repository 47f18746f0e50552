#include "Core/API/Uploads/JurvanFormUploadTask.h"

#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanFormDraft.h"
#include "Core/Model/JurvanFormField.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/NotificationCenter.h"

JurvanFormUploadTask::JurvanFormUploadTask(std::shared_ptr<JurvanFormDraft> draft) : m_formDraft(std::move(draft))
{
    if (m_formDraft)
        images = m_formDraft->pics;
}

QStringList JurvanFormUploadTask::fieldNames() const
{
    QStringList names;
    if (m_formDraft && m_formDraft->virtualForm) {
        for (const auto &field : m_formDraft->virtualForm->fields)
            if (field)
                names.append(field->name);
    }
    return names;
}

void JurvanFormUploadTask::someImageUploadFailed()
{
    pf::NotificationCenter::defaultCenter().post(PostFormPicsFailedNotification,
                                                 QVariant::fromValue(shared_from_this()));
}

void JurvanFormUploadTask::allImagesUploaded()
{
    // A shop is created once: a second start after the call went out sends nothing.
    if (m_sent || !m_formDraft || !m_formDraft->virtualForm)
        return;
    m_sent = true;
    reallyPostForm();
}

std::optional<QStringList> JurvanFormUploadTask::pictureIds() const
{
    QStringList ids;
    for (const pf::CodingPtr &picture : images) {
        if (const auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(picture)) {
            if (draftImage->imageId.isEmpty())
                return std::nullopt;
            ids.append(draftImage->imageId);
        } else if (const auto serverImage = std::dynamic_pointer_cast<JurvanImage>(picture)) {
            ids.append(serverImage->imageId);
        }
    }
    return ids;
}

QVariantMap JurvanFormUploadTask::location() const
{
    const JurvanShop &shop = *m_formDraft->virtualForm;
    // Half a position would place the shop on a meridian or the equator.
    if (shop.lat.isEmpty() || shop.lng.isEmpty())
        return {};
    return {{QStringLiteral("lat"), shop.lat}, {QStringLiteral("lng"), shop.lng}};
}

void JurvanFormUploadTask::reallyPostForm()
{
    const std::optional<QStringList> pics = pictureIds();
    if (!pics) {
        someImageUploadFailed();
        return;
    }
    const auto self = std::static_pointer_cast<JurvanFormUploadTask>(shared_from_this());
    auto done = [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        self->processAPIResult(reply, error);
    };
    const JurvanShop &shop = *m_formDraft->virtualForm;
    if (!shop.formId.isEmpty())
        JurvanSDLibraryShops::simpleUpdateFormOfId(shop.formId, shop.type, shop.imageId, shop.owner, fieldNames(), {},
                                                   shop.title, shop.memo, shop.openTime, shop.closeTime, shop.msg,
                                                   *pics, location(), std::move(done));
    else
        JurvanSDLibraryShops::simpleCreateFormOfType(shop.type, shop.clipId, shop.tagId, shop.imageId, shop.owner,
                                                     fieldNames(), {}, shop.title, shop.memo, shop.openTime,
                                                     shop.closeTime, shop.msg, *pics, location(), std::move(done));
}

void JurvanFormUploadTask::processAPIResult(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    auto &center = pf::NotificationCenter::defaultCenter();
    const QVariant object = QVariant::fromValue(shared_from_this());
    if (!error && JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply)) {
        QVariantMap userInfo{{CodeUserInfoKey, 0}};
        if (const auto shop = JurvanShop::fromDictionary(reply))
            userInfo.insert(FormUserInfoKey, QVariant::fromValue(pf::CodingPtr(shop)));
        center.post(PostFormSucceedNotification, object, userInfo);
        return;
    }
    QVariantMap userInfo;
    const QString message = JurvanAPIUtil::stringOrNilOfData(reply[JurvanUploadDataTaskMessageUserInfoKey]);
    if (!message.isEmpty())
        userInfo.insert(JurvanUploadDataTaskMessageUserInfoKey, message);
    center.post(PostFormFailedNotification, object, userInfo);
}
