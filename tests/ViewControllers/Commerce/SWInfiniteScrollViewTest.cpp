/*
 * Drives an endless pager that shows its pages through three slots, left, middle and right, and
 * starts again at the first page after the last. The index and rotation helpers are checked alone,
 * then the pager is swiped, reloaded, resized and dragged in a real window. One object serves as
 * data source and delegate and remembers which page each page view was last given, so the tests
 * can read the slots back as page numbers. Layout has to be flushed after a scroll or resize
 * before the slots are read.
 */
#include "ViewControllers/Commerce/SWInfiniteScrollView/MutableArrayRotation.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollPageView.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollView.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollViewDataSource.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollViewDelegate.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollViewItemView.h"

#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/UiTestSupport.h"

#include <QHash>
#include <QMetaObject>

#include <gtest/gtest.h>

namespace {

TEST(SWInfiniteScrollViewIndex, WrapsAroundThePageCount)
{
    struct Case {
        int offset, index, max, expected;
    };
    // The sum wraps into the range from 0 to max - 1 for offsets of more than one turn too: -6
    // from 0 of 5 gives 4, and 7 from 3 gives 0.
    const Case cases[] = {
        {-1, 0, 5, 4}, {1, 4, 5, 0}, {0, 2, 5, 2},  {1, 2, 5, 3},  {-6, 0, 5, 4}, {7, 3, 5, 0},
        {-1, 0, 1, 0}, {1, 0, 1, 0}, {-1, 0, 2, 1}, {1, 0, 2, 1},  {1, 1, 2, 0},
        {3, 2, 0, 3},  {-1, 0, 0, -1}, // no pages: the offset itself
    };
    for (const Case &c : cases)
        EXPECT_EQ(SWInfiniteScrollView::indexWithOffset(c.offset, c.index, c.max), c.expected)
            << c.offset << " from " << c.index << " of " << c.max;
}

TEST(MutableArrayRotation, MovesItemsAroundKeepingTheirOrder)
{
    struct Case {
        qsizetype delta;
        QList<int> expected;
    };
    // A delta of -1 sends the first item to the end, and 1 brings the last to the front. A delta
    // of 3 is a full turn, while 4 is more than the count and leaves the items alone instead of
    // turning them by one.
    const Case cases[] = {
        {-1, {1, 2, 0}}, {1, {2, 0, 1}}, {-2, {2, 0, 1}}, {2, {1, 2, 0}},
        {0, {0, 1, 2}},  {3, {0, 1, 2}}, {-3, {0, 1, 2}}, {4, {0, 1, 2}}, // never more than the count
    };
    for (const Case &c : cases) {
        QList<int> items{0, 1, 2};
        MutableArrayRotation::rotatedItemsWithDelta(items, c.delta);
        EXPECT_EQ(items, c.expected) << c.delta;
    }
}

// Pages of plain page views; remembers which page each page view was last given.
class Pages : public SWInfiniteScrollViewDataSource, public SWInfiniteScrollViewDelegate
{
public:
    int count = 5;
    // A page view that is used again overwrites its entry, so the map holds its present page and
    // not its history.
    QHash<SWInfiniteScrollPageView *, int> shown;

    int numberOfPagesInScrollView(SWInfiniteScrollView *) override { return count; }
    // The pager makes its page views from this class description, so the data source never creates
    // one itself.
    const QMetaObject *classOfPageViewInScrollView(SWInfiniteScrollView *) override
    {
        return &SWInfiniteScrollPageView::staticMetaObject;
    }
    void scrollViewWillDisplayPageViewAtIndex(SWInfiniteScrollView *, SWInfiniteScrollPageView *pageView,
                                              int index) override
    {
        shown[pageView] = index;
    }
};

class SWInfiniteScrollViewTest : public ::testing::Test
{
protected:
    static constexpr qreal kWidth = 320;

    SWInfiniteScrollViewTest()
    {
        auto *controller = new pf::ViewController;
        window.setRootViewController(controller);
        pager = new SWInfiniteScrollView(QRectF(0, 0, kWidth, 200), controller->view());
        pager->setDataSource(&pages);
        pager->setDelegate(&pages);
        uitest::show(window);
    }
    // pages is declared after window and so destroyed before it, while the pager still lives in
    // the window. Letting go here keeps the pager from holding pointers to a destroyed object.
    ~SWInfiniteScrollViewTest() override
    {
        pager->setDataSource(nullptr);
        pager->setDelegate(nullptr);
    }

    // itemIndexs says which item view stands at a position, so the lookup goes through it and not
    // straight into itemViews.
    SWInfiniteScrollViewItemView *slot(int position) const
    {
        return pager->itemViews().at(pager->itemIndexs().at(position));
    }
    // Left, middle and right pages, each slot checked to sit where it shows.
    QList<int> slotPages() const
    {
        QList<int> shown;
        for (int position = 0; position < 3; ++position) {
            EXPECT_EQ(slot(position)->frame(), QRectF(position * kWidth, 0, kWidth, 200)) << position;
            // The -100 stands for a slot whose page view was never given a page, and cannot be
            // mistaken for a real index.
            shown.append(pages.shown.value(slot(position)->pageView(), -100));
        }
        return shown;
    }
    // Reaches a side slot as a finished swipe does, then lets the pager lay itself out.
    void swipe(int direction)
    {
        // The middle slot rests at 320, so 640 is the right slot and 0 the left. During the flush
        // the pager turns its slots and returns to 320.
        pager->setContentOffset(QPointF(direction > 0 ? 2 * kWidth : 0, 0));
        pf::LayoutScheduler::flush();
    }

    pf::Window window;
    Pages pages;
    SWInfiniteScrollView *pager;
};

TEST_F(SWInfiniteScrollViewTest, SwipingEitherWayWrapsAroundWithThreeRecycledViews)
{
    struct Step {
        int direction;
        QList<int> shownPages; // left, middle, right afterwards
    };
    struct Case {
        int count;
        QList<Step> steps;
    };
    // Starting at page 0, a step to the right puts 1 in the middle. With two pages both neighbours
    // are the same page, so 0, 1, 0 needs two page views showing page 0.
    const Case cases[] = {
        {5, {{1, {0, 1, 2}}, {1, {1, 2, 3}}, {1, {2, 3, 4}}, {1, {3, 4, 0}}, {1, {4, 0, 1}}, {-1, {3, 4, 0}}}},
        {5, {{-1, {3, 4, 0}}, {-1, {2, 3, 4}}, {1, {3, 4, 0}}}},
        {2, {{1, {0, 1, 0}}, {1, {1, 0, 1}}, {-1, {0, 1, 0}}}},
    };
    for (const Case &c : cases) {
        pages.count = c.count;
        pages.shown.clear();
        pager->reloadData();
        // A reload keeps the current page, so each case has to go back to page 0 itself.
        pager->scrollPageIndexToVisible(0, false);
        const QList<SWInfiniteScrollPageView *> made = pager->pageViews();
        ASSERT_EQ(made.size(), 3);
        EXPECT_TRUE(pager->isScrollEnabled());
        for (const Step &step : c.steps) {
            swipe(step.direction);
            EXPECT_EQ(slotPages(), step.shownPages) << c.count << " pages";
            EXPECT_EQ(pager->currentPageIndex(), step.shownPages.at(1));
            EXPECT_EQ(pager->contentOffset(), QPointF(kWidth, 0));
        }
        // The same three page views in the same order, so swiping made no new ones.
        EXPECT_EQ(pager->pageViews(), made);
    }
}

TEST_F(SWInfiniteScrollViewTest, AReloadKeepsThePageWhileItExistsElseShowsTheLast)
{
    pager->reloadData();
    swipe(1);
    swipe(1);
    swipe(1);
    ASSERT_EQ(pager->currentPageIndex(), 3);
    pager->reloadData();
    EXPECT_EQ(pager->currentPageIndex(), 3);

    // Page 3 is gone, so the last page, 1, takes the middle and page 0 stands on both sides.
    pages.count = 2;
    pager->reloadData();
    EXPECT_EQ(slotPages(), (QList<int>{0, 1, 0}));

    // A single page fills all three slots, and scrolling is turned off as there is nowhere to go.
    pages.count = 1;
    pager->reloadData();
    EXPECT_EQ(slotPages(), (QList<int>{0, 0, 0}));
    EXPECT_FALSE(pager->isScrollEnabled());

    pages.count = 0;
    pager->reloadData();
    EXPECT_TRUE(pager->pageViews().isEmpty());
    for (int position = 0; position < 3; ++position)
        EXPECT_EQ(slot(position)->pageView(), nullptr);
    EXPECT_FALSE(pager->isScrollEnabled());

    // Pages again after none: new page views, from the first page.
    pages.count = 3;
    // Forgets the former page views, so the numbers read below can come only from the new ones.
    pages.shown.clear();
    pager->reloadData();
    EXPECT_EQ(pager->pageViews().size(), 3);
    EXPECT_EQ(slotPages(), (QList<int>{2, 0, 1}));
}

TEST_F(SWInfiniteScrollViewTest, APagerWithoutAWidthLoadsOnceItHasOne)
{
    // The first pager stays in the window, so it is detached before the member points to the new
    // one. The destructor then detaches only the second.
    pager->setDataSource(nullptr);
    pager->setDelegate(nullptr);
    pager = new SWInfiniteScrollView(QRectF(0, 0, 0, 200), pager->superview());
    pager->setDataSource(&pages);
    pager->setDelegate(&pages);
    pager->show();
    pf::LayoutScheduler::flush();
    // Without a width there is nothing to lay pages out in, so no page is current until the frame
    // is set.
    EXPECT_EQ(pager->currentPageIndex(), SWInfiniteScrollView::NoPage);
    pager->setFrame(QRectF(0, 0, kWidth, 200));
    pf::LayoutScheduler::flush();
    EXPECT_EQ(pager->contentSize(), QSizeF(3 * kWidth, 200));
    EXPECT_EQ(slotPages(), (QList<int>{4, 0, 1}));
}

TEST_F(SWInfiniteScrollViewTest, ADragPastASlotGoesOnFromTheNewPage)
{
    pager->reloadData();
    uitest::Finger finger(window);
    // Starts near the right edge. The drag of 345 is 25 more than a page, enough to reach the
    // right slot.
    finger.down(QPointF(310, 100));
    // Past the right slot (320 points on): the pager turns under the finger...
    finger.dragBy(QPointF(-345, 0), 15, 30);
    pf::LayoutScheduler::flush();
    ASSERT_EQ(pager->currentPageIndex(), 1);
    // ...and the drag goes on from there rather than from where it began.
    finger.dragBy(QPointF(-80, 0), 4, 30);
    pf::LayoutScheduler::flush();
    EXPECT_EQ(pager->currentPageIndex(), 1);
    // Counted from the start the finger has gone 425, beyond the next slot. The offset must lie
    // between the middle and right slots, which shows the drag is measured from the new page.
    EXPECT_GT(pager->contentOffset().x(), kWidth);
    EXPECT_LT(pager->contentOffset().x(), 2 * kWidth);
    finger.up(30);
}

} // namespace
