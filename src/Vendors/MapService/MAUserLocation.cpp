/*
 * Turns the stored location into a map point, 0, 0 without one.
 */
#include "Vendors/MapService/MAUserLocation.h"

MapPoint MAUserLocation::coordinate() const
{
    if (!m_location)
        return {};
    return MapPoint{m_location->latitude, m_location->longitude};
}
