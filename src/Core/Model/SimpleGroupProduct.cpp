#include "Core/Model/SimpleGroupProduct.h"

#include "Core/Model/ArchiveKeys.h"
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

const ArchiveKeys<SimpleGroupProduct> &SimpleGroupProduct::archiveKeys()
{
    using Keys = ArchiveKeys<SimpleGroupProduct>;
    static const Keys keys{
        Keys::string(QStringLiteral("productId"), &SimpleGroupProduct::productId),
        Keys::string(QStringLiteral("imageId"), &SimpleGroupProduct::imageId),
        Keys::string(QStringLiteral("name"), &SimpleGroupProduct::name),
        Keys::floating(QStringLiteral("price"), &SimpleGroupProduct::price),
        Keys::int32(QStringLiteral("type"), &SimpleGroupProduct::type),
    };
    return keys;
}

void SimpleGroupProduct::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void SimpleGroupProduct::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
