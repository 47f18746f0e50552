#include "UICommon/Popover/JurvanPopoverPlacement.h"

QRectF JurvanPopoverPlacement::frame(const QPointF &point, const QSizeF &size, const QRectF &currentFrame,
                                     const QRectF &boundary)
{
    QRectF proposed(point, size);
    if (currentFrame == proposed.intersected(boundary) || !boundary.contains(point))
        return proposed;
    if (proposed.right() + EdgeMargin > boundary.width())
        proposed.moveLeft(boundary.width() - EdgeMargin - size.width());
    if (proposed.bottom() + EdgeMargin > boundary.height())
        proposed.moveTop(boundary.height() - EdgeMargin - size.height());
    return proposed;
}
