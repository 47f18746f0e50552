/*
 * Draws a street grid whose lines sit at multiples of a spacing counted from the world's top-left
 * corner. The zoom level gives the spacing, the region's centre gives the view's corner in the
 * same points, and from both follow the columns and rows in sight. White goes down first, coloured
 * blocks leave gaps of it as streets, and main roads cover some of those gaps last. Nothing is
 * stored between calls: a block's colour comes from its indices and merge level alone.
 */
#include "Vendors/MapService/MapBackgroundPainter.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

#include <cmath>

namespace {

constexpr double kBackgroundReferenceZoom = 16;
constexpr int kBackgroundMainRoadEvery = 4;
constexpr qreal kBackgroundStreetWidth = 6;
constexpr qreal kBackgroundMainRoadWidth = 10;
const QColor kBackgroundStreet(0xFF, 0xFF, 0xFF);
const QColor kBackgroundLand(0xEF, 0xEC, 0xE5);
const QColor kBackgroundPark(0xD3, 0xE8, 0xC2);
const QColor kBackgroundWater(0xBF, 0xDC, 0xF2);
const QColor kBackgroundMainRoad(0xFC, 0xE4, 0xA4);

// The same block gets the same colour on each repaint. Negative indices wrap in the unsigned
// casts, which is well defined. Water is tested first, so a hash such as 143, which passes both
// tests, is a pond.
QColor backgroundBlockColour(qint64 column, qint64 row, int level)
{
    const quint64 hash = quint64(column) * 73856093ULL ^ quint64(row) * 19349663ULL ^ quint64(level) * 83492791ULL;
    if (hash % 23 == 5)
        return kBackgroundWater;
    if (hash % 7 == 3)
        return kBackgroundPark;
    return kBackgroundLand;
}

} // namespace

void MapBackgroundPainter::paint(QPainter &painter, const QSizeF &viewSize, const MapRegion &region)
{
    const double scale = region.scale();
    // Merge blocks in powers of two until they are large enough on screen.
    int level = 0;
    // At zoom level 14 this gives 30, so one doubling yields 60 and level 1.
    double spacing = kBlockSize * std::exp2(region.zoomLevel - kBackgroundReferenceZoom);
    while (spacing < kMinimumBlockSize) {
        spacing *= 2;
        ++level;
    }
    const QPointF origin = MapRegion::worldPoint(region.center) * scale
        - QPointF(viewSize.width() / 2, viewSize.height() / 2);
    const auto firstColumn = qint64(std::floor(origin.x() / spacing));
    const auto firstRow = qint64(std::floor(origin.y() / spacing));
    // The extra column covers a first block that is partly off the left edge.
    const auto columns = qint64(std::ceil(viewSize.width() / spacing)) + 1;
    const auto rows = qint64(std::ceil(viewSize.height() / spacing)) + 1;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), viewSize), kBackgroundStreet);
    painter.setPen(Qt::NoPen);
    const auto cellRect = [&](qint64 column, qint64 row) {
        return QRectF(column * spacing - origin.x(), row * spacing - origin.y(), spacing, spacing);
    };
    for (qint64 row = firstRow; row < firstRow + rows; ++row) {
        for (qint64 column = firstColumn; column < firstColumn + columns; ++column) {
            const qreal inset = kBackgroundStreetWidth / 2;
            painter.setBrush(backgroundBlockColour(column, row, level));
            painter.drawRoundedRect(cellRect(column, row).adjusted(inset, inset, -inset, -inset), 3, 3);
        }
    }
    // Main roads over the streets that fall on every fourth line.
    painter.setBrush(kBackgroundMainRoad);
    const qreal half = kBackgroundMainRoadWidth / 2;
    // Runs one line further than the blocks, for the right edge of the last one. The remainder
    // test also holds for negative columns, as -4 % 4 is 0.
    for (qint64 column = firstColumn; column <= firstColumn + columns; ++column) {
        if (column % kBackgroundMainRoadEvery == 0) {
            const qreal x = column * spacing - origin.x();
            painter.drawRect(QRectF(x - half, -1, kBackgroundMainRoadWidth, viewSize.height() + 2));
        }
    }
    for (qint64 row = firstRow; row <= firstRow + rows; ++row) {
        if (row % kBackgroundMainRoadEvery == 0) {
            const qreal y = row * spacing - origin.y();
            painter.drawRect(QRectF(-1, y - half, viewSize.width() + 2, kBackgroundMainRoadWidth));
        }
    }
    painter.restore();
}
