/*
 * Shows items as a vertical stack of cards: the front one can be dragged up and away, the previous
 * one pulled back down. The position is m_scrollOffset, with m_itemWidth per card, and didScroll
 * turns it into loaded cards, centres and shades. Jumps and timed scrolls go through didScroll,
 * while a drag moves one container directly until panEnded settles it. Each loaded card sits in a
 * container with the shadow and a grey mask; unloaded cards go to a pool and are offered to the
 * data source for reuse.
 */
#include "ViewControllers/Feed/JVFeedsSlideView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "UIUtils/Images/JVSDImageCache.h"
#include "ViewControllers/Feed/JVFeedsSlideViewDataSource.h"
#include "ViewControllers/Feed/JVFeedsSlideViewDelegate.h"
#include "ViewControllers/Feed/SlideFrameDriver.h"
#include "ViewControllers/Feed/SlideStackRules.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"
#include "ViewControllers/Shared/FeedCommon/PanGestureFeedView.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kMemoryWarning = JVSDImageCache::MemoryWarningNotification;
const QColor kNextCardMask(196, 196, 196);
const QColor kFurtherCardMask(179, 179, 179);
const QString ShadowImageName = QStringLiteral("shadow_feed.png");

QColor maskGrey(qreal alpha)
{
    QColor colour = kNextCardMask;
    colour.setAlphaF(float(qBound<qreal>(0, alpha, 1)));
    return colour;
}

} // namespace

JVFeedsSlideView::JVFeedsSlideView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    setUp();
}

JVFeedsSlideView::~JVFeedsSlideView()
{
    // The observer and the timer both call back into this object, so they go first. Pooled cards
    // have no parent that would delete them.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    stopAnimation();
    cleanPool();
}

void JVFeedsSlideView::prefetchShadow()
{
    UIImageThemes::prefetchImageNamed(ShadowImageName);
}

void JVFeedsSlideView::setUp()
{
    // Every card's container draws this large shadow; it is read while the screen builds the rest.
    prefetchShadow();
    m_contentView = new pf::View(bounds());
    m_pan = new pf::PanGestureRecognizer(this);
    m_pan->addAction([this](pf::GestureRecognizer *recognizer) { didPan(recognizer); });
    // The shared recognizer may not exist; when it does, this pan starts only after it has failed.
    if (PANGESTURE_FEEDVIEW)
        m_pan->requireGestureRecognizerToFail(PANGESTURE_FEEDVIEW);
    m_contentView->addGestureRecognizer(m_pan);
    addSubview(m_contentView);
    m_startOffset = 0;
    m_endOffset = 0;
    pf::NotificationCenter::defaultCenter().addObserver(this, kMemoryWarning,
                                                        [this](const pf::Notification &) { cleanPool(); });
}

void JVFeedsSlideView::setDataSource(JVFeedsSlideViewDataSource *dataSource)
{
    if (dataSource != m_dataSource)
        m_dataSource = dataSource;
}

void JVFeedsSlideView::setDelegate(JVFeedsSlideViewDelegate *delegate)
{
    if (delegate != m_delegate)
        m_delegate = delegate;
}

// Clamping and geometry.

qint64 JVFeedsSlideView::clampedIndex(qint64 index) const
{
    // With 5 items, 7 becomes 4 and -2 becomes 0. With no items the result is -1, for which no
    // card is loaded.
    return std::min(std::max<qint64>(index, 0), m_numberOfItems - 1);
}

double JVFeedsSlideView::clampedOffset(double offset) const
{
    return SlideStackRules::clampedOffset(offset, m_numberOfItems, m_itemWidth);
}

qint64 JVFeedsSlideView::currentItemIndex() const
{
    if (m_itemWidth == 0)
        return 0;
    return clampedIndex(SlideStackRules::cardAt(m_scrollOffset, m_itemWidth));
}

double JVFeedsSlideView::passedCardCentre() const
{
    // One page height above the middle of the slot: width 480 and page height 460 give 240 - 460 =
    // -220.
    return (m_itemWidth - 2 * FeedScreenMetrics::pageHeight()) / 2;
}

double JVFeedsSlideView::offsetForItemAtIndex(qint64 index) const
{
    const qint64 current = currentItemIndex();
    if (index < current)
        return passedCardCentre();
    // The share of a timed scroll still to go, so that the stack closes up by one step as it runs.
    // Halfway through an upward move the next card sits 1 + 0.5 steps below the base position.
    // Once a scroll has finished, the start and end offsets are equal and the slide is 0.
    double slide = 0;
    if (m_endOffset != m_startOffset) {
        slide = kStackStep * std::abs(m_endOffset - m_scrollOffset) / std::abs(m_endOffset - m_startOffset);
        if (m_draggingDirection == DraggingDown)
            slide = -slide;
    }
    return m_itemWidth / 2 + 3 + kStackStep * double(std::abs(index - current)) + slide;
}

pf::View *JVFeedsSlideView::containerOf(qint64 index) const
{
    pf::View *item = itemViewAtIndex(index);
    return item ? item->superview() : nullptr;
}

pf::View *JVFeedsSlideView::maskViewAtIndex(qint64 index) const
{
    pf::View *container = containerOf(index);
    if (!container)
        return nullptr;
    for (pf::View *subview : container->subviews()) {
        if (subview->tag() == kMaskTag)
            return subview;
    }
    return nullptr;
}

// The mask is looked up through m_itemViews, so the view must already be stored under this index.
// The card sits 3 points above the container's middle, and the mask is centred on the card to
// cover it.
void JVFeedsSlideView::transformItemView(pf::View *view, qint64 index)
{
    pf::View *container = view ? view->superview() : nullptr;
    if (!container)
        return;
    container->setCenter(QPointF(container->center().x(), offsetForItemAtIndex(index)));
    view->setCenter(QPointF(container->bounds().width() / 2, container->bounds().height() / 2 - 3));
    if (pf::View *mask = maskViewAtIndex(index)) {
        mask->setCenter(view->center());
        switch (SlideStackRules::shadeOf(index, currentItemIndex())) {
        case SlideStackRules::Shade::Next:
            mask->setBackgroundColor(kNextCardMask);
            break;
        case SlideStackRules::Shade::Further:
            mask->setBackgroundColor(kFurtherCardMask);
            break;
        case SlideStackRules::Shade::None:
            mask->setBackgroundColor(Qt::transparent);
            break;
        }
    }
}

void JVFeedsSlideView::transformItemViews()
{
    const qint64 current = currentItemIndex();
    for (auto it = m_itemViews.cbegin(); it != m_itemViews.cend(); ++it) {
        if (!it.value())
            continue;
        transformItemView(it.value(), it.key());
        it.value()->setUserInteractionEnabled(it.key() == current);
    }
}

// Loading and reuse.

pf::View *JVFeedsSlideView::itemViewAtIndex(qint64 index) const
{
    // Null for an index that is not loaded and also for a card deleted elsewhere, since the map
    // holds guarded pointers; loadUnloadViews loads either one again.
    return m_itemViews.value(index).data();
}

void JVFeedsSlideView::setItemView(pf::View *view, qint64 index)
{
    m_itemViews.insert(index, view);
}

pf::View *JVFeedsSlideView::makeContainer() const
{
    auto *container = new pf::ImageView;
    const pf::Image shadow = UIImageThemes::imageWithCurrentThemeNamed(ShadowImageName);
    const QSizeF size = shadow.size();
    // The caps leave one column and one row to stretch: at an image width of 400, 160 on the left
    // and 239 on the right leave 1. For a smaller image, max keeps the far caps from going
    // negative.
    container->setImage(shadow.resizableWithCapInsets(
        QMarginsF(160, 200, std::max<qreal>(0, size.width() - 161), std::max<qreal>(0, size.height() - 201))));
    container->setUserInteractionEnabled(true);
    container->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    container->setFrame(QRectF(-4, 3, 328, FeedScreenMetrics::slideContainerHeight()));
    return container;
}

pf::View *JVFeedsSlideView::loadViewAtIndex(qint64 index)
{
    return loadViewAtIndex(index, nullptr);
}

pf::View *JVFeedsSlideView::loadViewAtIndex(qint64 index, pf::View *containerView)
{
    pf::View *view = nullptr;
    if (m_dataSource)
        view = m_dataSource->slideViewViewForItemAtIndex(this, quint64(index), dequeueItemView());
    if (!view)
        view = new pf::View;
    // Stored before transformItemView runs, which finds the mask through this entry. A blank view
    // is stored too, so the index counts as loaded.
    setItemView(view, index);
    if (containerView) {
        const QList<pf::View *> subviews = containerView->subviews();
        if (!subviews.isEmpty() && subviews.last() != view) {
            pf::View *old = subviews.last();
            old->removeFromSuperview();
            old->deleteLater();
        }
        containerView->setFrame(view->frame());
        containerView->addSubview(view);
    } else {
        pf::View *container = makeContainer();
        view->setFrame(QRectF(5, 3, FeedScreenMetrics::screenWidth(), FeedScreenMetrics::pageHeight()));
        container->addSubview(view);
        // Added after the card and therefore above it; it takes no touches, so they can reach the
        // card underneath.
        auto *mask = new pf::View(view->frame(), container);
        mask->setTag(kMaskTag);
        mask->setUserInteractionEnabled(false);
        // Lower indexes lie in front: order the loaded cards from the highest index down.
        QList<qint64> stacked;
        // Only cards already in the content view are counted, so the position matches its subview
        // order. With 1, 2 and 3 loaded, index 0 gets position 3 and goes on top; with 0 and 1
        // loaded, index 2 gets position 0 and goes to the back.
        for (auto it = m_itemViews.cbegin(); it != m_itemViews.cend(); ++it) {
            if (it.key() != index && it.value() && it.value()->superview()
                && it.value()->superview()->superview() == m_contentView)
                stacked.append(it.key());
        }
        stacked.append(index);
        std::sort(stacked.begin(), stacked.end(), std::greater<qint64>());
        const int position = int(stacked.indexOf(index));
        if (position < m_contentView->subviews().size())
            m_contentView->insertSubview(container, position);
        else
            m_contentView->addSubview(container);
    }
    transformItemView(view, index);
    return view;
}

void JVFeedsSlideView::removeContainer(pf::View *itemView)
{
    pf::View *container = itemView ? itemView->superview() : nullptr;
    if (!container)
        return;
    // The card is detached first because the container deletes its children with itself, and the
    // card may go on to the pool.
    itemView->removeFromSuperview();
    container->removeFromSuperview();
    container->deleteLater();
}

void JVFeedsSlideView::loadUnloadViews()
{
    // The range is half open. Cards outside it are unloaded first, so that the loads below can
    // take them from the pool in the same pass. The keys are copied because the loop removes
    // entries from the map.
    const auto [start, end] = SlideStackRules::loadedRange(currentItemIndex(), m_numberOfVisibleItems, m_numberOfItems);
    const QList<qint64> loaded = m_itemViews.keys();
    for (qint64 index : loaded) {
        if (index >= start && index < end)
            continue;
        pf::View *view = m_itemViews.take(index);
        removeContainer(view);
        queueItemView(view);
    }
    for (qint64 index = start; index < end; ++index) {
        if (!itemViewAtIndex(index))
            loadViewAtIndex(index);
    }
}

void JVFeedsSlideView::queueItemView(pf::View *view)
{
    if (view)
        m_itemViewPool.append(view);
}

pf::View *JVFeedsSlideView::dequeueItemView()
{
    while (!m_itemViewPool.isEmpty()) {
        if (pf::View *view = m_itemViewPool.takeLast())
            return view;
    }
    return nullptr;
}

void JVFeedsSlideView::dropItemView(pf::View *itemView)
{
    // A card that sits in a view or is marked as kept by the data source is not deleted here; the
    // pool merely lets go of it.
    if (itemView && !itemView->superview() && !itemView->property(KeptByDataSourceProperty).toBool())
        itemView->deleteLater();
}

void JVFeedsSlideView::cleanPool()
{
    for (const QPointer<pf::View> &view : std::as_const(m_itemViewPool))
        dropItemView(view);
    m_itemViewPool.clear();
}

void JVFeedsSlideView::reloadData()
{
    for (const QPointer<pf::View> &view : std::as_const(m_itemViews)) {
        // Detaching comes first, because dropItemView does not delete a card that still has a
        // superview.
        removeContainer(view);
        dropItemView(view);
    }
    if (!m_dataSource || !m_contentView) {
        m_itemViews.clear();
        return;
    }
    m_numberOfItems = qint64(m_dataSource->numberOfItemsInSlideView(this));
    // Without an answer from the data source, all items count as visible. The pool is emptied
    // before the new layout, so cards made for the old data are not offered again.
    m_numberOfVisibleItems = qint64(m_dataSource->numberOfVisibleItemsInSlideView(this).value_or(quint64(m_numberOfItems)));
    m_itemViews.clear();
    cleanPool();
    layOutItemViews();
}

void JVFeedsSlideView::updateItemWidth()
{
    if (m_delegate) {
        if (const auto width = m_delegate->slideViewItemWidth(this))
            m_itemWidth = *width;
    }
}

void JVFeedsSlideView::layOutItemViews()
{
    if (!m_dataSource || !m_contentView)
        return;
    const double oldWidth = m_itemWidth;
    updateItemWidth();
    // A changed width scales the offset so that the same card stays in front: card 2 at width 400
    // is at 800, and at width 500 it moves to 1000.
    if (oldWidth == 0)
        m_previousItemIndex = currentItemIndex();
    else
        m_scrollOffset = m_itemWidth == 0 ? 0 : m_scrollOffset * m_itemWidth / oldWidth;
    didScroll();
}

// Brings the cards in line with m_scrollOffset, loading before placing so that new cards get their
// touch state too. It also updates m_previousItemIndex, which panMoved leaves alone; panEnded can
// therefore compare the card reached with the one that was settled before the drag.
void JVFeedsSlideView::didScroll()
{
    m_scrollOffset = clampedOffset(m_scrollOffset);
    const qint64 index = SlideStackRules::cardAt(m_scrollOffset, m_itemWidth);
    loadUnloadViews();
    transformItemViews();
    m_previousItemIndex = index;
}

void JVFeedsSlideView::insertItemAtIndex(qint64 index, bool animated)
{
    // The count grows first so that an item can be added at the end: with 3 items, index 3 stays 3
    // only once the count is 4. insertView then opens a gap at that index and loadViewAtIndex
    // fills it.
    ++m_numberOfItems;
    const qint64 at = clampedIndex(index);
    insertView(nullptr, at);
    pf::View *view = loadViewAtIndex(at);
    pf::View *container = view->superview();
    if (container)
        container->setAlpha(0);
    if (animated) {
        QPointer<JVFeedsSlideView> self(this);
        pf::ViewAnimation::animate(kInsertAnimationDuration, [this] { transformItemViews(); }, [self](bool) {
            if (self)
                self->loadUnloadViews();
        });
    } else {
        loadUnloadViews();
        transformItemViews();
    }
    if (container)
        container->setAlpha(1);
}

void JVFeedsSlideView::insertView(pf::View *view, qint64 index)
{
    // Inserting at 1 turns the keys 0, 1, 2 into 0, 2, 3; a null view leaves 1 empty for the
    // caller to fill.
    QMap<qint64, QPointer<pf::View>> moved;
    for (auto it = m_itemViews.cbegin(); it != m_itemViews.cend(); ++it)
        moved.insert(it.key() < index ? it.key() : it.key() + 1, it.value());
    if (view)
        moved.insert(index, view);
    m_itemViews = moved;
}

// Scroll animation.

double JVFeedsSlideView::mediaTime() const
{
    return double(pf::AnimationDriver::instance().now()) / 1000.0;
}

void JVFeedsSlideView::scrollToItemAtIndex(qint64 index, bool animated)
{
    scrollToItemAtIndex(index, animated ? kAnimatedScrollDuration : 0.0);
}

void JVFeedsSlideView::scrollToItemAtIndex(qint64 index, double duration)
{
    const qint64 rounded = SlideStackRules::cardAt(m_scrollOffset, m_itemWidth);
    scrollByNumberOfItems(index - rounded, duration);
}

void JVFeedsSlideView::scrollByNumberOfItems(qint64 count, double duration)
{
    // A jump clears m_scrolling, so a timer still running stops at its next step. didScroll then
    // sets m_previousItemIndex from the clamped offset, even if the count went past the end.
    if (duration <= 0) {
        m_scrolling = false;
        m_scrollOffset = m_itemWidth * double(clampedIndex(m_previousItemIndex + count));
        m_previousItemIndex += count;
        didScroll();
        return;
    }
    m_scrolling = true;
    m_startTime = mediaTime();
    m_startOffset = m_scrollOffset;
    m_scrollDuration = duration;
    m_previousItemIndex = SlideStackRules::cardAt(m_startOffset, m_itemWidth);
    m_endOffset = clampedOffset(SlideStackRules::scrollEnd(count, m_startOffset, m_itemWidth));
    startAnimation();
}

void JVFeedsSlideView::startAnimation()
{
    // A running timer is kept: step reads the start, end and duration from the members, so a new
    // scroll simply takes over.
    if (m_timer)
        return;
    if (pf::AnimationDriver::completesImmediately()) {
        // Tests that end every animation at once see the last frame now.
        m_startTime = mediaTime() - m_scrollDuration;
        // With the start moved back by the whole duration, this one step counts as the last.
        step();
        return;
    }
    m_timer = new SlideFrameDriver([this] { step(); }, this);
    m_timer->start();
}

void JVFeedsSlideView::stopAnimation()
{
    if (!m_timer)
        return;
    // step calls this from inside the driver's own callback, so the driver is only scheduled for
    // deletion; the member is cleared so that a later scroll can start a new one.
    SlideFrameDriver *timer = m_timer;
    m_timer = nullptr;
    timer->stop();
    timer->deleteLater();
}

void JVFeedsSlideView::step()
{
    if (!m_scrolling) {
        stopAnimation();
        return;
    }
    const double elapsed = mediaTime() - m_startTime;
    m_scrollOffset = SlideStackRules::deceleratedOffset(m_startOffset, m_endOffset, m_scrollDuration, elapsed);
    didScroll();
    // Compared as floats, so that the last bits of the clock arithmetic matter less. The final
    // frame lands on a whole card, and equal start and end offsets remove the slide; the timer
    // itself stops on the next step.
    if (float(elapsed) >= float(m_scrollDuration)) {
        m_scrolling = false;
        m_scrollOffset = m_startOffset = m_endOffset = m_itemWidth * double(currentItemIndex());
        didScroll();
    }
}

// Drag.

void JVFeedsSlideView::didPan(pf::GestureRecognizer *recognizer)
{
    auto *pan = static_cast<pf::PanGestureRecognizer *>(recognizer);
    switch (pan->state()) {
    case pf::GestureRecognizer::State::Began:
        panBegan(pan->translationInView(this).y());
        break;
    case pf::GestureRecognizer::State::Ended:
    // A cancelled drag settles like a finished one; otherwise the card would stay where the touch
    // left it.
    case pf::GestureRecognizer::State::Cancelled:
        panEnded(pan->velocityInView(this).y());
        break;
    case pf::GestureRecognizer::State::Changed:
        panMoved(pan->translationInView(this).y());
        break;
    default:
        break;
    }
}

void JVFeedsSlideView::chooseDraggedViews(qreal translation)
{
    // Dragging down pulls the previous card back over the current one, whose mask darkens from
    // clear; dragging up lifts the current card, and the next one's mask clears. On the first card
    // a downward drag keeps the views chosen before.
    const qint64 current = currentItemIndex();
    if (translation > 0) {
        m_draggingDirection = DraggingDown;
        if (current >= 1) {
            m_currentDraggingView = containerOf(current - 1);
            m_currentHandleMaskView = maskViewAtIndex(current);
            if (m_currentHandleMaskView)
                m_currentHandleMaskView->setBackgroundColor(maskGrey(0));
        }
    } else {
        m_draggingDirection = DraggingUp;
        m_currentDraggingView = containerOf(current);
        m_currentHandleMaskView = maskViewAtIndex(current + 1);
    }
}

void JVFeedsSlideView::panBegan(qreal translation)
{
    m_previousTranslation = translation;
    chooseDraggedViews(translation);
    // Nothing lies before the first card, so the drag starts as an upward one on card 0, with
    // bouncing allowed until panEnded.
    if (currentItemIndex() == 0) {
        m_shouldBounce = true;
        m_draggingDirection = DraggingUp;
        m_currentDraggingView = containerOf(0);
        m_currentHandleMaskView = maskViewAtIndex(1);
    }
    m_totalTranslation = 0;
}

void JVFeedsSlideView::panMoved(qreal translation)
{
    // Translations count from the start of the touch: 10 and then 25 give a delta of 15. The value
    // is stored before the limit check, so movement refused there is not made up later.
    qreal delta = translation - m_previousTranslation;
    m_previousTranslation = translation;
    // A drag never carries a card by half a card or more.
    if (std::abs(delta + m_totalTranslation) >= m_itemWidth / 2)
        return;
    chooseDraggedViews(translation);
    delta = SlideStackRules::limitedDelta(delta, m_totalTranslation, m_shouldBounce,
                                          m_draggingDirection == DraggingDown, m_itemWidth);
    m_scrollOffset -= delta;
    m_totalTranslation += delta;
    if (m_currentDraggingView)
        m_currentDraggingView->setCenter(m_currentDraggingView->center() + QPointF(0, delta));
    if (m_currentHandleMaskView && m_itemWidth != 0) {
        // At width 480 and 120 points moved the share is 0.25: the mask gets alpha 0.25 when
        // dragging down and 0.75 when dragging up.
        const double share = m_totalTranslation / m_itemWidth;
        m_currentHandleMaskView->setBackgroundColor(
            maskGrey(m_draggingDirection == DraggingDown ? share : 1 - std::abs(share)));
    }
}

void JVFeedsSlideView::loadMoreIfAtEnd()
{
    // True at one position only: with 10 items and 3 visible, card 7 asks for more, cards 6 and 8
    // do not.
    if (m_canLoadMore && m_numberOfItems - currentItemIndex() == m_numberOfVisibleItems && m_delegate)
        m_delegate->willLoadMoreItemsInSlideView(this);
}

void JVFeedsSlideView::panEnded(qreal velocity)
{
    QPointer<pf::View> dragged = m_currentDraggingView;
    using Flick = SlideStackRules::Flick;
    const bool down = m_draggingDirection == DraggingDown;
    m_scrollOffset = SlideStackRules::nudgedOffset(clampedOffset(m_scrollOffset), m_itemWidth, down);
    const qint64 rounded = SlideStackRules::cardAt(m_scrollOffset, m_itemWidth);
    const Flick flick = SlideStackRules::flickOf(velocity);
    if (!down && flick == Flick::Up) {
        // The drag alone did not reach the neighbour, so the offset is set two thirds of a card
        // on: card 2 at width 300 goes to 800, nearer to card 3 at 900 than to its own 600. The
        // scroll then animates the rest.
        if (rounded == m_previousItemIndex)
            m_scrollOffset = double(rounded) * m_itemWidth + m_itemWidth / 1.5;
        scrollToItemAtIndex(currentItemIndex(), true);
        loadMoreIfAtEnd();
    } else if (down && flick == Flick::Down) {
        if (rounded == m_previousItemIndex)
            m_scrollOffset = double(rounded) * m_itemWidth - m_itemWidth / 1.5;
        scrollToItemAtIndex(currentItemIndex(), true);
    }
    finishDrag(dragged, rounded, flick);
    m_currentDraggingView = nullptr;
    m_shouldBounce = false;
}

void JVFeedsSlideView::finishDrag(QPointer<pf::View> dragged, qint64 rounded, SlideStackRules::Flick flick)
{
    using Flick = SlideStackRules::Flick;
    const qint32 direction = m_draggingDirection;
    const double total = m_totalTranslation;
    const bool abandoned =
        SlideStackRules::springsBack(direction == DraggingDown, flick, rounded, m_previousItemIndex);
    QPointer<pf::View> mask = m_currentHandleMaskView;
    pf::ViewAnimation::animate(
        kCardAnimationDuration,
        [=, this] {
            if (!dragged)
                return;
            if (direction == DraggingDown) {
                // Going back undoes the whole movement of the drag and restores the resting mask:
                // clear here, full grey in the upward case.
                if (abandoned) {
                    dragged->setCenter(dragged->center() - QPointF(0, total));
                    if (mask)
                        mask->setBackgroundColor(QColor(Qt::transparent));
                } else {
                    dragged->setCenter(QPointF(dragged->center().x(), offsetForItemAtIndex(rounded) - kStackStep));
                }
            } else if (abandoned) {
                dragged->setCenter(dragged->center() - QPointF(0, total));
                if (mask)
                    mask->setBackgroundColor(maskGrey(1));
            } else {
                dragged->setCenter(QPointF(dragged->center().x(), passedCardCentre()));
            }
        },
        [self = QPointer<JVFeedsSlideView>(this), direction, rounded, flick](bool) {
            // panEnded has already started the scroll for a flick along the drag, so nothing is
            // left to do.
            if (!self || (direction == DraggingDown && flick == Flick::Down) ||
                (direction == DraggingUp && flick == Flick::Up))
                return;
            // A drag that turned no card, or ended in a flick the other way, puts the offset back
            // on a whole card; min covers a list that has become shorter meanwhile.
            if (rounded == self->m_previousItemIndex || flick != Flick::None) {
                self->m_scrollOffset =
                    self->m_itemWidth * double(std::min(self->m_previousItemIndex, self->m_numberOfItems - 1));
                return;
            }
            // Reached by a slow drag that got as far as another card: the offset still has to be
            // brought to that card's exact position.
            self->scrollToItemAtIndex(self->currentItemIndex(), true);
            if (direction == DraggingUp)
                self->loadMoreIfAtEnd();
        });
}
