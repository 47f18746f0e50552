/*
 * Builds the painter paths for rounded rectangles, closed or with one side left open. Closed
 * outlines end up in closedPath with four radii, and the open ones are assembled step by step in
 * newOpenPathWithRect. Both rely on addArcToPoint, which continues from the path's current
 * position, so a moveTo has to come first and the corners must follow in order around the
 * rectangle.
 */
#include "UIUtils/Drawing/JVSDUtilitiesPaths.h"


#include <algorithm>
#include <cmath>

namespace {

// Clockwise from the top left. The callers fill it by position, so this order matters; it differs
// from the Corner enum, which has the bottom left before the bottom right.
struct CornerRadii
{
    qreal topLeft;
    qreal topRight;
    qreal bottomRight;
    qreal bottomLeft;
};

QPainterPath closedPath(const QRectF &rect, const CornerRadii &radii)
{
    QPainterPath path;
    // Starting in the middle of an edge gives the first corner a direction to arrive from.
    // Starting on the corner itself would leave that direction null, and the corner would come out
    // square.
    path.moveTo(rect.left(), rect.center().y());
    JVSDUtilitiesPaths::addArcToPoint(path, rect.topLeft(), QPointF(rect.center().x(), rect.top()), radii.topLeft);
    JVSDUtilitiesPaths::addArcToPoint(path, rect.topRight(), QPointF(rect.right(), rect.center().y()), radii.topRight);
    JVSDUtilitiesPaths::addArcToPoint(path, rect.bottomRight(), QPointF(rect.center().x(), rect.bottom()),
                                      radii.bottomRight);
    JVSDUtilitiesPaths::addArcToPoint(path, rect.bottomLeft(), QPointF(rect.left(), rect.center().y()),
                                      radii.bottomLeft);
    path.closeSubpath();
    return path;
}

// A zero vector stays null instead of being divided by zero; addArcToPoint tests for that result.
QPointF unit(const QPointF &vector)
{
    const qreal length = std::hypot(vector.x(), vector.y());
    return length > 0 ? vector / length : QPointF();
}

// Qt's angles run counter-clockwise on screen with y pointing down.
qreal screenAngle(const QPointF &centre, const QPointF &point)
{
    return std::atan2(-(point.y() - centre.y()), point.x() - centre.x()) * 180.0 / M_PI;
}

} // namespace

QPainterPath JVSDUtilitiesPaths::newPathWithRect(const QRectF &rect, qreal topCornerRadius, qreal bottomCornerRadius)
{
    return closedPath(rect, {topCornerRadius, topCornerRadius, bottomCornerRadius, bottomCornerRadius});
}

std::optional<QPainterPath> JVSDUtilitiesPaths::newPathWithRect(const QRectF &rect, ImageCornerStyle style,
                                                                 qreal radius)
{
    switch (style) {
    case ImageCornerStyle::Default: return newPathWithRect(rect, radius, radius);
    case ImageCornerStyle::Top:
    case ImageCornerStyle::OpenBottom: return newPathWithRect(rect, radius, 0);
    case ImageCornerStyle::Bottom:
    case ImageCornerStyle::OpenTop: return newPathWithRect(rect, 0, radius);
    case ImageCornerStyle::None: return newPathWithRect(rect, 0, 0);
    // NoneOpenBottom ends here too and gets no path, although cornersForStyle knows it as a style
    // without rounded corners.
    default: return std::nullopt;
    }
}

QPainterPath JVSDUtilitiesPaths::newOpenPathWithRect(const QRectF &rect, ImageCornerStyle style, qreal radius)
{
    QPainterPath path;
    const qreal midX = rect.center().x();
    const qreal midY = rect.center().y();
    // Neither branch closes the path, so a stroke leaves the open side bare, while a fill still
    // joins the two ends with a straight line.
    if (style == ImageCornerStyle::OpenTop) {
        path.moveTo(rect.left(), rect.top() - 1);
        addArcToPoint(path, rect.bottomLeft(), QPointF(midX, rect.bottom()), radius);
        addArcToPoint(path, rect.bottomRight(), QPointF(rect.right(), midY), radius);
        path.lineTo(rect.right(), rect.top() - 1);
    } else if (style == ImageCornerStyle::OpenBottom) {
        path.moveTo(rect.left(), rect.bottom() + 1);
        addArcToPoint(path, rect.topLeft(), QPointF(midX, rect.top()), radius);
        addArcToPoint(path, rect.topRight(), QPointF(rect.right(), midY), radius);
        path.lineTo(rect.right(), rect.bottom() + 1);
    }
    return path;
}

int JVSDUtilitiesPaths::cornersForStyle(ImageCornerStyle style)
{
    switch (style) {
    case ImageCornerStyle::Top:
    case ImageCornerStyle::OpenBottom: return TopLeft | TopRight;
    case ImageCornerStyle::Bottom:
    case ImageCornerStyle::OpenTop: return BottomLeft | BottomRight;
    case ImageCornerStyle::None:
    case ImageCornerStyle::NoneOpenBottom: return 0;
    default: return AllCorners;
    }
}

QPainterPath JVSDUtilitiesPaths::roundedRectPath(const QRectF &rect, int corners, qreal radius)
{
    // A radius of 30 in a 100 by 40 rectangle becomes 20, so neighbouring arcs can meet but not
    // overlap. A negative radius becomes 0. The sides must not be negative, since clamp needs an
    // upper bound of at least 0.
    const qreal r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    const auto at = [corners, r](int corner) { return (corners & corner) ? r : 0.0; };
    return closedPath(rect, {at(TopLeft), at(TopRight), at(BottomRight), at(BottomLeft)});
}

void JVSDUtilitiesPaths::addArcToPoint(QPainterPath &path, const QPointF &corner, const QPointF &towards, qreal radius)
{
    // Both unit vectors point away from the corner, so the angle between them is the inner angle
    // of the corner.
    const QPointF in = unit(path.currentPosition() - corner);
    const QPointF out = unit(towards - corner);
    // Rounding can push the product just past 1 or -1, where acos would give NaN.
    const qreal cosine = std::clamp(QPointF::dotProduct(in, out), -1.0, 1.0);
    const qreal angle = std::acos(cosine);
    // No arc fits when there is no radius, when a side has no length, or when the sides coincide
    // or form a straight line. The path then runs to the corner itself, which also makes radius 0
    // a square corner.
    if (radius <= 0 || in.isNull() || out.isNull() || angle < 1e-9 || M_PI - angle < 1e-9) {
        path.lineTo(corner);
        return;
    }
    // With the corner at (0, 0), radius 10, coming from (0, 20) and going towards (50, 0), the
    // angle is 90 degrees: the arc starts at (0, 10), ends at (10, 0) and has its centre at (10,
    // 10).
    const qreal tangentDistance = radius / std::tan(angle / 2);
    const QPointF start = corner + in * tangentDistance;
    const QPointF end = corner + out * tangentDistance;
    const QPointF centre = corner + unit(in + out) * (radius / std::sin(angle / 2));
    const qreal startAngle = screenAngle(centre, start);
    qreal sweep = screenAngle(centre, end) - startAngle;
    // Takes the shorter way round. In that example the end is at 90 degrees; if the start comes
    // out as -180 instead of 180, the difference of 270 is brought back to -90.
    if (sweep > 180)
        sweep -= 360;
    else if (sweep < -180)
        sweep += 360;
    // The arc leaves the current position at its end point, from which the next corner's call goes
    // on.
    path.lineTo(start);
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), startAngle, sweep);
}
