#pragma once

#include "Vendors/MapService/MapCoordinateConverter.h"

#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QSizeF>

// What part of the world a map shows: the coordinate at its centre and its zoom level, where
// level 0 draws the whole world (web Mercator) 256 points wide and each level doubles that.
struct MapRegion
{
    static constexpr double kMinimumZoomLevel = 3;
    static constexpr double kMaximumZoomLevel = 19;
    // Latitudes beyond this have no place on a Mercator map.
    static constexpr double kMaximumLatitude = 85.05112878;

    MapPoint center;
    double zoomLevel = 16;

    // A point of the world map at zoom level 0, in points from its top-left corner.
    static QPointF worldPoint(const MapPoint &coordinate);
    static MapPoint coordinateOfWorldPoint(const QPointF &point);
    static double clampedZoomLevel(double level);

    // Where the coordinate falls in a view of the given size showing this region.
    QPointF pointInView(const MapPoint &coordinate, const QSizeF &viewSize) const;
    MapPoint coordinateAtPoint(const QPointF &point, const QSizeF &viewSize) const;
    // Points per world point at level 0.
    double scale() const;

    // The region after the fingers moved the ground by a translation in points.
    MapRegion movedBy(const QPointF &translation) const;
    // The region at another zoom level that keeps the coordinate under the point where it is.
    MapRegion zoomedAround(const QPointF &point, const QSizeF &viewSize, double level) const;

    // The region that shows every coordinate inside the view less the padding, as closely as
    // possible but no closer than `maximumZoomLevel`; the current region when there are none.
    MapRegion fitting(const QList<MapPoint> &coordinates, const QSizeF &viewSize, const QMarginsF &padding,
                      double maximumZoomLevel) const;
};
