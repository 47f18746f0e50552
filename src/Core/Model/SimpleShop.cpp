#include "Core/Model/SimpleShop.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/TextBoolean.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(SimpleShop)

namespace {
const QString itemIdKey = QStringLiteral("itemId");
const QString latKey = QStringLiteral("lat");
const QString lngKey = QStringLiteral("lng");
const QString ownerAddressKey = QStringLiteral("ownerAddress");
const QString ownerAvatarKey = QStringLiteral("ownerAvatar");
const QString ownerIdKey = QStringLiteral("ownerId");
const QString pinKey = QStringLiteral("pin");
const QString typeKey = QStringLiteral("type");
} // namespace

std::shared_ptr<SimpleShop> SimpleShop::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto shop = std::make_shared<SimpleShop>();
    shop->itemId = reader.string(itemIdKey);
    shop->lat = reader.string(latKey);
    shop->lng = reader.string(lngKey);
    shop->ownerAddress = reader.string(ownerAddressKey);
    shop->ownerAvatar = reader.string(ownerAvatarKey);
    shop->ownerId = reader.string(ownerIdKey);
    shop->pin = TextBoolean::boolValue(reader.string(pinKey));
    shop->type = reader.stringToInt(typeKey);
    return shop;
}

const ArchiveKeys<SimpleShop> &SimpleShop::archiveKeys()
{
    using Keys = ArchiveKeys<SimpleShop>;
    static const Keys keys{
        Keys::string(itemIdKey, &SimpleShop::itemId),
        Keys::string(latKey, &SimpleShop::lat),
        Keys::string(lngKey, &SimpleShop::lng),
        Keys::string(ownerAddressKey, &SimpleShop::ownerAddress),
        Keys::string(ownerAvatarKey, &SimpleShop::ownerAvatar),
        Keys::string(ownerIdKey, &SimpleShop::ownerId),
        Keys::boolean(pinKey, &SimpleShop::pin),
        Keys::int32(typeKey, &SimpleShop::type),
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
