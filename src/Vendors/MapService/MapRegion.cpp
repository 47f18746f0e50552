/*
 * Projects coordinates onto a flat world 256 points wide and back, and does the view's geometry
 * there. A point of the view is its offset from the view's middle, divided by the scale and added
 * to the projected centre. Moving, zooming and fitting work out a new centre this way and return a
 * new region, leaving the current one as it was. Levels set by zooming and fitting are clamped.
 */
#include "Vendors/MapService/MapRegion.h"

#include <QRectF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMapRegionWorldSize = 256;

} // namespace

QPointF MapRegion::worldPoint(const MapPoint &coordinate)
{
    // The projection runs to infinity at the poles, so latitude is clamped first; longitude is
    // neither clamped nor wrapped. Latitude 0, longitude 0 gives 128, 128.
    const double latitude = qDegreesToRadians(std::clamp(coordinate.latitude, -kMaximumLatitude, kMaximumLatitude));
    const double x = (coordinate.longitude + 180.0) / 360.0;
    const double y = (1.0 - std::log(std::tan(latitude) + 1.0 / std::cos(latitude)) / M_PI) / 2.0;
    return QPointF(x, y) * kMapRegionWorldSize;
}

MapPoint MapRegion::coordinateOfWorldPoint(const QPointF &point)
{
    const double x = point.x() / kMapRegionWorldSize;
    const double y = point.y() / kMapRegionWorldSize;
    const double latitude = qRadiansToDegrees(std::atan(std::sinh(M_PI * (1.0 - 2.0 * y))));
    return MapPoint{latitude, x * 360.0 - 180.0};
}

double MapRegion::clampedZoomLevel(double level)
{
    return std::clamp(level, kMinimumZoomLevel, kMaximumZoomLevel);
}

double MapRegion::scale() const
{
    return std::exp2(zoomLevel);
}

QPointF MapRegion::pointInView(const MapPoint &coordinate, const QSizeF &viewSize) const
{
    const QPointF offset = (worldPoint(coordinate) - worldPoint(center)) * scale();
    return QPointF(viewSize.width() / 2, viewSize.height() / 2) + offset;
}

MapPoint MapRegion::coordinateAtPoint(const QPointF &point, const QSizeF &viewSize) const
{
    const QPointF offset = point - QPointF(viewSize.width() / 2, viewSize.height() / 2);
    return coordinateOfWorldPoint(worldPoint(center) + offset / scale());
}

MapRegion MapRegion::movedBy(const QPointF &translation) const
{
    MapRegion region = *this;
    // Subtracted because the ground follows the fingers: dragging it right brings the centre
    // further west.
    region.center = coordinateOfWorldPoint(worldPoint(center) - translation / scale());
    return region;
}

MapRegion MapRegion::zoomedAround(const QPointF &point, const QSizeF &viewSize, double level) const
{
    // Read at the old zoom level, before the copy below changes.
    const MapPoint anchor = coordinateAtPoint(point, viewSize);
    MapRegion region = *this;
    region.zoomLevel = clampedZoomLevel(level);
    const QPointF offset = point - QPointF(viewSize.width() / 2, viewSize.height() / 2);
    // Uses the clamped level's scale, so the anchor stays put even when the requested level is out
    // of range. Going from 16 to 17 moves the centre half the way to the anchor.
    region.center = coordinateOfWorldPoint(worldPoint(anchor) - offset / region.scale());
    return region;
}

MapRegion MapRegion::fitting(const QList<MapPoint> &coordinates, const QSizeF &viewSize, const QMarginsF &padding,
                             double maximumZoomLevel) const
{
    if (coordinates.isEmpty())
        return *this;
    // By hand: QRectF::united skips empty rectangles, and every point is one.
    QPointF least = worldPoint(coordinates.first());
    QPointF most = least;
    for (const MapPoint &coordinate : coordinates) {
        const QPointF point = worldPoint(coordinate);
        least = QPointF(std::min(least.x(), point.x()), std::min(least.y(), point.y()));
        most = QPointF(std::max(most.x(), point.x()), std::max(most.y(), point.y()));
    }
    const QRectF box(least, most);
    const QRectF inner = QRectF(QPointF(0, 0), viewSize).marginsRemoved(padding);
    double level = maximumZoomLevel;
    // A box 10 world points wide in 320 points of room allows level 5, since 10 * 32 = 320. Taking
    // at least 1 point of room keeps the logarithm finite when the padding exceeds the view. A
    // single coordinate has no extent and keeps the maximum level.
    if (box.width() > 0)
        level = std::min(level, std::log2(std::max(inner.width(), 1.0) / box.width()));
    if (box.height() > 0)
        level = std::min(level, std::log2(std::max(inner.height(), 1.0) / box.height()));
    MapRegion region;
    // Coordinates too far apart for the minimum level are still shown at that level, so some can
    // fall outside.
    region.zoomLevel = clampedZoomLevel(level);
    // The box's middle goes to the middle of the padded area, which may lie off the view's centre.
    const QPointF shift = inner.center() - QPointF(viewSize.width() / 2, viewSize.height() / 2);
    region.center = coordinateOfWorldPoint(box.center() - shift / region.scale());
    return region;
}
