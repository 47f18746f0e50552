/*
 * Turns a pair of decimal texts into a map point, or into nothing when either is unusable.
 */
#include "ViewControllers/Shared/Map/MapCoordinateText.h"

#include <cmath>

std::optional<MapPoint> MapCoordinateText::coordinate(const QString &lat, const QString &lng)
{
    bool latitudeRead = false;
    bool longitudeRead = false;
    const MapPoint point{lat.trimmed().toDouble(&latitudeRead), lng.trimmed().toDouble(&longitudeRead)};
    if (!latitudeRead || !longitudeRead || !std::isfinite(point.latitude) || !std::isfinite(point.longitude)
        || std::abs(point.latitude) > 90 || std::abs(point.longitude) > 180)
        return std::nullopt;
    return point;
}
