#pragma once

#include "Platform/Device/LocationManagerDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace pf {
class LocationManager;
} // namespace pf

// One position for the commerce column: the device's fix converted into the map's coordinate
// system off the GUI thread and handed back to it, then reported as "longitude,latitude" ("%f,%f")
// and saved as the application's location. Updates stop at the first fix or failure. GUI thread.
class CommercialColumnLocator : public QObject, public pf::LocationManagerDelegate
{
    Q_OBJECT

public:
    explicit CommercialColumnLocator(QObject *parent = nullptr);
    ~CommercialColumnLocator() override;

    static QString locationText(double latitude, double longitude);

    // Whether location services were on when last asked (false before that).
    bool isServicesEnabled() const { return m_servicesEnabled; }
    bool isUpdating() const { return m_updating; }
    // Asks for permission while nobody has answered, then starts when location services are on.
    void prepare();
    void start();
    // No report comes for what was running.
    void stop();

    void locationManagerDidUpdateLocations(pf::LocationManager *manager, const QList<pf::Location> &locations) override;
    void locationManagerDidFail(pf::LocationManager *manager) override;

signals:
    void located(const QString &locationText);
    void failed();

private:
    void finish(bool succeeded, double latitude, double longitude);

    QPointer<pf::LocationManager> m_manager;
    bool m_servicesEnabled = false;
    bool m_updating = false;
    // Moves on with every start and stop: a conversion of an older fix is dropped.
    int m_attempt = 0;
};
