/*
 * Gets one position at a time: the first update with a location stops the manager, the coordinates
 * are converted, and the result is saved as text and announced through located(). A manager error
 * or a failed conversion ends in failed() instead. The refresh timer, when the owner sets it,
 * leads back to start().
 */
#include "ViewControllers/Coupon/CouponLocationUpdater.h"

#include "Core/API/Community/JurvanSDLibraryMapLocation.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Platform/Device/LocationManager.h"
#include "Platform/Foundation/MainQueue.h"
#include "ViewControllers/Coupon/CouponClaimRules.h"

CouponLocationUpdater::CouponLocationUpdater(QObject *parent) : QObject(parent) {}

CouponLocationUpdater::~CouponLocationUpdater()
{
    if (m_manager) {
        // The delegate is cleared first so that stopping cannot call back into an object being
        // destroyed. The manager itself is a child and is deleted by QObject.
        m_manager->setDelegate(nullptr);
        m_manager->stopUpdatingLocation();
    }
}

pf::LocationManager *CouponLocationUpdater::manager()
{
    if (!m_manager) {
        m_manager = new pf::LocationManager(this);
        m_manager->setDelegate(this);
    }
    return m_manager;
}

void CouponLocationUpdater::requestAndStart()
{
    // Permission is asked for only while the user has not decided. The start below does not wait
    // for the answer; it depends only on location services being on.
    if (pf::LocationManager::authorizationStatus() == pf::LocationServices::AuthorizationStatus::NotDetermined)
        manager()->requestAlwaysAuthorization();
    if (pf::LocationManager::locationServicesEnabled())
        start();
}

void CouponLocationUpdater::start()
{
    manager()->startUpdatingLocation();
    m_updating = true;
}

void CouponLocationUpdater::stop()
{
    if (m_manager)
        m_manager->stopUpdatingLocation();
    m_updating = false;
}

void CouponLocationUpdater::resetRefreshTimer()
{
    m_refresh.start(kRefreshInterval, false, [this] { start(); });
}

void CouponLocationUpdater::cancelRefreshTimer()
{
    m_refresh.stop();
}

void CouponLocationUpdater::locationManagerDidUpdateLocations(pf::LocationManager *, const QList<pf::Location> &locations)
{
    if (locations.isEmpty())
        return;
    // Stopped before the conversion, so further updates do not start more conversions for the same
    // request.
    if (m_manager)
        m_manager->stopUpdatingLocation();
    const pf::Location fix = locations.last();
    // The guard is made here, on the GUI thread; the worker only carries it back to the main queue.
    const pf::ContextGuard guard(this);
    JurvanSDLibraryMapLocation::convertGPSLocation(
        GeoCoordinate{fix.latitude, fix.longitude}, [this, guard](bool succeeded, const GeoCoordinate &point) {
            pf::MainQueue::post(guard, [this, succeeded, point] { converted(succeeded, point.latitude, point.longitude); });
        });
}

void CouponLocationUpdater::converted(bool succeeded, double latitude, double longitude)
{
    // A failed conversion leaves the location saved earlier untouched.
    if (!succeeded) {
        emit failed();
        return;
    }
    const QString text = CouponClaimRules::locationText(latitude, longitude);
    // Saved before the signal, so a slot connected to located() already finds the new text in the
    // app status.
    JurvanAppStatus::sharedInstance().saveLocation(text);
    m_updating = false;
    emit located(text);
}

void CouponLocationUpdater::locationManagerDidFail(pf::LocationManager *)
{
    emit failed();
}
