#pragma once

#include "UIUtils/Drawing/ImageCornerStyle.h"

#include <QPainterPath>
#include <QRectF>

#include <optional>

// The outlines behind every rounded background, border and mask of the screens.
class JVSDUtilitiesPaths
{
public:
    enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8, AllCorners = 15 };

    JVSDUtilitiesPaths() = delete;

    // Closed, from the middle of the left edge, the top corners with one radius and the bottom
    // ones with the other (radii are not limited to the rectangle).
    static QPainterPath newPathWithRect(const QRectF &rect, qreal topCornerRadius, qreal bottomCornerRadius);
    // Style 0 all, 1 and 4 top, 2 and 5 bottom, 3 none; no path for any other style.
    static std::optional<QPainterPath> newPathWithRect(const QRectF &rect, ImageCornerStyle style, qreal radius);
    // Styles 4 and 5 only: the rounded side and both long edges, the open edge left out and the
    // edges running one point past it. Empty for other styles.
    static QPainterPath newOpenPathWithRect(const QRectF &rect, ImageCornerStyle style, qreal radius);

    // The rounded corners of a style in the filled drawings: 1 and 4 top, 2 and 5 bottom, 3 and 6
    // none, anything else all.
    static int cornersForStyle(ImageCornerStyle style);
    // A rounded rectangle with the given corners; the radius is limited to half the shorter side.
    static QPainterPath roundedRectPath(const QRectF &rect, int corners, qreal radius);

    // From the current point along the line towards `corner`, then round the corner with the
    // radius into the line from `corner` towards `towards`.
    static void addArcToPoint(QPainterPath &path, const QPointF &corner, const QPointF &towards, qreal radius);
};
