#include "Platform/Device/LocationManager.h"

#include "Platform/Foundation/MainQueue.h"

namespace pf {

LocationManager::LocationManager(QObject *parent) : QObject(parent) {}

LocationManager::~LocationManager() = default;

void LocationManager::requestAlwaysAuthorization()
{
    if (LocationServices::authorizationStatus() != LocationServices::AuthorizationStatus::NotDetermined)
        return;
    const LocationServices::AuthorizationStatus answer = LocationServices::answerToRequest();
    LocationServices::setAuthorizationStatus(answer);
    MainQueue::post(this, [this, answer] {
        if (m_delegate)
            m_delegate->locationManagerDidChangeAuthorization(this, answer);
    });
}

void LocationManager::startUpdatingLocation()
{
    using Status = LocationServices::AuthorizationStatus;
    const Status status = LocationServices::authorizationStatus();
    if (m_source || !LocationServices::locationServicesEnabled()
        || (status != Status::AuthorizedAlways && status != Status::AuthorizedWhenInUse))
        return;
    m_source = LocationServices::makeSource();
    connect(m_source.get(), &PositionSource::positionUpdated, this, &LocationManager::positionArrived);
    connect(m_source.get(), &PositionSource::failed, this, [this] {
        if (m_delegate)
            m_delegate->locationManagerDidFail(this);
    });
    m_source->startUpdates();
}

void LocationManager::stopUpdatingLocation()
{
    if (!m_source)
        return;
    m_source->stopUpdates();
    // The source may be reporting right now; it goes once its report is over.
    m_source->disconnect(this);
    m_source.release()->deleteLater();
}

void LocationManager::positionArrived(const Location &location)
{
    if (m_location && m_distanceFilter > 0 && location.distanceFrom(*m_location) < m_distanceFilter)
        return;
    m_location = location;
    if (m_delegate)
        m_delegate->locationManagerDidUpdateLocations(this, {location});
}

} // namespace pf
