#include "Core/Model/JurvanRegion.h"

#include "Core/Model/RecordDescription.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanRegion)

std::shared_ptr<JurvanRegion> JurvanRegion::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto region = std::make_shared<JurvanRegion>();
    region->aliases = reader.string(QStringLiteral("aliases"));
    region->appId = reader.string(QStringLiteral("appId"));
    if (const auto center = reader.dictionary(QStringLiteral("center"))) {
        // Coordinates come as numbers or as text; the leading number of the text counts.
        const RecordReader point(*center);
        region->center = GeoCoordinate{RecordReader::doubleValue(point.string(QStringLiteral("latitude"))),
                                       RecordReader::doubleValue(point.string(QStringLiteral("longitude")))};
    }
    region->regionId = reader.string(QStringLiteral("id"));
    region->name = reader.string(QStringLiteral("name"));
    region->distance = reader.string(QStringLiteral("distance"));
    return region;
}

bool JurvanRegion::operator==(const JurvanRegion &other) const
{
    return this == &other
        || (JVSDUtilities::isString(appId, other.appId) && JVSDUtilities::isString(regionId, other.regionId)
            && JVSDUtilities::isString(name, other.name));
}

QString JurvanRegion::description() const
{
    using RecordDescription::text;
    const QString latitude = center ? QString::number(center->latitude) : text(QString());
    const QString longitude = center ? QString::number(center->longitude) : text(QString());
    return QStringLiteral("<%1: %2; id: %3; name: %4; aliases: %5, appId: %6; center: {latitude: %7; longitude: %8}>")
        .arg(codingClassName(), RecordDescription::address(this), text(regionId), text(name),
             text(aliases), text(appId), latitude, longitude);
}

void JurvanRegion::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(QStringLiteral("aliases"), aliases);
    coder.encodeString(QStringLiteral("appId"), appId);
    GeoCoordinate::encode(coder, QStringLiteral("center"), center);
    coder.encodeString(QStringLiteral("id"), regionId);
    coder.encodeString(QStringLiteral("name"), name);
    coder.encodeString(QStringLiteral("distance"), distance);
}

void JurvanRegion::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    aliases = coder.decodeString(QStringLiteral("aliases"));
    appId = coder.decodeString(QStringLiteral("appId"));
    center = GeoCoordinate::decode(coder, QStringLiteral("center"));
    regionId = coder.decodeString(QStringLiteral("id"));
    name = coder.decodeString(QStringLiteral("name"));
    distance = coder.decodeString(QStringLiteral("distance"));
}
