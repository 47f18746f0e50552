/*
 * Builds a pager slot as a bare view and looks up its page view among the subviews on each call,
 * so there is no stored pointer to keep in step.
 */
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollViewItemView.h"

#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollPageView.h"

SWInfiniteScrollViewItemView::SWInfiniteScrollViewItemView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent)
{
}

SWInfiniteScrollPageView *SWInfiniteScrollViewItemView::pageView() const
{
    for (pf::View *subview : subviews()) {
        if (auto *page = qobject_cast<SWInfiniteScrollPageView *>(subview))
            return page;
    }
    return nullptr;
}
