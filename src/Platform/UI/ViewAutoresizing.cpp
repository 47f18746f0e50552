/*
 * Splits a superview's size change separately on each axis. Both passes edit local copies of the
 * frame's numbers, and the result is built from those, so the caller's frame is untouched.
 */
#include "Platform/UI/ViewAutoresizing.h"

#include <QtGlobal>

namespace pf {

namespace {

void resizeAxis(qreal &origin, qreal &size, qreal oldSuper, qreal delta, bool flexLead, bool flexSize,
                bool flexTrail)
{
    const qreal trail = oldSuper - origin - size;
    const qreal parts[3] = {origin, size, trail};
    const bool flexible[3] = {flexLead, flexSize, flexTrail};
    qreal total = 0;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        if (flexible[i]) {
            // A negative part, such as the trailing margin of a subview that overhangs its
            // superview, takes no share.
            total += qMax<qreal>(parts[i], 0);
            ++count;
        }
    }
    if (count == 0)
        return;
    auto share = [&](int i) {
        if (!flexible[i])
            return 0.0;
        // With size 60 and trailing margin 30 flexible, a change of 30 adds 20 to the size and
        // leaves 10 to the margin. If the flexible parts sum to zero, equal shares avoid dividing
        // by zero.
        return total > 0 ? delta * qMax<qreal>(parts[i], 0) / total : delta / count;
    };
    origin += share(0);
    size += share(1);
}

} // namespace

QRectF ViewAutoresizing::resized(const QRectF &frame, View::Autoresizing mask, const QSizeF &oldSuperSize,
                                 const QSizeF &newSuperSize)
{
    qreal x = frame.x(), y = frame.y(), w = frame.width(), h = frame.height();
    resizeAxis(x, w, oldSuperSize.width(), newSuperSize.width() - oldSuperSize.width(),
               mask & View::FlexibleLeftMargin, mask & View::FlexibleWidth, mask & View::FlexibleRightMargin);
    resizeAxis(y, h, oldSuperSize.height(), newSuperSize.height() - oldSuperSize.height(),
               mask & View::FlexibleTopMargin, mask & View::FlexibleHeight, mask & View::FlexibleBottomMargin);
    return QRectF(x, y, w, h);
}

} // namespace pf
