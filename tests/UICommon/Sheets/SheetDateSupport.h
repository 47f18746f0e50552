#pragma once

#include "Platform/Foundation/Clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <ctime>

// The device's zone for the fixture's life, as a phone set to another place would have it.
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

private:
    QByteArray m_previous;
    bool m_hadZone;
};

// Now is fixed for the fixture's life.
class ScopedNow
{
public:
    explicit ScopedNow(const QDateTime &now) { pf::Clock::setFixedTime(now); }
    ~ScopedNow() { pf::Clock::useSystemTime(); }
};

// 1 February 2015, 01:30 in Shanghai: still 31 January in UTC (17:30) and in New York (12:30).
inline QDateTime earlyOnTheFirstOfFebruary()
{
    return QDateTime(QDate(2015, 1, 31), QTime(17, 30), QTimeZone::utc());
}
