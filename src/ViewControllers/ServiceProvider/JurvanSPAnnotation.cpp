/*
 * Places a pin at its provider's coordinate, read once at construction; the provider is
 * dereferenced there and must not be null.
 */
#include "ViewControllers/ServiceProvider/JurvanSPAnnotation.h"

#include "Core/Model/JurvanServiceProvider.h"
#include "ViewControllers/Shared/Map/MapCoordinateText.h"

#include <utility>

JurvanSPAnnotation::JurvanSPAnnotation(std::shared_ptr<JurvanServiceProvider> sp) : m_sp(std::move(sp))
{
    if (const auto coordinate = MapCoordinateText::coordinate(m_sp->lat, m_sp->lng))
        setCoordinate(*coordinate);
}
