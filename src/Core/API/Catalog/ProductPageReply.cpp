#include "Core/API/Catalog/ProductPageReply.h"

#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanProduct.h"

std::optional<ProductPageReply> ProductPageReply::carriedOf(const QJsonValue &reply,
                                                            const std::optional<pf::Error> &error)
{
    return withExtras(ReplyReading::carriedPage<JurvanProduct, &JurvanProduct::productWithDictionary>(reply, error),
                      reply);
}

std::optional<ProductPageReply> ProductPageReply::acceptedOf(const QJsonValue &reply,
                                                             const std::optional<pf::Error> &error)
{
    return withExtras(ReplyReading::acceptedPage<JurvanProduct, &JurvanProduct::productWithDictionary>(reply, error),
                      reply);
}

std::optional<ProductPageReply> ProductPageReply::withExtras(std::optional<RecordPage<JurvanProduct>> products,
                                                             const QJsonValue &reply)
{
    if (!products)
        return std::nullopt;
    ProductPageReply page;
    static_cast<RecordPage<JurvanProduct> &>(page) = std::move(*products);
    for (const QJsonValue &element : reply[QStringLiteral("headline")].toArray())
        if (auto headline = JurvanHeadline::fromDictionary(element))
            page.headlines.append(std::move(headline));
    page.nextStatus = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("nextStatus")]);
    return page;
}
