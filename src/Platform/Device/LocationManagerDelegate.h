#pragma once

#include "Platform/Device/Location.h"
#include "Platform/Device/LocationServices.h"

#include <QList>

namespace pf {

class LocationManager;

// What a location manager reports, on the GUI thread.
class LocationManagerDelegate
{
public:
    virtual ~LocationManagerDelegate() = default;

    // The newest position last.
    virtual void locationManagerDidUpdateLocations(LocationManager *manager, const QList<Location> &locations) = 0;
    virtual void locationManagerDidFail(LocationManager *manager) { (void)manager; }
    virtual void locationManagerDidChangeAuthorization(LocationManager *manager,
                                                       LocationServices::AuthorizationStatus status)
    {
        (void)manager;
        (void)status;
    }
};

} // namespace pf
