#pragma once

#include "Vendors/MapService/MapRegion.h"

#include <QSizeF>

class QPainter;

// The map's ground without tiles (none can be fetched here): town blocks between white streets,
// a main road every fourth street, some blocks parks or ponds. The pattern is fixed to the
// world, so it moves and scales with the region; at lower zoom levels the blocks merge so that
// they never shrink below a readable size.
class MapBackgroundPainter
{
public:
    // Street spacing in points at zoom level 16, and the smallest spacing drawn.
    static constexpr double kBlockSize = 120;
    static constexpr double kMinimumBlockSize = 60;

    MapBackgroundPainter() = delete;

    static void paint(QPainter &painter, const QSizeF &viewSize, const MapRegion &region);
};
