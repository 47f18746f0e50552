#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Window.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UICommon/Scrolling/PagingGridViewItem.h"

#include "UICommon/UICommonTestSupport.h"


using pf::IndexPath;

namespace {

// Pages of 40 × 40 items, centred where `centers` says (by item index) when it has an entry.
class Pages : public PagingGridViewDataSource, public PagingGridViewDelegate
{
public:
    int pages = 10;
    int itemsPerPage = 2;
    QString identifier;
    QList<QPointF> centers{{25, 50}, {75, 50}};
    bool answersCenters = true;
    int made = 0;
    QList<IndexPath> selected;
    int pageChanges = 0;

    int pagingGridViewNumberOfPages(PagingGridView *) override { return pages; }
    int pagingGridViewNumberOfItems(PagingGridView *, int) override { return itemsPerPage; }
    PagingGridViewItem *pagingGridViewItemAtIndexPath(PagingGridView *grid, const IndexPath &) override
    {
        PagingGridViewItem *item = grid->dequeueReusableItemWithReuseIdentifier(identifier);
        if (!item) {
            item = new PagingGridViewItem(identifier);
            ++made;
        }
        item->setFrame(QRectF(0, 0, 40, 40));
        return item;
    }
    std::optional<QPointF> pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *, const IndexPath &path) override
    {
        return answersCenters ? std::optional<QPointF>(centers.value(path.row())) : std::nullopt;
    }
    void pagingGridViewDidSelectItemAtIndexPath(PagingGridView *, const IndexPath &path) override { selected << path; }
    void pagingGridViewPageChanged(PagingGridView *) override { ++pageChanges; }
};

class PagingGridViewTest : public ::testing::Test
{
protected:
    PagingGridViewTest()
    {
        grid = new PagingGridView(QRectF(0, 100, 100, 100), &window);
        grid->setDataSource(&model);
        grid->setDelegate(&model);
    }

    QList<int> laidOutPages() const
    {
        QList<int> pages;
        for (int page = 0; page < model.pages; ++page) {
            if (grid->itemAtIndexPath(IndexPath(page, 0)))
                pages << page;
        }
        return pages;
    }
    void tap(QPointF inGrid) { finger.tap(inGrid + QPointF(0, 100)); }

    Pages model;
    pf::Window window;
    uitest::Finger finger{window};
    PagingGridView *grid;
};

} // namespace

TEST_F(PagingGridViewTest, KeepsTheCurrentPageAndTwoOnEachSideAndReusesTheRest)
{
    grid->reloadData();
    grid->layoutIfNeeded();
    EXPECT_EQ(grid->pagesScrollView()->contentSize(), QSizeF(1000, 100));
    EXPECT_EQ(laidOutPages(), QList<int>({0, 1, 2}));
    EXPECT_EQ(grid->itemAtIndexPath(IndexPath(1, 1))->center(), QPointF(175, 50)) << "shifted by its page";

    // Pages come in at the grid's next layout, as after scrolling.
    grid->setCurrentPageIndex(5);
    grid->setNeedsLayout();
    grid->layoutIfNeeded();
    EXPECT_EQ(model.pageChanges, 1);
    EXPECT_EQ(laidOutPages(), QList<int>({3, 4, 5, 6, 7}));
    EXPECT_EQ(model.made, 10) << "the six items of pages 0 to 2 came back for the new pages";
    EXPECT_TRUE(grid->reusableViewsWithReuseIdentifier(QString()).isEmpty());

    grid->setCurrentPageIndex(9);
    grid->setNeedsLayout();
    grid->layoutIfNeeded();
    EXPECT_EQ(laidOutPages(), QList<int>({7, 8, 9}));
    EXPECT_EQ(grid->reusableViewsWithReuseIdentifier(PagingGridView::DefaultReuseIdentifier).size(), 4)
        << "a null identifier and the default one share a free set";
    EXPECT_EQ(model.made, 10);
}

TEST_F(PagingGridViewTest, PageCountsAndReloads)
{
    model.pages = 0;
    grid->reloadData();
    grid->layoutIfNeeded();
    EXPECT_EQ(grid->currentPageIndex(), -1);
    EXPECT_EQ(grid->pagesScrollView()->contentSize().width(), 0);
    EXPECT_TRUE(laidOutPages().isEmpty());

    model.pages = 10;
    grid->reloadData();
    grid->setCurrentPageIndex(2);
    model.pages = 5;
    grid->reloadData();
    EXPECT_EQ(grid->currentPageIndex(), 2) << "the page on screen still exists";
    EXPECT_EQ(model.pageChanges, 1);
    model.pages = 2;
    grid->reloadData();
    EXPECT_EQ(grid->currentPageIndex(), 0);
    EXPECT_EQ(grid->pagesScrollView()->contentOffset(), QPointF(0, 0));
    EXPECT_EQ(model.pageChanges, 2) << "sent back to the first page";
}

TEST_F(PagingGridViewTest, ItemsWithoutACentreKeepTheirPlace)
{
    model.answersCenters = false;
    grid->reloadData();
    grid->layoutIfNeeded();
    EXPECT_EQ(grid->itemAtIndexPath(IndexPath(2, 0))->frame(), QRectF(0, 0, 40, 40));
}

TEST_F(PagingGridViewTest, ATapSelectsTheItemsOfTheCurrentPageUnderIt)
{
    model.centers = {{30, 50}, {55, 50}}; // overlapping from x 35 to 50
    uitest::show(window);
    grid->reloadData();
    pf::LayoutScheduler::flush();

    tap(QPointF(42, 50));
    EXPECT_EQ(model.selected, QList<IndexPath>({IndexPath(0, 0), IndexPath(0, 1)}));
    EXPECT_TRUE(grid->itemAtIndexPath(IndexPath(0, 1))->isSelected());

    model.selected.clear();
    tap(QPointF(90, 10));
    EXPECT_TRUE(model.selected.isEmpty()) << "between items";

    // Half of the next page in sight: its items are not the current page's.
    grid->pagesScrollView()->setContentOffset(QPointF(40, 0));
    pf::LayoutScheduler::flush();
    tap(QPointF(75, 50)); // the next page's first item
    EXPECT_TRUE(model.selected.isEmpty());
}
