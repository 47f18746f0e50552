#include "Core/Model/ProductInfo.h"

#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/RecordReader.h"

std::shared_ptr<ProductInfo> ProductInfo::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto info = std::make_shared<ProductInfo>();
    info->productId = reader.string(QStringLiteral("id"));
    const QString images = reader.string(QStringLiteral("image"));
    if (!images.isEmpty())
        info->images = images.split(QLatin1Char(';'));
    info->name = reader.string(QStringLiteral("name"));
    info->price = reader.string(QStringLiteral("price"));
    info->total = reader.string(QStringLiteral("total"));
    info->num = reader.stringToInt(QStringLiteral("num"));
    info->type = reader.stringToInt(QStringLiteral("type"));
    info->discountInfo = reader.raw(QStringLiteral("discount"));
    return info;
}

std::unique_ptr<QObject> ProductInfo::productControllerWithShop(const std::shared_ptr<JurvanShop> &shop) const
{
    return JurvanProduct::controllerWithProductId(productId, type, shop);
}
