/*
 * Zooms the view that the scroll view's delegate names by resizing its frame. A pinch, setScale()
 * and zoomToRect() each work out a scale and an offset, and clampedOffset() limits the offset
 * before apply() writes both to the two views. The calls from code pass through moveTo(), which
 * applies at once or animates. The unzoomed size is not stored but is the frame size divided by
 * m_scale, so frame and scale must change together.
 */
#include "Platform/UI/ScrollZoom.h"

#include "Platform/UI/Controls/ValueAnimation.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/PinchGestureRecognizer.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <QEasingCurve>

#include <algorithm>

namespace pf {

ScrollZoom::ScrollZoom(ScrollView *scrollView) : QObject(scrollView), m_scrollView(scrollView)
{
}

void ScrollZoom::setLimits(qreal minimum, qreal maximum)
{
    // The floor keeps the scale above zero, since sizes and offsets are divided by it.
    m_minimum = qMax<qreal>(minimum, 0.01);
    m_maximum = qMax(maximum, m_minimum);
    // The recogniser is made when the range first opens; later calls only switch it on or off.
    if (m_maximum > m_minimum && !m_pinch) {
        m_pinch = new PinchGestureRecognizer;
        m_pinch->setDelegate(this);
        m_pinch->addAction([this](GestureRecognizer *) { handlePinch(); });
        m_scrollView->addGestureRecognizer(m_pinch);
    }
    if (m_pinch)
        m_pinch->setEnabled(m_maximum > m_minimum);
}

View *ScrollZoom::zoomingView() const
{
    ScrollViewDelegate *delegate = m_scrollView->delegate();
    return delegate ? delegate->viewForZoomingInScrollView(m_scrollView) : nullptr;
}

bool ScrollZoom::isZooming() const
{
    const bool pinching = m_pinch
        && (m_pinch->state() == GestureRecognizer::State::Began || m_pinch->state() == GestureRecognizer::State::Changed);
    // An animation counts for as long as its object exists.
    return pinching || m_animation;
}

void ScrollZoom::setScale(qreal scale, bool animated)
{
    const qreal target = std::clamp(scale, m_minimum, m_maximum);
    const QPointF centre(m_scrollView->bounds().width() / 2, m_scrollView->bounds().height() / 2);
    moveTo(target, offsetKeeping(centre, target), animated);
}

void ScrollZoom::zoomToRect(const QRectF &rect, bool animated)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const QSizeF visible = m_scrollView->bounds().size();
    // The tighter dimension decides: a 100 x 50 rectangle in a 300 x 400 view gives min(3, 8) = 3,
    // before the limits.
    const qreal target = std::clamp(qMin(visible.width() / rect.width(), visible.height() / rect.height()),
                                    m_minimum, m_maximum);
    const QPointF offset = rect.center() * target - QPointF(visible.width() / 2, visible.height() / 2);
    moveTo(target, offset, animated);
}

QPointF ScrollZoom::offsetKeeping(const QPointF &anchor, qreal scale) const
{
    View *view = zoomingView();
    if (!view || m_scale <= 0)
        return m_scrollView->contentOffset();
    // Undoes the current scale to find the content point under the anchor. With offset 100, anchor
    // 160 and the frame at 0, scale 1 gives 260; at scale 2 that point lies at 520, so the offset
    // becomes 360.
    const QPointF unzoomed = (m_scrollView->contentOffset() + anchor - view->frame().topLeft()) / m_scale;
    return unzoomed * scale - anchor;
}

QPointF ScrollZoom::clampedOffset(const QPointF &offset, qreal scale) const
{
    View *view = zoomingView();
    const QSizeF content = view && m_scale > 0 ? view->frame().size() / m_scale * scale : QSizeF();
    const QSizeF visible = m_scrollView->bounds().size();
    // Content smaller than the visible area gets offset 0, as the upper bound may not fall below
    // the lower one.
    return QPointF(std::clamp(offset.x(), 0.0, qMax(0.0, content.width() - visible.width())),
                   std::clamp(offset.y(), 0.0, qMax(0.0, content.height() - visible.height())));
}

void ScrollZoom::moveTo(qreal scale, const QPointF &offset, bool animated)
{
    // A running animation would keep writing its own scale and offset over the new ones.
    if (m_animation)
        m_animation->stop();
    const QPointF target = clampedOffset(offset, scale);
    if (!animated) {
        apply(scale, target);
        return;
    }
    const qreal fromScale = m_scale;
    const QPointF fromOffset = m_scrollView->contentOffset();
    m_animation = new ValueAnimation(0, 1, kAnimationDuration, QEasingCurve::InOutQuad,
                                     [this, fromScale, fromOffset, scale, target](qreal t) {
                                         // One t drives both values, so scale and offset arrive
                                         // together.
                                         apply(fromScale + (scale - fromScale) * t, fromOffset + (target - fromOffset) * t);
                                     },
                                     this);
    m_animation->start();
}

void ScrollZoom::apply(qreal scale, const QPointF &offset)
{
    View *view = zoomingView();
    if (!view || m_scale <= 0) {
        // With no view to resize, the scale is recorded and the offset dropped.
        m_scale = scale;
        return;
    }
    // Needs the old m_scale, so it comes before the assignment: a width of 300 at 1.5 is 200
    // unzoomed and 400 at 2.
    const QSizeF size = view->frame().size() / m_scale * scale;
    m_scale = scale;
    view->setFrame(QRectF(QPointF(), size));
    m_scrollView->setContentSize(size);
    m_scrollView->setContentOffset(offset);
    m_scrollView->setNeedsLayout();
    if (ScrollViewDelegate *delegate = m_scrollView->delegate())
        delegate->scrollViewDidZoom(m_scrollView);
}

void ScrollZoom::handlePinch()
{
    switch (m_pinch->state()) {
    case GestureRecognizer::State::Began:
        if (m_animation)
            m_animation->stop();
        m_pinchStartScale = m_scale;
        break;
    case GestureRecognizer::State::Changed: {
        // Measured from the scale at the start of the pinch, so that steps do not compound.
        const qreal scale = std::clamp(m_pinchStartScale * m_pinch->scale(), m_minimum, m_maximum);
        // The scroll view's bounds start at the content offset; subtracting it gives a point of
        // the visible area.
        const QPointF anchor = m_pinch->locationInView(m_scrollView) - m_scrollView->contentOffset();
        apply(scale, clampedOffset(offsetKeeping(anchor, scale), scale));
        break;
    }
    default:
        break;
    }
}

bool ScrollZoom::gestureRecognizerShouldRecognizeSimultaneously(GestureRecognizer *, GestureRecognizer *other)
{
    // Lets dragging go on during a pinch.
    return other == m_scrollView->panGestureRecognizer();
}

} // namespace pf
