#include "Platform/UI/OpaqueCover.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// Absorbs the rounding noise of edges that meet.
constexpr qreal kCoverEpsilon = 1e-6;

bool onHalfDevicePixel(const QTransform &device, qreal y)
{
    const qreal pixel = device.map(QPointF(0, y)).y();
    return std::abs(pixel - std::floor(pixel) - 0.5) < 0.01;
}

} // namespace

QList<QRectF> OpaqueCover::uncoveredBands(const QRectF &bounds, QList<QRectF> covers, const QTransform &device)
{
    if (device.type() > QTransform::TxScale)
        return {bounds};
    covers.removeIf([&](const QRectF &cover) {
        return cover.left() > bounds.left() + kCoverEpsilon || cover.right() < bounds.right() - kCoverEpsilon
            || onHalfDevicePixel(device, cover.top()) || onHalfDevicePixel(device, cover.bottom());
    });
    std::sort(covers.begin(), covers.end(), [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
    QList<QRectF> bands;
    qreal top = bounds.top();
    for (const QRectF &cover : std::as_const(covers)) {
        if (top >= bounds.bottom() - kCoverEpsilon)
            break;
        if (cover.top() > top + kCoverEpsilon)
            bands.append(QRectF(bounds.left(), top, bounds.width(), std::min(cover.top(), bounds.bottom()) - top));
        top = std::max(top, cover.bottom());
    }
    if (top < bounds.bottom() - kCoverEpsilon)
        bands.append(QRectF(bounds.left(), top, bounds.width(), bounds.bottom() - top));
    return bands;
}

} // namespace pf
