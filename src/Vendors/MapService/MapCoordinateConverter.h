#pragma once

#include <functional>
#include <optional>

// A point in degrees.
struct MapPoint
{
    double latitude = 0.0;
    double longitude = 0.0;

    bool operator==(const MapPoint &other) const = default;
};

// The map vendor's coordinate conversion as the client sees it: a point from the device's
// location service (GPS, WGS-84) into the map's own coordinate system. A real adapter talks to
// the vendor's service behind this interface.
class MapCoordinateConverter
{
public:
    // The converted point, or nothing when the conversion failed.
    using Completion = std::function<void(const std::optional<MapPoint> &converted)>;

    virtual ~MapCoordinateConverter() = default;

    // Returns at once, from any thread; the completion runs exactly once, on a worker thread.
    virtual void convertGPS(const MapPoint &gps, Completion completion) const = 0;
};
