/*
 * Turns one device fix into one located() or failed() signal. start() makes a fresh location
 * manager with this object as its delegate; the first update with a location drops that manager
 * and sends the fix for conversion, and the answer returns over the main queue to finish(). Work
 * that reports later carries the attempt number it began with and is ignored once m_attempt has
 * moved on.
 */
#include "ViewControllers/Commerce/CommercialColumnLocator.h"

#include "Core/API/Community/JurvanSDLibraryMapLocation.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Platform/Device/LocationManager.h"
#include "Platform/Foundation/MainQueue.h"

CommercialColumnLocator::CommercialColumnLocator(QObject *parent) : QObject(parent) {}

CommercialColumnLocator::~CommercialColumnLocator()
{
    stop();
}

QString CommercialColumnLocator::locationText(double latitude, double longitude)
{
    // Longitude comes first although the parameters begin with latitude: latitude 39.9 and
    // longitude 116.4 give "116.400000,39.900000".
    return QString::asprintf("%f,%f", longitude, latitude);
}

void CommercialColumnLocator::prepare()
{
    if (pf::LocationManager::authorizationStatus() == pf::LocationServices::AuthorizationStatus::NotDetermined) {
        pf::LocationManager asking;
        asking.requestAlwaysAuthorization();
    }
    m_servicesEnabled = pf::LocationManager::locationServicesEnabled();
    if (m_servicesEnabled)
        start();
}

void CommercialColumnLocator::start()
{
    // Ends an earlier run first, so there is at most one manager, and moves m_attempt on before
    // its value is captured below.
    stop();
    using Status = pf::LocationServices::AuthorizationStatus;
    const Status status = pf::LocationManager::authorizationStatus();
    if (status == Status::Denied || status == Status::Restricted) {
        // The phone reports a refusal as a failure of the update, a turn later.
        m_updating = true;
        const int attempt = m_attempt;
        pf::MainQueue::post(this, [this, attempt] {
            // A start() or stop() made before this turn has changed the number, so the old refusal
            // stays silent.
            if (attempt != m_attempt)
                return;
            m_updating = false;
            emit failed();
        });
        return;
    }
    m_manager = new pf::LocationManager(this);
    m_manager->setDelegate(this);
    m_manager->startUpdatingLocation();
    m_updating = true;
}

void CommercialColumnLocator::stop()
{
    ++m_attempt;
    m_updating = false;
    if (!m_manager)
        return;
    m_manager->setDelegate(nullptr);
    m_manager->stopUpdatingLocation();
    // Deletion is put off because stop() also runs inside the manager's own failure callback.
    m_manager->deleteLater();
    m_manager = nullptr;
}

void CommercialColumnLocator::locationManagerDidUpdateLocations(pf::LocationManager *,
                                                                const QList<pf::Location> &locations)
{
    // An update without locations is ignored and the manager keeps running.
    if (locations.isEmpty())
        return;
    const pf::Location fix = locations.last();
    // Stop the device but keep the attempt: its conversion is still wanted.
    const int attempt = ++m_attempt;
    // m_updating stays true until finish(), so isUpdating() covers the conversion as well. If the
    // attempt here is 2, a stop() during the conversion makes it 3 and the answer is dropped.
    m_manager->setDelegate(nullptr);
    m_manager->stopUpdatingLocation();
    m_manager->deleteLater();
    m_manager = nullptr;
    // The guard is made here, on the GUI thread; the worker only carries it back to the main queue.
    const pf::ContextGuard guard(this);
    JurvanSDLibraryMapLocation::convertGPSLocation(
        GeoCoordinate{fix.latitude, fix.longitude}, [this, guard, attempt](bool succeeded, const GeoCoordinate &point) {
            pf::MainQueue::post(guard, [this, attempt, succeeded, point] {
                if (attempt == m_attempt)
                    finish(succeeded, point.latitude, point.longitude);
            });
        });
}

void CommercialColumnLocator::locationManagerDidFail(pf::LocationManager *)
{
    // The run is ended before the signal, so a slot that calls start() again finds the locator
    // idle.
    stop();
    emit failed();
}

void CommercialColumnLocator::finish(bool succeeded, double latitude, double longitude)
{
    m_updating = false;
    if (!succeeded) {
        emit failed();
        return;
    }
    const QString text = locationText(latitude, longitude);
    // Saved before the signal, so a slot that reads the application's location already finds the
    // new one.
    JurvanAppStatus::sharedInstance().saveLocation(text);
    emit located(text);
}
