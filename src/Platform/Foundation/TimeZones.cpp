#include "Platform/Foundation/TimeZones.h"

namespace pf {

QTimeZone TimeZones::device()
{
    // Building a zone reads its rules, which costs far more than asking its name: a list showing a
    // date per row would build it for each. The name changes when the device moves to another zone.
    thread_local QByteArray builtFor;
    thread_local QTimeZone zone;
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
