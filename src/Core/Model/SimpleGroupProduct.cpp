#include "Core/Model/SimpleGroupProduct.h"

#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(SimpleGroupProduct)

std::shared_ptr<SimpleGroupProduct> SimpleGroupProduct::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto product = std::make_shared<SimpleGroupProduct>();
    product->productId = reader.string(QStringLiteral("productId"));
    product->imageId = reader.string(QStringLiteral("imageId"));
    product->name = reader.string(QStringLiteral("name"));
    product->price = reader.stringToFloat(QStringLiteral("groupPrice"));
    product->type = reader.stringToInt(QStringLiteral("type"));
    return product;
}

void SimpleGroupProduct::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(QStringLiteral("productId"), productId);
    coder.encodeString(QStringLiteral("imageId"), imageId);
    coder.encodeString(QStringLiteral("name"), name);
    coder.encodeFloat(QStringLiteral("price"), price);
    coder.encodeInt32(QStringLiteral("type"), type);
}

void SimpleGroupProduct::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    productId = coder.decodeString(QStringLiteral("productId"));
    imageId = coder.decodeString(QStringLiteral("imageId"));
    name = coder.decodeString(QStringLiteral("name"));
    price = coder.decodeFloat(QStringLiteral("price"));
    type = coder.decodeInt32(QStringLiteral("type"));
}
