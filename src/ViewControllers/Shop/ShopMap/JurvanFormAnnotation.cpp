/*
 * Makes a map pin from a shop record of either of two types, taking the coordinate from whichever
 * type the record turns out to be.
 */
#include "ViewControllers/Shop/ShopMap/JurvanFormAnnotation.h"

#include "Core/Model/JurvanShop.h"
#include "Core/Model/SimpleShop.h"
#include "ViewControllers/Shared/Map/MapCoordinateText.h"

#include <utility>

JurvanFormAnnotation::JurvanFormAnnotation(pf::CodingPtr form) : m_form(std::move(form))
{
    // The argument has been moved from, so the body reads m_form. Without a usable coordinate the
    // base class's initial one stays.
    if (const auto coordinate = coordinateOfForm(m_form))
        setCoordinate(*coordinate);
    if (const auto simpleShop = std::dynamic_pointer_cast<SimpleShop>(m_form))
        setTitle(simpleShop->ownerAddress);
}

std::optional<MapPoint> JurvanFormAnnotation::coordinateOfForm(const pf::CodingPtr &form)
{
    if (const auto shop = std::dynamic_pointer_cast<JurvanShop>(form))
        return MapCoordinateText::coordinate(shop->lat, shop->lng);
    if (const auto simpleShop = std::dynamic_pointer_cast<SimpleShop>(form))
        return MapCoordinateText::coordinate(simpleShop->lat, simpleShop->lng);
    // A null form ends here too, since both casts of it give null.
    return std::nullopt;
}
