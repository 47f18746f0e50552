#pragma once

#include <QTimeZone>

namespace pf {

// The time zones the application works in.
class TimeZones
{
public:
    static QTimeZone device();
    // China's zone; a fixed UTC+8 when the system has no zone database (China keeps no DST).
    static QTimeZone shanghai();
};

} // namespace pf
