#include "UICommon/Segmented/JurvanSegmentedGeometry.h"

#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>

namespace {

constexpr qint64 kCentred = 1;
constexpr qint64 kRight = 2;

} // namespace

QRectF JurvanSegmentedGeometry::titleFrame(const QSizeF &titleFitting, const QSizeF &segment, qint64 alignment)
{
    const qreal width = PointRounding::up(std::min(titleFitting.width(), segment.width()));
    const qreal height = PointRounding::up(titleFitting.height());
    const qreal y = PointRounding::nearest((segment.height() - height) / 2);
    qreal x = 0;
    if (alignment == kRight)
        x = segment.width() - width;
    else if (alignment == kCentred)
        x = PointRounding::nearest((segment.width() - width) / 2);
    return QRectF(x, y, width, height);
}

QRectF JurvanSegmentedGeometry::badgeFrame(const QRectF &titleFrame, qint64 alignment)
{
    const qreal half = BadgeSide / 2;
    const qreal left = alignment == kRight ? titleFrame.left() + BadgeOverlap - BadgeSide : titleFrame.right() - BadgeOverlap;
    return QRectF(PointRounding::nearest(left), PointRounding::nearest(titleFrame.top() - half), BadgeSide, BadgeSide);
}

QRectF JurvanSegmentedGeometry::indicatorFrame(const QRectF &segmentFrame, qreal titleWidth, qreal scrollerHeight)
{
    return QRectF(segmentFrame.left(), scrollerHeight - IndicatorHeight, titleWidth, IndicatorHeight);
}

QRectF JurvanSegmentedGeometry::scrollerFrame(const QSizeF &viewSize, bool shaded)
{
    if (!shaded)
        return QRectF(QPointF(0, 0), viewSize);
    return QRectF(ShadedInset, 0, viewSize.width() - 2 * ShadedInset, viewSize.height());
}
