#pragma once

#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

// Where a segment puts its title and badge, where the selection bar goes under a segment and
// where the row scrolls. Rounded in single precision, halves away from zero.
class JurvanSegmentedGeometry
{
public:
    static constexpr qreal BadgeSide = 18;
    // How far a badge reaches over its title's corner.
    static constexpr qreal BadgeOverlap = 3;
    static constexpr qreal IndicatorHeight = 2;
    // The scroller's inset from each side while the edge shadows are on.
    static constexpr qreal ShadedInset = 10;

    JurvanSegmentedGeometry() = delete;

    // The title's fitting size rounded up (no wider than the segment), centred vertically and
    // placed by the alignment (2 right, 1 centred, anything else left).
    static QRectF titleFrame(const QSizeF &titleFitting, const QSizeF &segment, qint64 alignment);
    // A circle beside the title's upper corner, centred on its top edge and reaching 3 points
    // over its right edge (its left edge for right-aligned titles), so that the title stays
    // readable.
    static QRectF badgeFrame(const QRectF &titleFrame, qint64 alignment);
    // Under the segment's left edge, as wide as its title, at the bottom of the scroller.
    static QRectF indicatorFrame(const QRectF &segmentFrame, qreal titleWidth, qreal scrollerHeight);
    static QRectF scrollerFrame(const QSizeF &viewSize, bool shaded);
};
