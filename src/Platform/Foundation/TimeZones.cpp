#include "Platform/Foundation/TimeZones.h"

#include <QElapsedTimer>

namespace pf {

QTimeZone TimeZones::device()
{
    // Building a zone reads its rules, which costs far more than asking its name: a list showing a
    // date per row would build it for each. The name changes when the device moves to another zone;
    // asking it reads the zone file's state, so it is asked at most once a second, and at once
    // when the TZ variable changes.
    thread_local QByteArray builtFor;
    thread_local QTimeZone zone;
    thread_local QElapsedTimer sinceAsked;
    thread_local QByteArray variableSeen;
    constexpr qint64 askEveryMs = 1000;
    const QByteArray variable = qgetenv("TZ");
    if (sinceAsked.isValid() && !sinceAsked.hasExpired(askEveryMs) && zone.isValid() && variable == variableSeen)
        return zone;
    sinceAsked.start();
    variableSeen = variable;
    const QByteArray id = QTimeZone::systemTimeZoneId();
    if (id != builtFor || !zone.isValid()) {
        zone = QTimeZone::systemTimeZone();
        builtFor = id;
    }
    return zone;
}

QTimeZone TimeZones::shanghai()
{
    const QTimeZone zone(QByteArrayLiteral("Asia/Shanghai"));
    return zone.isValid() ? zone : QTimeZone(8 * 3600);
}

} // namespace pf
