#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/Model/GeoCoordinate.h"

#include <functional>
#include <memory>

class MapCoordinateConverter;

// The conversion of a GPS fix into the map's coordinate system, through the map vendor's
// converter that the application installs (the vendor's web service needs a key of the build).
class JurvanSDLibraryMapLocation : public JurvanSDLibraryBase
{
public:
    // (whether it worked, the converted point); the point means nothing when it did not.
    using MapLocationCompletion = std::function<void(bool succeeded, const GeoCoordinate &converted)>;

    JurvanSDLibraryMapLocation() = delete;

    // Any thread; nil removes it.
    static void setCoordinateConverter(std::shared_ptr<const MapCoordinateConverter> converter);
    // Returns at once. The block is called once, on a worker thread (callers hop to the main
    // queue themselves); without an installed converter it is told that the conversion failed.
    static void convertGPSLocation(const GeoCoordinate &gps, MapLocationCompletion completion);
};
