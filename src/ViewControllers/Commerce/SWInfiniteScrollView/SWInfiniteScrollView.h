#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/ScrollView.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollViewDataSource.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollViewDelegate.h"

#include <QList>

#include <limits>

class SWInfiniteScrollPageView;
class SWInfiniteScrollViewItemView;
class SWInfiniteScrollViewWrapperView;

// A horizontal pager that wraps around (after the last page the first, before the first the
// last) with only three page views: the content is three pages wide, the middle slot shows the
// current page, and once a swipe reaches a side slot the slots turn and the offset jumps back
// to the middle, so the strip never ends. GUI thread.
class SWInfiniteScrollView : public pf::ScrollView
{
    Q_OBJECT

public:
    static constexpr int NoPage = std::numeric_limits<int>::max();
    static constexpr int kSlotCount = 3;

    explicit SWInfiniteScrollView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~SWInfiniteScrollView() override;

    SWInfiniteScrollViewDataSource *dataSource() const { return m_dataSource.get(); }
    void setDataSource(SWInfiniteScrollViewDataSource *dataSource) { m_dataSource = dataSource; }
    SWInfiniteScrollViewDelegate *delegate() const { return m_delegate.get(); }
    // Also the scroll view's own delegate: it hears the ordinary scrolling.
    void setDelegate(SWInfiniteScrollViewDelegate *delegate);

    int numberOfPages() const { return m_numberOfPages; }
    // The page in the middle slot; NoPage before the first load with pages.
    int currentPageIndex() const { return m_currentPageIndex; }

    // Asks the data source again; keeps the page shown while it still exists, else the last.
    void reloadData();
    QPointF centerOffset() const { return QPointF(bounds().width(), 0); }
    int pageIndexWithOffset(int offset, int fromIndex) const;
    // The page `offset` steps from `index` among `max` pages, wrapping around; with no pages the
    // offset itself.
    static int indexWithOffset(int offset, int index, int max);
    // Animated: scrolls towards the page and lets the swipe logic turn the slots; otherwise
    // shows it at once.
    void scrollPageIndexToVisible(int pageIndex, bool animated);

    // The slots' views, and which of them sits left, in the middle and right.
    const QList<SWInfiniteScrollViewItemView *> &itemViews() const { return m_itemViews; }
    const QList<int> &itemIndexs() const { return m_itemIndexs; }
    const QList<SWInfiniteScrollPageView *> &pageViews() const { return m_pageViews; }
    SWInfiniteScrollViewWrapperView *itemViewsWrapperView() const { return m_itemViewsWrapperView; }

protected:
    void layoutSubviews() override;

private:
    void initItemViews();
    void addSubitemView(SWInfiniteScrollViewItemView *itemView);
    void addMissingPageViews();
    void removePageViews();
    SWInfiniteScrollPageView *makePageView(const QRectF &frame);
    void moveItemViewWithPositionOffset(int position, int index);
    void rearrangeItemViewsWithMiddlePageIndex(int pageIndex);
    void rearrangeItemViewsIfNeededWithMiddlePageIndex(int pageIndex);
    void tellWillDisplay(int slot, int pageIndex);
    QSizeF loadedContentSize() const;

    pf::DelegatePointer<SWInfiniteScrollViewDataSource> m_dataSource;
    pf::DelegatePointer<SWInfiniteScrollViewDelegate> m_delegate;
    int m_numberOfPages = 0;
    int m_currentPageIndex = NoPage;
    SWInfiniteScrollViewWrapperView *m_itemViewsWrapperView;
    QList<SWInfiniteScrollViewItemView *> m_itemViews;
    QList<int> m_itemIndexs;
    QList<SWInfiniteScrollPageView *> m_pageViews;
};
