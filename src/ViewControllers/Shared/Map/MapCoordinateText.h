#pragma once

#include "Vendors/MapService/MapCoordinateConverter.h"

#include <QString>

#include <optional>

// Records keep their place as two decimal texts, "lat" and "lng".
class MapCoordinateText
{
public:
    MapCoordinateText() = delete;

    // The place when both texts are numbers of a place on earth; nothing otherwise (a pin at
    // 0° 0° would pull the map out to half the world).
    static std::optional<MapPoint> coordinate(const QString &lat, const QString &lng);
};
