#pragma once

#include <QSizeF>

#include <cmath>

// Measured sizes are rounded in single precision, as the views were laid out on the phone.
class PointRounding
{
public:
    PointRounding() = delete;

    // Up to the next whole point.
    static qreal up(qreal value) { return std::ceil(float(value)); }
    static QSizeF up(const QSizeF &size) { return QSizeF(up(size.width()), up(size.height())); }
    // To the nearest whole point, halves away from zero.
    static qreal nearest(qreal value) { return std::round(float(value)); }
};
