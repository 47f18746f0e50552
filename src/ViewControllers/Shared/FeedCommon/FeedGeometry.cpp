#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/View.h"


#include <cmath>

void FeedGeometry::setFrame(pf::View *view, const QRectF &frame)
{
    if (view && view->frame() != frame)
        view->setFrame(frame);
}

qreal FeedGeometry::ceilPoint(qreal value)
{
    return std::ceil(float(value));
}

qreal FeedGeometry::wholePart(qreal value)
{
    return std::trunc(float(value));
}

qreal FeedGeometry::roundPoint(qreal value)
{
    return std::round(float(value));
}

qreal FeedGeometry::linesCap(const QFont &font, int lines, qreal phoneCap)
{
    // One line as the measuring lays it out (leading included), with half a point of room.
    const qreal line = NSStringMySizeWithFont::mySizeWithFont(QStringLiteral("测"), font, QSizeF(1000, 1000)).height();
    return qMax(phoneCap, lines * line + 0.5);
}
