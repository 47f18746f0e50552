/*
 * Reads a region from server JSON, compares it with others, describes it as text and archives it
 * through one key table used in both directions. The center is optional: it is set only when the
 * JSON holds a center dictionary, and the description checks for it before reading coordinates.
 * Distance is kept as text.
 */
#include "Core/Model/JurvanRegion.h"

#include "Core/Model/ArchiveKeys.h"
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
    // Without this dictionary center stays empty, which is different from a point at 0, 0.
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
    // An object equals itself without any text being compared. Otherwise app id, region id and
    // name decide. Regions that differ only in aliases, center or distance are equal, so equality
    // does not show that two records hold the same data.
    return this == &other
        || (JVSDUtilities::isString(appId, other.appId) && JVSDUtilities::isString(regionId, other.regionId)
            && JVSDUtilities::isString(name, other.name));
}

QString JurvanRegion::description() const
{
    using RecordDescription::text;
    // A missing center prints the way text() shows a null string, like a null name would, and not
    // as zeros.
    const QString latitude = center ? QString::number(center->latitude) : text(QString());
    const QString longitude = center ? QString::number(center->longitude) : text(QString());
    // All eight values go into one arg call, which fills the places in a single pass; chained
    // calls would also replace a %2 that came in with a region's name. Distance is not printed.
    return QStringLiteral("<%1: %2; id: %3; name: %4; aliases: %5, appId: %6; center: {latitude: %7; longitude: %8}>")
        .arg(codingClassName(), RecordDescription::address(this), text(regionId), text(name),
             text(aliases), text(appId), latitude, longitude);
}

const ArchiveKeys<JurvanRegion> &JurvanRegion::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanRegion>;
    static const Keys keys{
        Keys::string(QStringLiteral("aliases"), &JurvanRegion::aliases),
        Keys::string(QStringLiteral("appId"), &JurvanRegion::appId),
        Keys::coordinate(QStringLiteral("center"), &JurvanRegion::center),
        Keys::string(QStringLiteral("id"), &JurvanRegion::regionId),
        Keys::string(QStringLiteral("name"), &JurvanRegion::name),
        Keys::string(QStringLiteral("distance"), &JurvanRegion::distance),
    };
    return keys;
}

void JurvanRegion::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanRegion::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
