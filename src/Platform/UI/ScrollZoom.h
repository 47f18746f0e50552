#pragma once

#include "Platform/UI/GestureRecognizerDelegate.h"

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRectF>

namespace pf {

class PinchGestureRecognizer;
class ScrollView;
class ValueAnimation;
class View;

// The zoom of a scroll view: the view its delegate names for zooming grows and shrinks with
// the scale, the content size follows it, and the point under the fingers (or the centre) stays
// put. A pinch zooms once the limits allow it. The scroll view lays out at every step, so that
// subclasses can place the zoomed view (centre a small picture, for instance).
class ScrollZoom : public QObject, public GestureRecognizerDelegate
{
    Q_OBJECT

public:
    static constexpr double kAnimationDuration = 0.3;

    explicit ScrollZoom(ScrollView *scrollView);

    qreal scale() const { return m_scale; }
    qreal minimumScale() const { return m_minimum; }
    qreal maximumScale() const { return m_maximum; }
    void setLimits(qreal minimum, qreal maximum);
    // About the centre of the visible area; clamped to the limits.
    void setScale(qreal scale, bool animated);
    // Shows the rectangle (in the zoomed view's unzoomed coordinates) as large as the limits allow.
    void zoomToRect(const QRectF &rect, bool animated);
    bool isZooming() const;

    bool gestureRecognizerShouldRecognizeSimultaneously(GestureRecognizer *recognizer,
                                                        GestureRecognizer *other) override;

private:
    View *zoomingView() const;
    // The offset that keeps the content under `anchor` (a point of the visible area) there.
    QPointF offsetKeeping(const QPointF &anchor, qreal scale) const;
    QPointF clampedOffset(const QPointF &offset, qreal scale) const;
    void moveTo(qreal scale, const QPointF &offset, bool animated);
    void apply(qreal scale, const QPointF &offset);
    void handlePinch();

    ScrollView *m_scrollView;
    PinchGestureRecognizer *m_pinch = nullptr;
    QPointer<ValueAnimation> m_animation;
    qreal m_scale = 1;
    qreal m_minimum = 1;
    qreal m_maximum = 1;
    qreal m_pinchStartScale = 1;
};

} // namespace pf
