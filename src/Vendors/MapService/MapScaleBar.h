#pragma once

#include "Vendors/MapService/MapRegion.h"

#include <QSizeF>
#include <QString>

class QPainter;

// The scale bar in a map's bottom-left corner: a round distance ("50米", "2公里") and a bar as
// long as that distance is on the ground at the map's centre.
class MapScaleBar
{
public:
    static constexpr double kLongestBar = 80;

    MapScaleBar() = delete;

    // Metres on the ground per point of the view at the region's centre.
    static double metresPerPoint(const MapRegion &region);
    // The longest round distance (1, 2 or 5 times a power of ten, in metres) whose bar is no
    // longer than kLongestBar.
    static double roundDistance(const MapRegion &region);
    static QString distanceText(double metres);
    static void paint(QPainter &painter, const QSizeF &viewSize, const MapRegion &region);
};
