#include "ViewControllers/Discover/NearbyLocationRules.h"

#include "Platform/Device/Location.h"

bool NearbyLocationRules::isAuthorized(Status status)
{
    return status == Status::AuthorizedAlways || status == Status::AuthorizedWhenInUse;
}

NearbyLocationRules::Step NearbyLocationRules::onStart(bool servicesEnabled, Status status)
{
    if (!servicesEnabled)
        return Step::AlertServicesOff;
    if (status == Status::NotDetermined)
        return Step::AskAndWait;
    return isAuthorized(status) ? Step::Locate : Step::AlertNotAuthorized;
}

NearbyLocationRules::Step NearbyLocationRules::onAuthorizationChange(bool servicesEnabled, Status status)
{
    if (status == Status::NotDetermined)
        return Step::Wait;
    if (status == Status::Denied)
        return Step::Leave;
    return onStart(servicesEnabled, status);
}

QString NearbyLocationRules::locationText(const pf::Location &location)
{
    return QString::asprintf("%f,%f,%f", location.latitude, location.longitude, location.altitude);
}
