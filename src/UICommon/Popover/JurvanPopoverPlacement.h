#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where a popover opens: its top-left corner at the point, moved left and up (never right or
// down) to keep 10 points from the right and bottom edges of the host's bounds.
class JurvanPopoverPlacement
{
public:
    static constexpr qreal EdgeMargin = 10;

    JurvanPopoverPlacement() = delete;

    // A point outside the boundary, or a current frame equal to the part of the proposed frame
    // inside the boundary, keeps the proposed frame.
    static QRectF frame(const QPointF &point, const QSizeF &size, const QRectF &currentFrame, const QRectF &boundary);
};
