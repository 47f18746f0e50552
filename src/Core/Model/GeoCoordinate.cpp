#include "Core/Model/GeoCoordinate.h"

#include <QVariantMap>

#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

namespace {
const QString latitudeKey = QStringLiteral("latitude");
const QString longitudeKey = QStringLiteral("longitude");
}

void GeoCoordinate::encode(pf::KeyedArchiver &coder, const QString &key,
                           const std::optional<GeoCoordinate> &value)
{
    if (value)
        coder.encodeValue(key, QVariantMap{{latitudeKey, value->latitude}, {longitudeKey, value->longitude}});
}

std::optional<GeoCoordinate> GeoCoordinate::decode(const pf::KeyedUnarchiver &coder, const QString &key)
{
    const QVariant stored = coder.decodeValue(key);
    if (stored.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = stored.toMap();
    return GeoCoordinate{map.value(latitudeKey).toDouble(), map.value(longitudeKey).toDouble()};
}
