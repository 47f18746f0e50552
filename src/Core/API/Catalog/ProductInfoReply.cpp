#include "Core/API/Catalog/ProductInfoReply.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"

#include <QJsonObject>

std::optional<ProductInfoReply> ProductInfoReply::ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (!ReplyVerdict(reply, error).accepted())
        return std::nullopt;
    ProductInfoReply info;
    info.product = JurvanProduct::productWithDictionary(reply);
    if (!info.product)
        return std::nullopt;
    const std::optional<QJsonObject> shop = JurvanAPIUtil::dictionaryOrNilOfData(reply[QStringLiteral("shop")]);
    info.shop = shop ? JurvanShop::fromDictionary(*shop) : nullptr;
    return info;
}
