#pragma once

#include <QFont>
#include <QRectF>

namespace pf {
class View;
} // namespace pf

// The small rules every feed layout follows: a frame is assigned only when it differs (the zero
// rectangle hides an element), and measured sizes are rounded in single precision as the
// original floats were.
class FeedGeometry
{
public:
    FeedGeometry() = delete;

    static void setFrame(pf::View *view, const QRectF &frame);
    // The next whole point of the single-precision value.
    static qreal ceilPoint(qreal value);
    // The whole-point part (fraction dropped) of the single-precision value.
    static qreal wholePart(qreal value);
    // Rounded to the nearest whole number, halves away from zero, in single precision.
    static qreal roundPoint(qreal value);
    // A height cap of that many lines: the phone's cap, raised to the lines of the font (the CJK
    // font's lines are taller than the phone's, and a two-line cap must still hold two lines).
    static qreal linesCap(const QFont &font, int lines, qreal phoneCap);
};
