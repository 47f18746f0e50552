/*
 * Pages through an album's pictures sideways and tells the delegate where paging stopped. The
 * current page is not stored but worked out from the scroll offset, so a drag, an animation and a
 * direct jump all share one source of truth. Each way of stopping ends in pageCameToRest, which
 * reports that page.
 */
#include "ViewControllers/BaseViewController/AlbumPaginatorView.h"

#include "UICommon/Images/TapDetectedImageView.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "ViewControllers/BaseViewController/AlbumPaginatorViewDelegate.h"

#include <algorithm>
#include <cmath>

AlbumPaginatorView::AlbumPaginatorView(const QRectF &frame, QWidget *parent) : JurvanImageScrollView(frame, parent)
{
    setBackgroundColor(Qt::black);
}

int AlbumPaginatorView::currentPageIndex() const
{
    if (numberOfPages() == 0)
        return -1;
    const qreal width = bounds().width();
    // Rounds to the nearest page: at a width of 320 an offset of 500 is 1.56 and gives page 2.
    // Pulling past the ends is caught by the clamp, so with three pages an offset of 1000 gives 3
    // and then 2. A pager without width counts as being on page 0.
    const int page = width > 0 ? int(std::lround(scrollView()->contentOffset().x() / width)) : 0;
    return std::clamp(page, 0, numberOfPages() - 1);
}

void AlbumPaginatorView::setCurrentPageIndex(int index, bool animated)
{
    if (numberOfPages() == 0)
        return;
    const int page = std::clamp(index, 0, numberOfPages() - 1);
    scrollView()->setContentOffset(QPointF(page * bounds().width(), 0), animated);
    // A jump without animation reports at once. An animated one is reported by
    // scrollViewDidEndScrollingAnimation, and reporting it here as well would name a page still on
    // its way.
    if (!animated)
        pageCameToRest();
}

void AlbumPaginatorView::reloadData()
{
    scrollView()->reloadData();
}

pf::View *AlbumPaginatorView::jurvanSimpleScrollViewItemForPositionAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                                               const pf::IndexPath &indexPath)
{
    auto *page = qobject_cast<TapDetectedImageView *>(scrollView->dequeueReusableItem());
    if (!page) {
        page = new TapDetectedImageView(bounds(), this);
        page->setBackgroundColor(Qt::black);
    }
    // A reused page still carries its earlier frame, tap delegate and picture, so all three are
    // set for new and reused pages alike. The delegate is told last, when the page is complete.
    page->setFrame(QRectF(QPointF(), bounds().size()));
    page->setTapDelegate(m_pageDelegate);
    page->setPicture(images().at(indexPath.row()));
    if (m_delegate)
        m_delegate->paginatorViewDidPreparePage(this, page, indexPath.row());
    return page;
}

QRectF AlbumPaginatorView::tapDetectedImageViewCenterFrame(TapDetectedImageView *, const QRectF &frame,
                                                           const QSizeF &boundSize)
{
    return TapDetectedImageView::centeredFrame(frame, boundSize);
}

void AlbumPaginatorView::scrollViewWillBeginDragging(pf::ScrollView *)
{
    if (m_delegate)
        m_delegate->paginatorViewWillBeginPaging(this);
}

void AlbumPaginatorView::scrollViewDidEndDragging(pf::ScrollView *, bool willDecelerate)
{
    // When the pager still coasts after the finger lifts, scrollViewDidEndDecelerating reports the
    // final page instead.
    if (!willDecelerate)
        pageCameToRest();
}

void AlbumPaginatorView::scrollViewDidEndDecelerating(pf::ScrollView *)
{
    pageCameToRest();
}

void AlbumPaginatorView::scrollViewDidEndScrollingAnimation(pf::ScrollView *)
{
    pageCameToRest();
}

// Reports the page even if it is the one shown before, and -1 when the album has no pages.
void AlbumPaginatorView::pageCameToRest()
{
    if (m_delegate)
        m_delegate->paginatorViewDidChangePage(this, currentPageIndex());
}
