#pragma once

#include <optional>

#include <QString>

namespace pf {
class KeyedArchiver;
class KeyedUnarchiver;
}

// A point on the earth in degrees, as records carry a region's centre or a writer's position.
struct GeoCoordinate
{
    double latitude = 0.0;
    double longitude = 0.0;

    bool operator==(const GeoCoordinate &other) const = default;

    // Archived as a dictionary of "latitude" and "longitude"; nil stores nothing.
    static void encode(pf::KeyedArchiver &coder, const QString &key, const std::optional<GeoCoordinate> &value);
    static std::optional<GeoCoordinate> decode(const pf::KeyedUnarchiver &coder, const QString &key);
};
