#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace pf {

// The arithmetic of a view's frame: the phone's transform about the centre, and the whole
// pixels a widget takes for a rectangle in points.
class ViewGeometry
{
public:
    // The transform without its translation.
    static QTransform linearPart(const QTransform &transform);
    // The bounding box of the untransformed frame under the transform.
    static QRectF transformedFrame(const QRectF &frame, const QTransform &transform);
    // The untransformed frame whose transformed box is `frame` (centre and, when the transform
    // can be undone, size); a transform that cannot be undone keeps `oldSize`.
    static QRectF untransformedFrame(const QRectF &frame, const QTransform &transform, const QSizeF &oldSize);

    // The enclosing whole-pixel rectangle of a rectangle, and how far the rectangle's corner lies
    // inside its first pixel.
    struct Pixels
    {
        QRect rect;
        QPointF fraction;
        // The rectangle covers its pixels wholly: its corner and size are whole pixels.
        bool exact = false;
    };
    static Pixels pixelsFor(const QPointF &topLeft, const QSizeF &size);
    // Two fractions that differ only by the rounding of where they were taken: a rectangle moved by
    // whole points far off (a stowed cell) gets its fraction back only to within that.
    static bool sameFraction(const QPointF &a, const QPointF &b);
};

} // namespace pf
