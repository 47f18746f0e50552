#include "Platform/Foundation/TimeZones.h"

namespace pf {

QTimeZone TimeZones::device()
{
    return QTimeZone::systemTimeZone();
}

QTimeZone TimeZones::shanghai()
{
    const QTimeZone zone(QByteArrayLiteral("Asia/Shanghai"));
    return zone.isValid() ? zone : QTimeZone(8 * 3600);
}

} // namespace pf
