#include "ViewControllers/Discover/NearbyLocator.h"

#include "Platform/Device/LocationManager.h"

NearbyLocator::NearbyLocator(QObject *parent) : QObject(parent) {}

NearbyLocator::~NearbyLocator()
{
    stop();
}

bool NearbyLocator::isUpdating() const
{
    return m_manager && m_manager->isUpdating();
}

void NearbyLocator::start()
{
    if (!m_manager) {
        m_manager = new pf::LocationManager(this);
        m_manager->setDesiredAccuracy(0);
        m_manager->setDistanceFilter(kDistanceFilterMetres);
        m_manager->setDelegate(this);
    }
    follow(NearbyLocationRules::onStart(pf::LocationManager::locationServicesEnabled(),
                                        pf::LocationManager::authorizationStatus()));
}

void NearbyLocator::retry()
{
    follow(NearbyLocationRules::Step::Locate);
}

void NearbyLocator::stop()
{
    m_stopped = true;
    if (!m_manager)
        return;
    m_manager->setDelegate(nullptr);
    m_manager->stopUpdatingLocation();
}

void NearbyLocator::follow(NearbyLocationRules::Step step)
{
    using Step = NearbyLocationRules::Step;
    if (m_stopped || !m_manager)
        return;
    switch (step) {
    case Step::Locate:
        // A position already taken, or one on its way, is not asked for again.
        if (!m_locationText.isNull() || m_manager->isUpdating())
            return;
        emit locatingStarted();
        m_manager->startUpdatingLocation();
        return;
    case Step::AskAndWait:
        m_manager->requestAlwaysAuthorization();
        return;
    case Step::AlertServicesOff:
    case Step::AlertNotAuthorized:
        emit settingsNeeded(step);
        return;
    case Step::Leave:
        emit refused();
        return;
    case Step::Wait:
        return;
    }
}

void NearbyLocator::locationManagerDidUpdateLocations(pf::LocationManager *manager, const QList<pf::Location> &locations)
{
    if (locations.isEmpty()) {
        emit noLocation();
        return;
    }
    manager->stopUpdatingLocation();
    if (!m_locationText.isNull())
        return;
    m_locationText = NearbyLocationRules::locationText(locations.last());
    emit located(m_locationText);
}

void NearbyLocator::locationManagerDidFail(pf::LocationManager *manager)
{
    manager->stopUpdatingLocation();
    emit noLocation();
}

void NearbyLocator::locationManagerDidChangeAuthorization(pf::LocationManager *,
                                                          pf::LocationServices::AuthorizationStatus status)
{
    follow(NearbyLocationRules::onAuthorizationChange(pf::LocationManager::locationServicesEnabled(), status));
}
