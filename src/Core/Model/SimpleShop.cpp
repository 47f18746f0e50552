#include "Core/Model/SimpleShop.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/RecordKeys.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/TextBoolean.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(SimpleShop)

namespace {
const QString ownerAddressKey = QStringLiteral("ownerAddress");
const QString ownerAvatarKey = QStringLiteral("ownerAvatar");
const QString ownerIdKey = QStringLiteral("ownerId");
} // namespace

std::shared_ptr<SimpleShop> SimpleShop::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto shop = std::make_shared<SimpleShop>();
    shop->itemId = reader.string(RecordKeys::itemId);
    shop->lat = reader.string(RecordKeys::lat);
    shop->lng = reader.string(RecordKeys::lng);
    shop->ownerAddress = reader.string(ownerAddressKey);
    shop->ownerAvatar = reader.string(ownerAvatarKey);
    shop->ownerId = reader.string(ownerIdKey);
    shop->pin = TextBoolean::boolValue(reader.string(RecordKeys::pin));
    shop->type = reader.stringToInt(RecordKeys::type);
    return shop;
}

const ArchiveKeys<SimpleShop> &SimpleShop::archiveKeys()
{
    using Keys = ArchiveKeys<SimpleShop>;
    static const Keys keys{
        Keys::string(RecordKeys::itemId, &SimpleShop::itemId),
        Keys::string(RecordKeys::lat, &SimpleShop::lat),
        Keys::string(RecordKeys::lng, &SimpleShop::lng),
        Keys::string(ownerAddressKey, &SimpleShop::ownerAddress),
        Keys::string(ownerAvatarKey, &SimpleShop::ownerAvatar),
        Keys::string(ownerIdKey, &SimpleShop::ownerId),
        Keys::boolean(RecordKeys::pin, &SimpleShop::pin),
        Keys::int32(RecordKeys::type, &SimpleShop::type),
    };
    return keys;
}

void SimpleShop::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void SimpleShop::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
