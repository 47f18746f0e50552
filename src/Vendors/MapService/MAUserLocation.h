#pragma once

#include "Platform/Device/Location.h"
#include "Vendors/MapService/MAAnnotation.h"

#include <optional>

// The user's own position as the map marks it; no coordinate until the first fix.
class MAUserLocation : public MAAnnotation
{
public:
    MapPoint coordinate() const override;
    std::optional<pf::Location> location() const { return m_location; }
    void setLocation(const std::optional<pf::Location> &location) { m_location = location; }

private:
    std::optional<pf::Location> m_location;
};
