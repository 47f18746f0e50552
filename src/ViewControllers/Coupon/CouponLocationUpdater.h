#pragma once

#include "Platform/Device/LocationManagerDelegate.h"
#include "Platform/Foundation/Timer.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace pf {
class LocationManager;
} // namespace pf

// The location a coupon claim sends: one position from the device, converted into the map's
// coordinate system (off the GUI thread, reported back on it), saved as the application's
// location text and reported as "longitude,latitude". Also the page's 900-s refresh. GUI thread.
class CouponLocationUpdater : public QObject, public pf::LocationManagerDelegate
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kRefreshInterval{900};

    explicit CouponLocationUpdater(QObject *parent = nullptr);
    ~CouponLocationUpdater() override;

    bool isUpdating() const { return m_updating; }
    // Asks for permission while nobody has answered, then starts when location services are on.
    void requestAndStart();
    void start();
    void stop();
    // A new one-shot refresh in 900 s; the running one is dropped.
    void resetRefreshTimer();
    void cancelRefreshTimer();
    bool isRefreshScheduled() const { return m_refresh.isActive(); }

    void locationManagerDidUpdateLocations(pf::LocationManager *manager, const QList<pf::Location> &locations) override;
    void locationManagerDidFail(pf::LocationManager *manager) override;

signals:
    void located(const QString &locationText);
    void failed();

private:
    pf::LocationManager *manager();
    void converted(bool succeeded, double latitude, double longitude);

    QPointer<pf::LocationManager> m_manager;
    pf::Timer m_refresh;
    bool m_updating = false;
};
