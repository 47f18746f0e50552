#pragma once

#include <QList>
#include <QPointF>

namespace pf {

// A finger as a view that reads its own touches sees it: where it is in the view's bounds
// coordinates and how many quick taps in one place it completes (1 for a first tap, 2 for the
// second of a double tap; 0 for a finger that moved away, which is no tap).
struct RawTouch {
    int id = 0;
    QPointF location;
    int tapCount = 1;
};

// Hears the raw touches of a view (RawTouchRecognizer). `viewTouchCount` is the number of the
// view's fingers down in this event, those that begin or end now included.
class RawTouchHandler
{
public:
    virtual ~RawTouchHandler() = default;

    virtual void rawTouchesBegan(const QList<RawTouch> &touches, int viewTouchCount) = 0;
    virtual void rawTouchesEnded(const QList<RawTouch> &touches, int viewTouchCount) = 0;
    // The sequence was taken by a gesture (a drag, a long press) or cancelled by the system.
    virtual void rawTouchesCancelled() = 0;
};

} // namespace pf
