#pragma once

#include "Platform/Device/LocationManagerDelegate.h"
#include "Platform/Device/LocationServices.h"
#include "Platform/Foundation/DelegatePointer.h"

#include <QObject>

#include <memory>
#include <optional>

namespace pf {

// Delivers the device's position to its delegate while updates run, as the phone's location
// manager does: only while location services are on and the application is authorised, and
// only positions at least the distance filter away from the last one delivered. GUI thread.
class LocationManager : public QObject
{
    Q_OBJECT

public:
    explicit LocationManager(QObject *parent = nullptr);
    ~LocationManager() override;

    static bool locationServicesEnabled() { return LocationServices::locationServicesEnabled(); }
    static LocationServices::AuthorizationStatus authorizationStatus()
    {
        return LocationServices::authorizationStatus();
    }

    LocationManagerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(LocationManagerDelegate *delegate) { m_delegate = delegate; }
    // Metres; 0 reports every position.
    double distanceFilter() const { return m_distanceFilter; }
    void setDistanceFilter(double metres) { m_distanceFilter = metres; }
    // Kept for the owner: positions come at the source's accuracy.
    double desiredAccuracy() const { return m_desiredAccuracy; }
    void setDesiredAccuracy(double metres) { m_desiredAccuracy = metres; }

    // While the status is not determined, records the user's answer and tells the delegate in
    // a later turn; otherwise nothing.
    void requestAlwaysAuthorization();
    void startUpdatingLocation();
    void stopUpdatingLocation();
    bool isUpdating() const { return m_source != nullptr; }
    // The last position delivered.
    std::optional<Location> location() const { return m_location; }

private:
    void positionArrived(const Location &location);

    DelegatePointer<LocationManagerDelegate> m_delegate;
    double m_distanceFilter = 0;
    double m_desiredAccuracy = 0;
    std::unique_ptr<PositionSource> m_source;
    std::optional<Location> m_location;
};

} // namespace pf
