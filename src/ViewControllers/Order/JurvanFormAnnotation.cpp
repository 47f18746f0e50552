#include "ViewControllers/Order/JurvanFormAnnotation.h"

#include "Core/Model/JurvanShop.h"
#include "Core/Model/SimpleShop.h"

#include <cmath>
#include <utility>

namespace {

std::optional<MapPoint> coordinateOfTexts(const QString &lat, const QString &lng)
{
    bool latitudeRead = false;
    bool longitudeRead = false;
    const MapPoint point{lat.trimmed().toDouble(&latitudeRead), lng.trimmed().toDouble(&longitudeRead)};
    if (!latitudeRead || !longitudeRead || !std::isfinite(point.latitude) || !std::isfinite(point.longitude)
        || std::abs(point.latitude) > 90 || std::abs(point.longitude) > 180)
        return std::nullopt;
    return point;
}

} // namespace

JurvanFormAnnotation::JurvanFormAnnotation(pf::CodingPtr form) : m_form(std::move(form))
{
    if (const auto coordinate = coordinateOfForm(m_form))
        setCoordinate(*coordinate);
    if (const auto simpleShop = std::dynamic_pointer_cast<SimpleShop>(m_form))
        setTitle(simpleShop->ownerAddress);
}

std::optional<MapPoint> JurvanFormAnnotation::coordinateOfForm(const pf::CodingPtr &form)
{
    if (const auto shop = std::dynamic_pointer_cast<JurvanShop>(form))
        return coordinateOfTexts(shop->lat, shop->lng);
    if (const auto simpleShop = std::dynamic_pointer_cast<SimpleShop>(form))
        return coordinateOfTexts(simpleShop->lat, simpleShop->lng);
    return std::nullopt;
}
