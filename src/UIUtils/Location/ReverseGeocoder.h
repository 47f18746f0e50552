#pragma once

#include "Core/Model/GeoCoordinate.h"
#include "UIUtils/Location/Placemark.h"

#include <QList>

#include <functional>

// The platform's reverse geocoder: the places at a point, best match last. An implementation
// calls back exactly once, on the GUI thread, in a later turn of the event loop; a failure
// gives no places.
class ReverseGeocoder
{
public:
    using Completion = std::function<void(const QList<Placemark> &placemarks)>;

    virtual ~ReverseGeocoder() = default;

    virtual void reverseGeocodeLocation(const GeoCoordinate &location, Completion completion) = 0;
};
