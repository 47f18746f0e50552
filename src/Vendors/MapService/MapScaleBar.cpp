/*
 * Picks a round ground distance that fits the bar's longest length, then converts it back into
 * points to draw the bar. Both conversions use the same metres per point, so label and length
 * agree. They hold for the latitude of the region's centre, since Mercator stretches the ground
 * towards the poles.
 */
#include "Vendors/MapService/MapScaleBar.h"

#include "Platform/UI/Controls/Font.h"

#include <QColor>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kScaleBarEquatorMetres = 40075016.686;
constexpr double kScaleBarWorldPoints = 256;
constexpr qreal kScaleBarMargin = 10;
constexpr qreal kScaleBarFontSize = 10;
const QColor kScaleBarInk(0x44, 0x44, 0x44);

} // namespace

double MapScaleBar::metresPerPoint(const MapRegion &region)
{
    const double latitude = std::clamp(region.center.latitude, -MapRegion::kMaximumLatitude, MapRegion::kMaximumLatitude);
    // The cosine undoes that stretching: at latitude 60 a point covers half the metres it does at
    // the equator.
    return kScaleBarEquatorMetres * std::cos(qDegreesToRadians(latitude)) / (kScaleBarWorldPoints * region.scale());
}

double MapScaleBar::roundDistance(const MapRegion &region)
{
    const double longest = kLongestBar * metresPerPoint(region);
    // At level 16 on the equator a point is about 2.39 metres, so the longest distance is about
    // 191 and the power 100. 500 and 200 are too long, leaving 100 metres and a bar of about 42
    // points.
    const double power = std::pow(10.0, std::floor(std::log10(longest)));
    for (const double step : {5.0, 2.0, 1.0}) {
        if (step * power <= longest)
            return step * power;
    }
    return power;
}

QString MapScaleBar::distanceText(double metres)
{
    // 500 stays in metres, while 2000 becomes 2 kilometres; the format drops trailing zeros.
    if (metres >= 1000)
        return QStringLiteral("%1公里").arg(metres / 1000, 0, 'g', 6);
    return QStringLiteral("%1米").arg(metres, 0, 'g', 6);
}

void MapScaleBar::paint(QPainter &painter, const QSizeF &viewSize, const MapRegion &region)
{
    const double metres = roundDistance(region);
    const qreal length = metres / metresPerPoint(region);
    const qreal baseline = viewSize.height() - kScaleBarMargin;
    painter.save();
    painter.setPen(QPen(kScaleBarInk, 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawPolyline(QPolygonF({QPointF(kScaleBarMargin, baseline - 4), QPointF(kScaleBarMargin, baseline),
                                    QPointF(kScaleBarMargin + length, baseline),
                                    QPointF(kScaleBarMargin + length, baseline - 4)}));
    painter.setFont(pf::Font::system(kScaleBarFontSize));
    painter.drawText(QPointF(kScaleBarMargin + 3, baseline - 4), distanceText(metres));
    painter.restore();
}
