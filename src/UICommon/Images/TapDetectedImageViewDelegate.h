#pragma once

#include <QPointF>

class TapDetectedImageView;

// The gestures of a zoomable image view, at points of the view; every call is optional. Only a
// double tap has a default (the zoom), which an answer of true keeps from happening.
class TapDetectedImageViewDelegate
{
public:
    virtual ~TapDetectedImageViewDelegate() = default;

    virtual bool tapDetectedImageViewGotSingleTapAtPoint(TapDetectedImageView *view, const QPointF &point)
    {
        (void)view;
        (void)point;
        return false;
    }
    virtual bool tapDetectedImageViewGotDoubleTapAtPoint(TapDetectedImageView *view, const QPointF &point)
    {
        (void)view;
        (void)point;
        return false;
    }
    virtual bool tapDetectedImageViewGotTwoFingerTapAtPoint(TapDetectedImageView *view, const QPointF &point)
    {
        (void)view;
        (void)point;
        return false;
    }
    virtual void tapDetectedImageViewGotLongPressAtPoint(TapDetectedImageView *view, const QPointF &point)
    {
        (void)view;
        (void)point;
    }
};
