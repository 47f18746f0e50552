#include "Platform/Device/Location.h"

#include <cmath>
#include <numbers>

namespace pf {

double Location::distanceFrom(const Location &other) const
{
    constexpr double earthRadius = 6371000.0;
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180.0; };
    const double dLat = radians(other.latitude - latitude);
    const double dLon = radians(other.longitude - longitude);
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(radians(latitude)) * std::cos(radians(other.latitude)) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * earthRadius * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

} // namespace pf
