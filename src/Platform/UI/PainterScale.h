#pragma once

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace pf {

// Device pixels per point where a painter draws now: its device's ratio and any scale the painter
// applies. A view rendered into a picture of another ratio than its window's paints through a
// scaling painter on a device of its window's ratio, so a picture prepared at the device's ratio
// would be resampled on every frame there.
class PainterScale
{
public:
    PainterScale() = delete;

    static qreal of(const QPainter &painter)
    {
        const QTransform device = painter.deviceTransform();
        const qreal pixelsPerPoint = std::hypot(device.m11(), device.m12());
        return pixelsPerPoint > 0 ? pixelsPerPoint : 1;
    }
};

} // namespace pf
