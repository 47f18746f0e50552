#include "Core/API/Uploads/JurvanProductUploadTask.h"

#include "Core/API/Catalog/JurvanSDLibraryProductEditing.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanProductDraft.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QJsonObject>
#include <QVariantMap>

using Library = JurvanSDLibraryProductEditing;

JurvanProductUploadTask::JurvanProductUploadTask(std::shared_ptr<JurvanProductDraft> draft)
    : m_productDraft(std::move(draft))
{
    if (m_productDraft)
        images = m_productDraft->productImages;
}

void JurvanProductUploadTask::someImageUploadFailed()
{
    pf::NotificationCenter::defaultCenter().post(PostImageFailedNotification, QVariant::fromValue(shared_from_this()));
}

void JurvanProductUploadTask::allImagesUploaded()
{
    // A product is created once: a second start after the call went out sends nothing.
    if (m_sent || !m_productDraft)
        return;
    m_sent = true;
    postProduct();
}

void JurvanProductUploadTask::postProduct()
{
    const auto self = std::static_pointer_cast<JurvanProductUploadTask>(shared_from_this());
    auto done = [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        self->processAPIResult(reply, error);
    };
    const JurvanProductDraft &d = *m_productDraft;
    const QString imageId = imageString(images);
    const QString productId = d.originProduct ? d.originProduct->productId : QString();
    const bool update = bool(d.originProduct);
    switch (d.type) {
    case JurvanProductDraft::RetailType:
        if (update)
            Library::updateProductId(productId, d.name, d.desc, imageId, d.price, d.reserve, std::move(done));
        else
            Library::createProductWithName(d.name, d.desc, imageId, d.price, d.reserve, d.shopId, std::move(done));
        return;
    case JurvanProductDraft::FlashSaleType:
        if (update)
            Library::updateFlashSaleProduct(productId, d.name, d.desc, imageId, d.price, d.reserve, d.groupPrice,
                                            d.groupLimit, d.groupStartDate, d.groupEndDate, d.groupMaxAmount,
                                            std::move(done));
        else
            Library::createFlashSaleProductWithName(d.name, d.desc, imageId, d.price, d.reserve, d.shopId,
                                                    d.groupPrice, d.groupLimit, d.groupStartDate, d.groupEndDate,
                                                    d.groupMaxAmount, std::move(done));
        return;
    case JurvanProductDraft::GroupBuyType:
        // The editors write no notice: none is sent.
        if (update)
            Library::updateGroupProduct(productId, d.name, d.desc, imageId, d.price, d.reserve, d.groupPrice,
                                        d.groupAmount, d.groupLimit, d.groupStartDate, d.groupEndDate, QString(),
                                        d.groupMaxAmount, d.deliveryTime, d.deliveryArea, d.overrideShop,
                                        std::move(done));
        else
            Library::createGroupProductWithName(d.name, d.desc, imageId, d.price, d.reserve, d.shopId, d.groupPrice,
                                                d.groupAmount, d.groupLimit, d.groupStartDate, d.groupEndDate,
                                                QString(), d.groupMaxAmount, d.deliveryTime, d.deliveryArea,
                                                d.overrideShop, std::move(done));
        return;
    default:
        // No editor makes another type; there is nothing to send.
        return;
    }
}

void JurvanProductUploadTask::processAPIResult(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    auto &center = pf::NotificationCenter::defaultCenter();
    const QVariant object = QVariant::fromValue(shared_from_this());
    if (!error && reply.isObject()) {
        if (!JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply)) {
            // The server's refusal, with its message, for the editor to show.
            center.post(PostProductFailedNotification, object, reply.toObject().toVariantMap());
            return;
        }
        if (const auto product = JurvanProduct::productWithDictionary(reply)) {
            center.post(PostProductSucceedNotification, object,
                        {{ProductUserInfoKey, QVariant::fromValue(pf::CodingPtr(product))}});
            return;
        }
    }
    center.post(PostProductFailedNotification, object);
}
