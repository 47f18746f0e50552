#include "Core/API/Community/JurvanSDLibraryMapLocation.h"

#include "Platform/Foundation/BackgroundQueue.h"
#include "Vendors/MapService/MapCoordinateConverter.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex converterMutex;

std::shared_ptr<const MapCoordinateConverter> &installedConverter()
{
    static std::shared_ptr<const MapCoordinateConverter> converter;
    return converter;
}

std::shared_ptr<const MapCoordinateConverter> currentConverter()
{
    QMutexLocker lock(&converterMutex);
    return installedConverter();
}

} // namespace

void JurvanSDLibraryMapLocation::setCoordinateConverter(std::shared_ptr<const MapCoordinateConverter> converter)
{
    QMutexLocker lock(&converterMutex);
    installedConverter() = std::move(converter);
}

void JurvanSDLibraryMapLocation::convertGPSLocation(const GeoCoordinate &gps, MapLocationCompletion completion)
{
    const auto report = [completion = std::move(completion)](const std::optional<MapPoint> &converted) {
        if (!completion)
            return;
        if (converted)
            completion(true, GeoCoordinate{converted->latitude, converted->longitude});
        else
            completion(false, GeoCoordinate());
    };
    const auto converter = currentConverter();
    if (!converter) {
        pf::BackgroundQueue::run([report] { report(std::nullopt); });
        return;
    }
    converter->convertGPS(MapPoint{gps.latitude, gps.longitude}, report);
}
