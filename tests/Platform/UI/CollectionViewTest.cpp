#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/CollectionViewColumnLayout.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegate.h"
#include "Platform/UI/CollectionViewFlowLayout.h"
#include "Platform/UI/CollectionViewFlowLayoutDelegate.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

using namespace pf;

namespace {

class Items : public CollectionViewDataSource,
              public CollectionViewDelegate,
              public CollectionViewColumnLayoutDelegate,
              public CollectionViewFlowLayoutDelegate
{
public:
    QList<int> counts {1000};
    int created = 0;
    QList<IndexPath> selected;

    int numberOfSectionsInCollectionView(CollectionView *) override { return int(counts.size()); }
    int collectionViewNumberOfItemsInSection(CollectionView *, int section) override { return counts.value(section); }
    CollectionViewCell *collectionViewCellForItemAtIndexPath(CollectionView *view, const IndexPath &) override
    {
        CollectionViewCell *cell = view->dequeueReusableCell("item");
        if (!cell) {
            ++created;
            cell = new CollectionViewCell("item");
        }
        return cell;
    }
    void collectionViewDidSelectItemAtIndexPath(CollectionView *, const IndexPath &path) override
    {
        selected << path;
    }
    qreal collectionViewLayoutHeightForItemAtIndexPath(CollectionView *, CollectionViewColumnLayout *,
                                                       const IndexPath &path, qreal) override
    {
        static const qreal heights[] = {100, 40, 60, 30, 80};
        return heights[path.item() % 5];
    }
    QSizeF collectionViewLayoutSizeForItemAtIndexPath(CollectionView *, CollectionViewFlowLayout *,
                                                      const IndexPath &path) override
    {
        return path.item() == 1 ? QSizeF(90, 60) : QSizeF(90, 40);
    }
};

class CollectionViewTest : public ::testing::Test
{
protected:
    CollectionViewTest()
    {
        auto *controller = new ViewController;
        window.setRootViewController(controller);
        root = controller->view();
    }

    CollectionView *make(std::unique_ptr<CollectionViewLayout> layout)
    {
        auto *view = new CollectionView(QRectF(0, 20, 320, 548), std::move(layout), root);
        view->setDataSource(&items);
        view->setDelegate(&items);
        uitest::show(window);
        return view;
    }

    Items items;
    Window window;
    View *root;
};

} // namespace

TEST_F(CollectionViewTest, FlowLayoutSpreadsFullLinesAndKeepsTheLastOneLeading)
{
    auto layout = std::make_unique<CollectionViewFlowLayout>();
    layout->setSectionInset(QMarginsF(10, 5, 10, 5));
    layout->setDelegate(&items);
    items.counts = {5};
    CollectionView *view = make(std::move(layout));
    // 300 points wide: three 90-point items per line, spread 15 apart.
    EXPECT_EQ(view->frameForItemAtIndexPath(IndexPath(0, 0)), QRectF(10, 5 + 10, 90, 40)); // centred on 60
    EXPECT_EQ(view->frameForItemAtIndexPath(IndexPath(0, 1)), QRectF(115, 5, 90, 60));
    EXPECT_EQ(view->frameForItemAtIndexPath(IndexPath(0, 2)), QRectF(220, 15, 90, 40));
    EXPECT_EQ(view->frameForItemAtIndexPath(IndexPath(0, 3)), QRectF(10, 75, 90, 40));
    EXPECT_EQ(view->frameForItemAtIndexPath(IndexPath(0, 4)), QRectF(110, 75, 90, 40));
    EXPECT_EQ(view->contentSize(), QSizeF(320, 120));
}

TEST_F(CollectionViewTest, HorizontalFlowFillsColumnsAndScrollsSideways)
{
    auto layout = std::make_unique<CollectionViewFlowLayout>();
    layout->setScrollDirection(CollectionViewFlowLayout::ScrollDirection::Horizontal);
    layout->setItemSize(QSizeF(100, 200));
    layout->setMinimumLineSpacing(0);
    items.counts = {10};
    CollectionView *view = make(std::move(layout));
    // Two items per column of 548 points; five columns.
    EXPECT_EQ(view->frameForItemAtIndexPath(IndexPath(0, 1)).topLeft(), QPointF(0, 348));
    EXPECT_EQ(view->frameForItemAtIndexPath(IndexPath(0, 2)).topLeft(), QPointF(100, 0));
    EXPECT_EQ(view->contentSize(), QSizeF(500, 548));
    view->setContentOffset(QPointF(180, 0));
    EXPECT_EQ(view->indexPathsForVisibleItems().first(), IndexPath(0, 2));
}

TEST_F(CollectionViewTest, ColumnLayoutPutsEachItemUnderTheShortestColumn)
{
    auto layout = std::make_unique<CollectionViewColumnLayout>();
    layout->setSectionInset(QMarginsF(10, 10, 10, 10));
    layout->setDelegate(&items);
    items.counts = {5, 1};
    CollectionView *view = make(std::move(layout));
    // Columns of 145 points; heights 100, 40, 60, 30, 80.
    EXPECT_EQ(view->frameForItemAtIndexPath(IndexPath(0, 0)), QRectF(10, 10, 145, 100));
    EXPECT_EQ(view->frameForItemAtIndexPath(IndexPath(0, 1)), QRectF(165, 10, 145, 40));
    EXPECT_EQ(view->frameForItemAtIndexPath(IndexPath(0, 2)), QRectF(165, 60, 145, 60));
    EXPECT_EQ(view->frameForItemAtIndexPath(IndexPath(0, 3)), QRectF(10, 120, 145, 30));
    EXPECT_EQ(view->frameForItemAtIndexPath(IndexPath(0, 4)), QRectF(165, 130, 145, 80));
    // The next section starts below the longest column (210) and the insets.
    EXPECT_EQ(view->frameForItemAtIndexPath(IndexPath(1, 0)).top(), 210 + 10 + 10);
}

TEST_F(CollectionViewTest, OnlyVisibleItemsHaveCells)
{
    auto layout = std::make_unique<CollectionViewColumnLayout>();
    layout->setDelegate(&items);
    CollectionView *view = make(std::move(layout));
    const int initial = int(view->visibleCells().size());
    EXPECT_GT(initial, 10);
    for (qreal y = 0; y < view->maximumContentOffset().y(); y += 50)
        view->setContentOffset(QPointF(0, y));
    for (const IndexPath &path : view->indexPathsForVisibleItems())
        EXPECT_TRUE(view->frameForItemAtIndexPath(path).intersects(view->bounds()));
    EXPECT_LE(items.created, initial + 6);
}

TEST_F(CollectionViewTest, TapSelectsAnItem)
{
    auto layout = std::make_unique<CollectionViewFlowLayout>();
    layout->setItemSize(QSizeF(100, 100));
    items.counts = {6};
    CollectionView *view = make(std::move(layout));
    uitest::Finger finger(window);
    const QRectF item = view->frameForItemAtIndexPath(IndexPath(0, 4));
    finger.tap(item.center() + QPointF(0, 20));
    EXPECT_EQ(items.selected, QList<IndexPath>{IndexPath(0, 4)});
    EXPECT_TRUE(view->cellForItemAtIndexPath(IndexPath(0, 4))->isSelected());
    EXPECT_EQ(view->indexPathForItemAtPoint(item.center()), IndexPath(0, 4));
}

// Data often arrives while a finger rests on an item: the item keeps its cell through the
// reload, so the lift still selects it.
TEST_F(CollectionViewTest, AReloadUnderARestingFingerKeepsTheTap)
{
    auto layout = std::make_unique<CollectionViewFlowLayout>();
    layout->setItemSize(QSizeF(100, 100));
    items.counts = {6};
    CollectionView *view = make(std::move(layout));
    uitest::Finger finger(window);
    const QRectF item = view->frameForItemAtIndexPath(IndexPath(0, 4));
    finger.down(item.center() + QPointF(0, 20));
    view->reloadData();
    finger.up();
    EXPECT_EQ(items.selected, QList<IndexPath>{IndexPath(0, 4)});
}
