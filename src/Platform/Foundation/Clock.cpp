#include "Platform/Foundation/Clock.h"

#include <QMutex>
#include <QMutexLocker>

namespace pf {

namespace {

QMutex clockMutex;
QDateTime fixedTime; // invalid while the system time is used

} // namespace

QDateTime Clock::now()
{
    QMutexLocker locker(&clockMutex);
    return fixedTime.isValid() ? fixedTime : QDateTime::currentDateTime();
}

qint64 Clock::currentSecsSinceEpoch()
{
    // Without a local date-time: converting one back to seconds asks the C library for the zone.
    QMutexLocker locker(&clockMutex);
    return fixedTime.isValid() ? fixedTime.toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
}

void Clock::setFixedTime(const QDateTime &time)
{
    QMutexLocker locker(&clockMutex);
    fixedTime = time;
}

void Clock::useSystemTime()
{
    setFixedTime(QDateTime());
}

} // namespace pf
