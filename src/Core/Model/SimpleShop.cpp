#include "Core/Model/SimpleShop.h"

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

void SimpleShop::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(itemIdKey, itemId);
    coder.encodeString(latKey, lat);
    coder.encodeString(lngKey, lng);
    coder.encodeString(ownerAddressKey, ownerAddress);
    coder.encodeString(ownerAvatarKey, ownerAvatar);
    coder.encodeString(ownerIdKey, ownerId);
    coder.encodeBool(pinKey, pin);
    coder.encodeInt32(typeKey, type);
}

void SimpleShop::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    itemId = coder.decodeString(itemIdKey);
    lat = coder.decodeString(latKey);
    lng = coder.decodeString(lngKey);
    ownerAddress = coder.decodeString(ownerAddressKey);
    ownerAvatar = coder.decodeString(ownerAvatarKey);
    ownerId = coder.decodeString(ownerIdKey);
    pin = coder.decodeBool(pinKey);
    type = coder.decodeInt32(typeKey);
}
