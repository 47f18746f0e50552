#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// The device's zone for the fixture's life, as a phone set to another place would have it: a
// test that shows times in the device's zone sets the zone it expects, whatever the machine's.
class ScopedDeviceZone
{
public:
    explicit ScopedDeviceZone(const QByteArray &zone) : m_previous(qgetenv("TZ")), m_hadZone(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedDeviceZone()
    {
        if (m_hadZone)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedDeviceZone(const ScopedDeviceZone &) = delete;
    ScopedDeviceZone &operator=(const ScopedDeviceZone &) = delete;

private:
    QByteArray m_previous;
    bool m_hadZone;
};
