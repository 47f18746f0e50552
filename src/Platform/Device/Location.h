#pragma once

#include <QDateTime>
#include <QMetaType>

namespace pf {

// A position of the device in degrees and metres, with the time it was taken.
struct Location
{
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
    QDateTime timestamp;

    // The distance along the earth's surface in metres (great circle).
    double distanceFrom(const Location &other) const;
};

} // namespace pf

Q_DECLARE_METATYPE(pf::Location)
