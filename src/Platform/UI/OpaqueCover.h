#pragma once

#include <QList>
#include <QRectF>
#include <QTransform>

namespace pf {

// The parts of a view's bounds that its opaque subviews leave showing, as bands across its width:
// a table's own fill is painted only where its rows do not cover it.
class OpaqueCover
{
public:
    OpaqueCover() = delete;

    // `covers`: the frames of subviews that paint every pixel of their frame, in the view's bounds
    // coordinates; only those across the whole width count. `device` maps those coordinates to
    // device pixels: an edge on half a pixel may round either way on each side, so a subview with
    // such an edge counts for nothing.
    static QList<QRectF> uncoveredBands(const QRectF &bounds, QList<QRectF> covers, const QTransform &device);
};

} // namespace pf
