#pragma once

#include "Platform/Foundation/Coding.h"
#include "Vendors/MapService/MAPointAnnotation.h"

#include <optional>

// The pin of one shop: a `JurvanShop` or the short record `SimpleShop` at its coordinate; the
// short record's owner address is the pin's title.
class JurvanFormAnnotation : public MAPointAnnotation
{
public:
    explicit JurvanFormAnnotation(pf::CodingPtr form);

    pf::CodingPtr form() const { return m_form; }
    // The coordinate of a shop or short shop record whose "lat" and "lng" are both numbers of
    // a place on earth; nothing for any other object.
    static std::optional<MapPoint> coordinateOfForm(const pf::CodingPtr &form);

private:
    pf::CodingPtr m_form;
};
