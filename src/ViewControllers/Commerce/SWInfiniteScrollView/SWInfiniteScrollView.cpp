/*
 * Loops through any number of pages with three item views side by side, the middle one in view at
 * rest. m_itemIndexs maps each slot to an item view. When a scroll reaches the left or right slot,
 * layoutSubviews() rotates that map, moves the frames to match and sets the offset back to the
 * middle, so the pager never runs out of content. reloadData() reads the page count and makes the
 * page views, and the delegate fills them each time the slots are rearranged.
 */
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollView.h"

#include "ViewControllers/Commerce/SWInfiniteScrollView/MutableArrayRotation.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollPageView.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollViewDataSource.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollViewDelegate.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollViewItemView.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollViewWrapperView.h"

#include <QMetaObject>

namespace {

// Slot positions: left, middle, right.
constexpr int kLeft = 0;
constexpr int kMiddle = 1;
constexpr int kRight = 2;

} // namespace

SWInfiniteScrollView::SWInfiniteScrollView(const QRectF &frame, QWidget *parent)
    : pf::ScrollView(frame, parent), m_itemViewsWrapperView(new SWInfiniteScrollViewWrapperView(bounds(), this))
{
    m_itemViewsWrapperView->setBackgroundColor(Qt::transparent);
    m_itemViewsWrapperView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    setPagingEnabled(true);
    setShowsHorizontalScrollIndicator(false);
    setShowsVerticalScrollIndicator(false);
    initItemViews();
}

SWInfiniteScrollView::~SWInfiniteScrollView()
{
    // The base class is destroyed after this body; without its delegate it cannot report a pager
    // that is already half gone.
    pf::ScrollView::setDelegate(nullptr);
}

void SWInfiniteScrollView::setDelegate(SWInfiniteScrollViewDelegate *delegate)
{
    // Kept twice: here for the page calls and in the base class for the scrolling calls, so both
    // must change together. Set it before reloadData(), since pages placed without a delegate are
    // not announced later.
    m_delegate = delegate;
    pf::ScrollView::setDelegate(delegate);
}

void SWInfiniteScrollView::initItemViews()
{
    for (int i = 0; i < kSlotCount; ++i) {
        // Slots and item views start out matched: 0, 1, 2.
        m_itemIndexs.append(i);
        auto *itemView = new SWInfiniteScrollViewItemView;
        itemView->setBackgroundColor(Qt::transparent);
        addSubitemView(itemView);
    }
}

void SWInfiniteScrollView::addSubitemView(SWInfiniteScrollViewItemView *itemView)
{
    // This list keeps its creation order; only m_itemIndexs is rotated.
    m_itemViews.append(itemView);
    m_itemViewsWrapperView->addSubview(itemView);
}

int SWInfiniteScrollView::indexWithOffset(int offset, int index, int max)
{
    // Without pages there is nothing to wrap around: the loop below would never end and the modulo
    // would divide by zero.
    if (max <= 0)
        return offset;
    // The C++ remainder keeps a negative sign, so the offset is lifted to 0 or more first. With 5
    // pages, one back from page 0 turns -1 into 4 and gives 4; one on from page 4 gives 10 % 5 =
    // 0.
    while (offset < 0)
        offset += max;
    return (index + offset + max) % max;
}

int SWInfiniteScrollView::pageIndexWithOffset(int offset, int fromIndex) const
{
    return indexWithOffset(offset, fromIndex, m_numberOfPages);
}

QSizeF SWInfiniteScrollView::loadedContentSize() const
{
    return QSizeF(kSlotCount * bounds().width(), bounds().height());
}

void SWInfiniteScrollView::reloadData()
{
    // Stays 0 when there is no data source, and a negative answer counts as 0 too.
    m_numberOfPages = 0;
    if (SWInfiniteScrollViewDataSource *source = m_dataSource.get())
        m_numberOfPages = qMax(0, source->numberOfPagesInScrollView(this));
    if (m_numberOfPages > 0)
        addMissingPageViews();
    else
        removePageViews();

    // With a single page all three slots show page 0, and there is nowhere to scroll.
    setScrollEnabled(m_numberOfPages > 1);
    // Set before the wrapper's frame, which reads the content size back.
    setContentSize(loadedContentSize());
    // The slots lie side by side over the whole content: views here cannot draw outside their
    // parent, so the wrapper spans the three pages rather than one.
    m_itemViewsWrapperView->setFrame(QRectF(QPointF(), contentSize()));
    setContentOffset(centerOffset());

    // Keeps the current page across a reload: page 4 of a list cut to 3 pages becomes page 2. With
    // no pages, removePageViews() has left 0, which becomes -1 here and ends the reload.
    int middle = m_currentPageIndex;
    if (middle == NoPage)
        middle = 0;
    else if (middle >= m_numberOfPages)
        middle = m_numberOfPages - 1;
    if (middle < 0)
        return;
    // Rearranged even when the page number is unchanged, because the data behind it may be new.
    rearrangeItemViewsWithMiddlePageIndex(middle);
}

void SWInfiniteScrollView::addMissingPageViews()
{
    for (SWInfiniteScrollViewItemView *itemView : std::as_const(m_itemViews)) {
        // Page views are kept from one reload to the next, even if the data source now names
        // another class.
        if (itemView->pageView())
            continue;
        SWInfiniteScrollPageView *pageView = makePageView(itemView->bounds());
        // The item view may still have no size at this point; the mask lets the page follow when
        // it gets one.
        pageView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
        itemView->addSubview(pageView);
        m_pageViews.append(pageView);
    }
}

SWInfiniteScrollPageView *SWInfiniteScrollView::makePageView(const QRectF &frame)
{
    const QMetaObject *pageClass = nullptr;
    if (SWInfiniteScrollViewDataSource *source = m_dataSource.get())
        pageClass = source->classOfPageViewInScrollView(this);
    // newInstance() finds only constructors marked Q_INVOKABLE, so a page class has to declare its
    // own, callable without arguments.
    QObject *made = pageClass ? pageClass->newInstance() : nullptr;
    auto *pageView = qobject_cast<SWInfiniteScrollPageView *>(made);
    // A missing class, a failed construction or an object of another type ends in a plain page
    // view, so the result is never null.
    if (!pageView) {
        delete made;
        pageView = new SWInfiniteScrollPageView;
    }
    pageView->setFrame(frame);
    return pageView;
}

void SWInfiniteScrollView::removePageViews()
{
    for (SWInfiniteScrollPageView *pageView : std::as_const(m_pageViews)) {
        // Taken out of the item view at once, but deleted only from the event loop, in case one of
        // its own handlers is still running.
        pageView->removeFromSuperview();
        pageView->deleteLater();
    }
    m_pageViews.clear();
    m_currentPageIndex = 0;
}

void SWInfiniteScrollView::moveItemViewWithPositionOffset(int position, int index)
{
    const qreal width = bounds().width();
    // The position is relative to the middle slot, and the index picks an item view, not a page.
    // At a width of 320, positions -1, 0 and 1 give x 0, 320 and 640.
    m_itemViews.at(index)->setFrame(QRectF((position + 1) * width, 0, width, bounds().height()));
}

void SWInfiniteScrollView::rearrangeItemViewsWithMiddlePageIndex(int pageIndex)
{
    // Stored before the offset moves and the delegate is called, so whatever they set off already
    // sees the new page.
    m_currentPageIndex = pageIndex;
    moveItemViewWithPositionOffset(0, m_itemIndexs.at(kMiddle));
    moveItemViewWithPositionOffset(-1, m_itemIndexs.at(kLeft));
    moveItemViewWithPositionOffset(1, m_itemIndexs.at(kRight));
    setContentOffset(centerOffset());
    if (!m_delegate)
        return;
    // The middle page is announced first, then its neighbours: with 5 pages and page 0 in the
    // middle, the order is 0, 4, 1. With 2 pages both neighbours are the same page, so the
    // delegate must fill each view it is handed.
    tellWillDisplay(kMiddle, pageIndex);
    tellWillDisplay(kLeft, pageIndexWithOffset(-1, pageIndex));
    tellWillDisplay(kRight, pageIndexWithOffset(1, pageIndex));
}

void SWInfiniteScrollView::tellWillDisplay(int slot, int pageIndex)
{
    // Two steps: the slot gives the item view's index, and that item view gives the page view.
    SWInfiniteScrollPageView *pageView = m_itemViews.at(m_itemIndexs.at(slot))->pageView();
    SWInfiniteScrollViewDelegate *delegate = m_delegate.get();
    if (pageView && delegate)
        delegate->scrollViewWillDisplayPageViewAtIndex(this, pageView, pageIndex);
}

void SWInfiniteScrollView::rearrangeItemViewsIfNeededWithMiddlePageIndex(int pageIndex)
{
    // Layout passes that turn no page stop here, so the delegate is not asked to fill the same
    // pages again.
    if (m_numberOfPages > 0 && pageIndex != m_currentPageIndex)
        rearrangeItemViewsWithMiddlePageIndex(pageIndex);
}

void SWInfiniteScrollView::scrollPageIndexToVisible(int pageIndex, bool animated)
{
    if (m_numberOfPages <= 0)
        return;
    if (animated) {
        const int current = m_currentPageIndex == NoPage ? 0 : m_currentPageIndex;
        // Only the offset moves here; the page number changes in layoutSubviews() once the scroll
        // arrives. At a width of 320, the next page moves the offset from 320 to 640, which is the
        // threshold for a turn.
        setContentOffset(centerOffset() + QPointF((pageIndex - current) * bounds().width(), 0), true);
        return;
    }
    // Indexes outside the range wrap around: of 5 pages, 7 gives page 2 and -1 gives page 4.
    rearrangeItemViewsWithMiddlePageIndex(indexWithOffset(pageIndex, 0, m_numberOfPages));
}

void SWInfiniteScrollView::layoutSubviews()
{
    pf::ScrollView::layoutSubviews();
    const qreal width = bounds().width();
    // Without a width no slot can be told from another: wait for a size. A pager first loaded
    // without one (or resized since) loads again for its size, keeping its page.
    if (width <= 0)
        return;
    // The reload sets the content size to this same value, so the next pass goes on instead of
    // reloading again.
    if (contentSize() != loadedContentSize()) {
        reloadData();
        return;
    }
    const qreal x = contentOffset().x();
    int page = m_currentPageIndex;
    // The right slot fills the view from two widths on and the left one at 0; offsets in between
    // leave the page as it is.
    if (x >= 2 * width) {
        page = pageIndexWithOffset(1, m_currentPageIndex);
        // 0, 1, 2 becomes 1, 2, 0: the view just scrolled to is now the middle, and the old left
        // one goes round to the right for the next page.
        MutableArrayRotation::rotatedItemsWithDelta(m_itemIndexs, -1);
    } else if (x <= 0) {
        page = pageIndexWithOffset(-1, m_currentPageIndex);
        // 0, 1, 2 becomes 2, 0, 1: the left view is now the middle, and the old right one takes
        // the page before it.
        MutableArrayRotation::rotatedItemsWithDelta(m_itemIndexs, 1);
    }
    // Frames and offset change together here, so the page in view stays in place while the slots
    // turn around it.
    rearrangeItemViewsIfNeededWithMiddlePageIndex(page);
}
