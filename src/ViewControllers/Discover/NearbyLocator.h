#pragma once

#include "Platform/Device/LocationManagerDelegate.h"
#include "ViewControllers/Discover/NearbyLocationRules.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace pf {
class LocationManager;
} // namespace pf

// The nearby entry's one position: asks for permission when nobody has answered yet and waits
// for the answer, then takes the first position that comes and stops (NearbyLocationRules). The
// screen shows what it reports. GUI thread.
class NearbyLocator : public QObject, public pf::LocationManagerDelegate
{
    Q_OBJECT

public:
    static constexpr double kDistanceFilterMetres = 100;

    explicit NearbyLocator(QObject *parent = nullptr);
    ~NearbyLocator() override;

    // The "loc" text of the position taken; null before one came.
    QString locationText() const { return m_locationText; }
    bool isUpdating() const;

    void start();
    // Updates again after "好的" on the warning.
    void retry();
    // The screen goes: no more reports.
    void stop();

    void locationManagerDidUpdateLocations(pf::LocationManager *manager, const QList<pf::Location> &locations) override;
    void locationManagerDidFail(pf::LocationManager *manager) override;
    void locationManagerDidChangeAuthorization(pf::LocationManager *manager,
                                               pf::LocationServices::AuthorizationStatus status) override;

signals:
    void locatingStarted();
    void located(const QString &locationText);
    void noLocation();
    // Location services are off, or this application may not use them.
    void settingsNeeded(NearbyLocationRules::Step step);
    // The user refused permission.
    void refused();

private:
    void follow(NearbyLocationRules::Step step);

    QPointer<pf::LocationManager> m_manager;
    QString m_locationText;
    bool m_stopped = false;
};
