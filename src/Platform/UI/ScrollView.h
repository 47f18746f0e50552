#pragma once

#include "Platform/UI/View.h"

#include <QMarginsF>
#include <QPointer>

namespace pf {

class PanGestureRecognizer;
class ScrollIndicators;
class ScrollMotion;
class ScrollPanGestureRecognizer;
class ScrollViewDelegate;
class ScrollZoom;

// A view whose bounds origin is the content offset, moved by dragging with the phone's feel:
// past an edge the content follows the finger with rubber-band resistance (so the offset goes
// negative at the top, which pull-to-refresh relies on), after the finger lifts it decelerates,
// bounces back inside or settles on a page. The mouse drags like a finger; the wheel scrolls
// within the edges.
class ScrollView : public View
{
    Q_OBJECT

public:
    static constexpr qreal DecelerationRateNormal = 0.998;
    static constexpr qreal DecelerationRateFast = 0.99;

    explicit ScrollView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~ScrollView() override;

    ScrollViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(ScrollViewDelegate *delegate) { m_delegate = delegate; }

    QPointF contentOffset() const { return bounds().topLeft(); }
    // Not limited to the edges, as on the phone; stops any movement in progress.
    void setContentOffset(const QPointF &offset);
    void setContentOffset(const QPointF &offset, bool animated);
    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(const QSizeF &size);
    QMarginsF contentInset() const { return m_contentInset; }
    void setContentInset(const QMarginsF &inset);

    // The range the offset rests in: from minus the leading insets to the far edge.
    QPointF minimumContentOffset() const;
    QPointF maximumContentOffset() const;

    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    bool alwaysBounceVertical() const { return m_alwaysBounceVertical; }
    void setAlwaysBounceVertical(bool bounce) { m_alwaysBounceVertical = bounce; }
    bool alwaysBounceHorizontal() const { return m_alwaysBounceHorizontal; }
    void setAlwaysBounceHorizontal(bool bounce) { m_alwaysBounceHorizontal = bounce; }
    bool isPagingEnabled() const { return m_pagingEnabled; }
    void setPagingEnabled(bool enabled) { m_pagingEnabled = enabled; }
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled);
    bool scrollsToTop() const { return m_scrollsToTop; }
    void setScrollsToTop(bool scrolls) { m_scrollsToTop = scrolls; }
    qreal decelerationRate() const { return m_decelerationRate; }
    void setDecelerationRate(qreal rate) { m_decelerationRate = qBound<qreal>(0.5, rate, 0.9999); }

    bool showsVerticalScrollIndicator() const;
    void setShowsVerticalScrollIndicator(bool shows);
    bool showsHorizontalScrollIndicator() const;
    void setShowsHorizontalScrollIndicator(bool shows);
    void flashScrollIndicators();

    bool isTracking() const { return m_tracking; }
    bool isDragging() const { return m_dragging; }
    bool isDecelerating() const { return m_decelerating; }

    PanGestureRecognizer *panGestureRecognizer() const;

    // Zoom (ScrollZoom): the delegate's viewForZoomingInScrollView() grows with the scale and a
    // pinch zooms once the maximum is above the minimum (both 1 at first).
    qreal zoomScale() const;
    void setZoomScale(qreal scale, bool animated = false);
    qreal minimumZoomScale() const;
    void setMinimumZoomScale(qreal scale);
    qreal maximumZoomScale() const;
    void setMaximumZoomScale(qreal scale);
    // The rectangle is in the zoomed view's unzoomed coordinates.
    void zoomToRect(const QRectF &rect, bool animated);
    bool isZooming() const;

    void scrollRectToVisible(const QRectF &rect, bool animated);
    // A status-bar tap: to the top, animated, if the delegate agrees.
    void scrollToTop();

    bool gestureRecognizerShouldBegin(GestureRecognizer *recognizer) override;

protected:
    // The offset changed (before the delegate hears of it); subclasses place content here. A
    // layout pass (layoutSubviews) follows as well, once per event-loop turn, as on the phone.
    virtual void contentOffsetDidChange() {}
    void boundsOriginDidChange() override;
    void wheelEvent(QWheelEvent *event) override;

private:
    enum class MotionKind { Deceleration, Animation, ScrollToTop };

    bool canScrollHorizontally() const;
    bool canScrollVertically() const;
    void touchDown();
    void touchUp();
    void handlePan();
    void beginDragging();
    void dragTo(const QPointF &translation);
    void rebaseDrag(const QPointF &offset);
    void endDragging(const QPointF &fingerVelocity);
    QPointF pageTarget(const QPointF &velocity) const;
    qreal rubberBand(qreal raw, qreal minimum, qreal maximum, qreal dimension) const;
    qreal unRubberBand(qreal offset, qreal minimum, qreal maximum, qreal dimension) const;
    void startMotion(ScrollMotion *motion, MotionKind kind);
    void stopMotion();
    void motionFinished(MotionKind kind, bool completed);
    void applyOffset(const QPointF &offset);

    ScrollViewDelegate *m_delegate = nullptr;
    QSizeF m_contentSize;
    QMarginsF m_contentInset;
    bool m_bounces = true;
    bool m_alwaysBounceVertical = false;
    bool m_alwaysBounceHorizontal = false;
    bool m_pagingEnabled = false;
    bool m_scrollEnabled = true;
    bool m_scrollsToTop = true;
    qreal m_decelerationRate = DecelerationRateNormal;

    bool m_tracking = false;
    bool m_dragging = false;
    bool m_decelerating = false;
    QPointF m_dragStartRaw; // the offset the drag started from, with the rubber band undone
    QPointF m_translationAtBegin;
    ScrollPanGestureRecognizer *m_pan = nullptr;
    ScrollIndicators *m_indicators = nullptr;
    ScrollZoom *m_zoom = nullptr;
    QPointer<ScrollMotion> m_motion;
    bool m_applyingMotion = false;
};

} // namespace pf
