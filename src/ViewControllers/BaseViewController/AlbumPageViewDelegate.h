#pragma once

#include <QPointF>

class AlbumPageView;

// Told of a single tap on an album page, at the point of the page.
class AlbumPageViewDelegate
{
public:
    virtual ~AlbumPageViewDelegate() = default;
    virtual void albumPageViewGotSingleTapAtPoint(AlbumPageView *pageView, const QPointF &point) = 0;
};
