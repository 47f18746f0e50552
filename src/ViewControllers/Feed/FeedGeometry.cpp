#include "ViewControllers/Feed/FeedGeometry.h"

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
