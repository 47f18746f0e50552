#include "Platform/UI/ScrollView.h"

#include "Platform/UI/ScrollIndicators.h"
#include "Platform/UI/ScrollMotion.h"
#include "Platform/UI/ScrollPanGestureRecognizer.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/ScrollZoom.h"

#include <QWheelEvent>
#include <QtMath>

namespace pf {

namespace {

// The phone's rubber band: the further past the edge, the less the content follows.
constexpr qreal kRubberBandCoefficient = 0.55;
// Slower than this at release (points per second) the content just stops.
constexpr qreal kMinimumFlingVelocity = 50;
// A page change needs at least this speed when the page is less than half turned.
constexpr qreal kPageFlipVelocity = 300;
constexpr qreal kWheelStepPoints = 40;

qreal rubberBandDistance(qreal overshoot, qreal dimension)
{
    if (dimension <= 0)
        return 0;
    return (1.0 - 1.0 / (overshoot * kRubberBandCoefficient / dimension + 1.0)) * dimension;
}

qreal rubberBandInverse(qreal distance, qreal dimension)
{
    if (dimension <= 0)
        return 0;
    distance = qMin(distance, dimension * 0.999);
    return distance * dimension / (kRubberBandCoefficient * (dimension - distance));
}

} // namespace

ScrollView::ScrollView(const QRectF &frame, QWidget *parent) : View(frame, parent)
{
    m_pan = new ScrollPanGestureRecognizer([this] { touchDown(); }, [this] { touchUp(); });
    m_pan->addAction([this](GestureRecognizer *) { handlePan(); });
    addGestureRecognizer(m_pan);
    m_indicators = new ScrollIndicators(this);
    m_zoom = new ScrollZoom(this);
}

ScrollView::~ScrollView()
{
    if (m_motion) {
        disconnect(m_motion, nullptr, this, nullptr);
        delete m_motion.data();
    }
}

bool ScrollView::showsVerticalScrollIndicator() const
{
    return m_indicators->showsVertical();
}

void ScrollView::setShowsVerticalScrollIndicator(bool shows)
{
    m_indicators->setShowsVertical(shows);
}

bool ScrollView::showsHorizontalScrollIndicator() const
{
    return m_indicators->showsHorizontal();
}

void ScrollView::setShowsHorizontalScrollIndicator(bool shows)
{
    m_indicators->setShowsHorizontal(shows);
}

void ScrollView::flashScrollIndicators()
{
    m_indicators->flash();
}

PanGestureRecognizer *ScrollView::panGestureRecognizer() const
{
    return m_pan;
}

qreal ScrollView::zoomScale() const
{
    return m_zoom->scale();
}

void ScrollView::setZoomScale(qreal scale, bool animated)
{
    m_zoom->setScale(scale, animated);
}

qreal ScrollView::minimumZoomScale() const
{
    return m_zoom->minimumScale();
}

void ScrollView::setMinimumZoomScale(qreal scale)
{
    m_zoom->setLimits(scale, m_zoom->maximumScale());
}

qreal ScrollView::maximumZoomScale() const
{
    return m_zoom->maximumScale();
}

void ScrollView::setMaximumZoomScale(qreal scale)
{
    m_zoom->setLimits(m_zoom->minimumScale(), scale);
}

void ScrollView::zoomToRect(const QRectF &rect, bool animated)
{
    m_zoom->zoomToRect(rect, animated);
}

bool ScrollView::isZooming() const
{
    return m_zoom->isZooming();
}

void ScrollView::setContentOffset(const QPointF &offset)
{
    stopMotion();
    if (m_dragging)
        rebaseDrag(offset);
    applyOffset(offset);
}

// As on the phone, an offset set while the finger drags moves the content under the finger:
// the drag goes on from the new offset instead of snapping back to where the finger points.
void ScrollView::rebaseDrag(const QPointF &offset)
{
    const QPointF minimum = minimumContentOffset();
    const QPointF maximum = maximumContentOffset();
    const QSizeF size = bounds().size();
    const auto raw = [&](const QPointF &p) {
        return QPointF(unRubberBand(p.x(), minimum.x(), maximum.x(), size.width()),
                       unRubberBand(p.y(), minimum.y(), maximum.y(), size.height()));
    };
    m_dragStartRaw += raw(offset) - raw(contentOffset());
}

void ScrollView::setContentOffset(const QPointF &offset, bool animated)
{
    if (!animated) {
        setContentOffset(offset);
        return;
    }
    startMotion(new ScrollMotion(contentOffset(), QPointF(), offset,
                                 [this](const QPointF &p) { applyOffset(p); }, this),
                MotionKind::Animation);
}

void ScrollView::applyOffset(const QPointF &offset)
{
    setBounds(QRectF(offset, bounds().size()));
}

// Like the phone's layout pass: content at rest is brought back within a range that shrank.
static QPointF clampedOffset(const QPointF &offset, const QPointF &minimum, const QPointF &maximum)
{
    return QPointF(qBound(minimum.x(), offset.x(), maximum.x()), qBound(minimum.y(), offset.y(), maximum.y()));
}

void ScrollView::setContentSize(const QSizeF &size)
{
    m_contentSize = size;
    // Content that shrank under a resting view pulls the offset back to its end (but never
    // out of a pull past the top).
    if (!m_tracking && !m_dragging && !m_motion) {
        const QPointF maximum = maximumContentOffset();
        const QPointF offset = contentOffset();
        const QPointF clamped(qMin(offset.x(), maximum.x()), qMin(offset.y(), maximum.y()));
        if (clamped != offset)
            applyOffset(clamped);
    }
}

void ScrollView::setContentInset(const QMarginsF &inset)
{
    m_contentInset = inset;
    if (!m_tracking && !m_dragging && !m_motion) {
        const QPointF clamped = clampedOffset(contentOffset(), minimumContentOffset(), maximumContentOffset());
        if (clamped != contentOffset())
            applyOffset(clamped);
    }
}

QPointF ScrollView::minimumContentOffset() const
{
    return QPointF(-m_contentInset.left(), -m_contentInset.top());
}

QPointF ScrollView::maximumContentOffset() const
{
    const QPointF minimum = minimumContentOffset();
    const QSizeF size = bounds().size();
    return QPointF(qMax(minimum.x(), m_contentSize.width() + m_contentInset.right() - size.width()),
                   qMax(minimum.y(), m_contentSize.height() + m_contentInset.bottom() - size.height()));
}

void ScrollView::setScrollEnabled(bool enabled)
{
    m_scrollEnabled = enabled;
    m_pan->setEnabled(enabled);
}

bool ScrollView::canScrollHorizontally() const
{
    const qreal extent = m_contentSize.width() + m_contentInset.left() + m_contentInset.right();
    return m_scrollEnabled && (extent > bounds().width() || m_alwaysBounceHorizontal);
}

bool ScrollView::canScrollVertically() const
{
    const qreal extent = m_contentSize.height() + m_contentInset.top() + m_contentInset.bottom();
    return m_scrollEnabled && (extent > bounds().height() || m_alwaysBounceVertical);
}

bool ScrollView::gestureRecognizerShouldBegin(GestureRecognizer *recognizer)
{
    if (recognizer != m_pan)
        return true;
    const QPointF t = m_pan->translationInView(this);
    // A drag across the only scrollable direction is left to the views behind.
    return qAbs(t.x()) > qAbs(t.y()) ? canScrollHorizontally() : canScrollVertically();
}

void ScrollView::touchDown()
{
    m_tracking = true;
    stopMotion();
}

void ScrollView::touchUp()
{
    m_tracking = false;
    if (m_dragging || m_motion)
        return;
    // Caught while bouncing and let go without a drag: finish the bounce.
    const QPointF offset = contentOffset();
    if (clampedOffset(offset, minimumContentOffset(), maximumContentOffset()) != offset) {
        m_decelerating = true;
        startMotion(new ScrollMotion(offset, QPointF(), m_decelerationRate, m_bounces,
                                     [this] { return QRectF(minimumContentOffset(), maximumContentOffset()); },
                                     [this](const QPointF &p) { applyOffset(p); }, this),
                    MotionKind::Deceleration);
    }
}

void ScrollView::handlePan()
{
    switch (m_pan->state()) {
    case GestureRecognizer::State::Began:
        beginDragging();
        break;
    case GestureRecognizer::State::Changed:
        dragTo(m_pan->translationInView(this) - m_translationAtBegin);
        break;
    case GestureRecognizer::State::Ended:
        dragTo(m_pan->translationInView(this) - m_translationAtBegin);
        endDragging(m_pan->velocityInView(this));
        break;
    case GestureRecognizer::State::Cancelled:
        endDragging(QPointF());
        break;
    default:
        break;
    }
}

void ScrollView::beginDragging()
{
    stopMotion();
    m_dragging = true;
    m_translationAtBegin = m_pan->translationInView(this);
    const QPointF offset = contentOffset();
    const QPointF minimum = minimumContentOffset();
    const QPointF maximum = maximumContentOffset();
    m_dragStartRaw = QPointF(unRubberBand(offset.x(), minimum.x(), maximum.x(), bounds().width()),
                             unRubberBand(offset.y(), minimum.y(), maximum.y(), bounds().height()));
    if (m_delegate)
        m_delegate->scrollViewWillBeginDragging(this);
}

void ScrollView::dragTo(const QPointF &translation)
{
    const QPointF raw = m_dragStartRaw - translation;
    const QPointF minimum = minimumContentOffset();
    const QPointF maximum = maximumContentOffset();
    QPointF offset = contentOffset();
    if (canScrollHorizontally())
        offset.setX(rubberBand(raw.x(), minimum.x(), maximum.x(), bounds().width()));
    if (canScrollVertically())
        offset.setY(rubberBand(raw.y(), minimum.y(), maximum.y(), bounds().height()));
    if (offset != contentOffset())
        applyOffset(offset);
}

qreal ScrollView::rubberBand(qreal raw, qreal minimum, qreal maximum, qreal dimension) const
{
    if (!m_bounces)
        return qBound(minimum, raw, maximum);
    if (raw < minimum)
        return minimum - rubberBandDistance(minimum - raw, dimension);
    if (raw > maximum)
        return maximum + rubberBandDistance(raw - maximum, dimension);
    return raw;
}

qreal ScrollView::unRubberBand(qreal offset, qreal minimum, qreal maximum, qreal dimension) const
{
    if (offset < minimum)
        return minimum - rubberBandInverse(minimum - offset, dimension);
    if (offset > maximum)
        return maximum + rubberBandInverse(offset - maximum, dimension);
    return offset;
}

void ScrollView::endDragging(const QPointF &fingerVelocity)
{
    m_dragging = false;
    QPointF velocity(canScrollHorizontally() ? -fingerVelocity.x() : 0,
                     canScrollVertically() ? -fingerVelocity.y() : 0);
    const QPointF offset = contentOffset();
    const bool outside = clampedOffset(offset, minimumContentOffset(), maximumContentOffset()) != offset;
    const bool flung = qAbs(velocity.x()) > kMinimumFlingVelocity || qAbs(velocity.y()) > kMinimumFlingVelocity;
    const bool willDecelerate = m_pagingEnabled ? pageTarget(velocity) != offset : (outside || flung);
    if (!flung)
        velocity = QPointF();
    if (m_delegate)
        m_delegate->scrollViewDidEndDragging(this, willDecelerate);
    if (!willDecelerate || m_motion)
        return;
    m_decelerating = true;
    if (m_delegate)
        m_delegate->scrollViewWillBeginDecelerating(this);
    auto apply = [this](const QPointF &p) { applyOffset(p); };
    ScrollMotion *motion = m_pagingEnabled
        ? new ScrollMotion(contentOffset(), velocity, pageTarget(velocity), apply, this)
        : new ScrollMotion(contentOffset(), velocity, m_decelerationRate, m_bounces,
                           [this] { return QRectF(minimumContentOffset(), maximumContentOffset()); },
                           apply, this);
    startMotion(motion, MotionKind::Deceleration);
}

QPointF ScrollView::pageTarget(const QPointF &velocity) const
{
    const QPointF offset = contentOffset();
    const QSizeF page = bounds().size();
    auto axis = [](qreal position, qreal speed, qreal pageSize, qreal minimum, qreal maximum) {
        if (pageSize <= 0)
            return position;
        const qreal base = position / pageSize;
        qreal index = std::round(base);
        if (speed > kPageFlipVelocity)
            index = std::floor(base) + 1;
        else if (speed < -kPageFlipVelocity)
            index = std::ceil(base) - 1;
        return qBound(minimum, index * pageSize, maximum);
    };
    const QPointF minimum = minimumContentOffset();
    const QPointF maximum = maximumContentOffset();
    return QPointF(canScrollHorizontally() ? axis(offset.x(), velocity.x(), page.width(), minimum.x(), maximum.x())
                                           : offset.x(),
                   canScrollVertically() ? axis(offset.y(), velocity.y(), page.height(), minimum.y(), maximum.y())
                                         : offset.y());
}

void ScrollView::startMotion(ScrollMotion *motion, MotionKind kind)
{
    stopMotion();
    m_motion = motion;
    connect(motion, &Animation::finished, this, [this, motion, kind](bool completed) {
        motion->deleteLater();
        if (m_motion == motion)
            m_motion = nullptr;
        motionFinished(kind, completed);
    });
    motion->start();
}

void ScrollView::stopMotion()
{
    if (m_motion)
        m_motion->stop();
}

void ScrollView::motionFinished(MotionKind kind, bool completed)
{
    switch (kind) {
    case MotionKind::Deceleration:
        m_decelerating = false;
        if (completed && m_delegate)
            m_delegate->scrollViewDidEndDecelerating(this);
        break;
    case MotionKind::Animation:
        if (completed && m_delegate)
            m_delegate->scrollViewDidEndScrollingAnimation(this);
        break;
    case MotionKind::ScrollToTop:
        if (completed && m_delegate)
            m_delegate->scrollViewDidScrollToTop(this);
        break;
    }
}

void ScrollView::scrollRectToVisible(const QRectF &rect, bool animated)
{
    const QRectF visible = bounds();
    QPointF target = visible.topLeft();
    if (rect.left() < visible.left())
        target.setX(rect.left());
    else if (rect.right() > visible.right())
        target.setX(rect.right() - visible.width());
    if (rect.top() < visible.top())
        target.setY(rect.top());
    else if (rect.bottom() > visible.bottom())
        target.setY(rect.bottom() - visible.height());
    setContentOffset(clampedOffset(target, minimumContentOffset(), maximumContentOffset()), animated);
}

void ScrollView::scrollToTop()
{
    if (m_delegate && !m_delegate->scrollViewShouldScrollToTop(this))
        return;
    const QPointF target(contentOffset().x(), minimumContentOffset().y());
    startMotion(new ScrollMotion(contentOffset(), QPointF(), target,
                                 [this](const QPointF &p) { applyOffset(p); }, this),
                MotionKind::ScrollToTop);
}

void ScrollView::boundsOriginDidChange()
{
    contentOffsetDidChange();
    m_indicators->contentDidMove();
    setNeedsLayout();
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
}

void ScrollView::wheelEvent(QWheelEvent *event)
{
    const QPoint pixels = event->pixelDelta();
    const QPointF delta = !pixels.isNull() ? QPointF(pixels)
                                           : QPointF(event->angleDelta()) / 120.0 * kWheelStepPoints;
    const QPointF offset = contentOffset();
    QPointF target = offset;
    if (canScrollHorizontally())
        target.setX(offset.x() - delta.x());
    if (canScrollVertically())
        target.setY(offset.y() - delta.y());
    target = clampedOffset(target, minimumContentOffset(), maximumContentOffset());
    if (target == offset || m_dragging) {
        event->ignore();
        return;
    }
    setContentOffset(target);
    event->accept();
}

} // namespace pf
