// The seller's product list drawn offscreen at 320 × 568 (build/tests/screenshots/): each sort with
// a row expanded, batch mode with a choice, and a failed refresh over the rows kept.
#include "ViewControllers/ProductManagement/ProductManagementTestSupport.h"

#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Seller/ProductManagement/CustomizedSegementView.h"
#include "ViewControllers/Seller/ProductManagement/ProductActionLabel.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementBatchActionBar.h"
#include "ViewControllers/Seller/ProductManagement/SimpleSegementItemView.h"
#include "sample/Fault.h"

namespace {

using namespace productmanagementtest;
using List = ProductManagementViewController;

// Fixture for the shots. It adds one wait to the shared ones, because pictures arrive separately
// from the list reply and a settled list may still show empty image views.
class ProductManagementScreenshotTest : public ProductManagementTest
{
protected:
    // Every visible row's picture has arrived, so the shot shows them.
    bool picturesShown(List *list)
    {
        // The visible rows are read anew on each poll, so rows that come into view while waiting
        // are counted too.
        return waitUntil([list] {
            for (const pf::IndexPath &path : list->tableView()->indexPathsForVisibleRows()) {
                auto *cell = qobject_cast<ProductManagementTableViewCell *>(list->tableView()->cellForRowAtIndexPath(path));
                // A row without a cell, a product or an image id has no picture to wait for;
                // counting it would hold the wait until it timed out.
                if (cell && cell->product() && !cell->product()->imageIds.isEmpty() && cell->productImage()->image().isNull())
                    return false;
            }
            return true;
        });
    }
};

TEST_F(ProductManagementScreenshotTest, EachSortWithARowExpanded)
{
    List *list = openList();
    struct Shot {
        unsigned segment;
        int taps;
        const char *name;
        const char *order;
        const char *asc;
    };
    // The sort carries over from shot to shot. The list opens by time ascending, so the first
    // needs no tap; sales takes one tap to select and a second to reverse, giving asc 0; stock
    // takes one and starts ascending.
    for (const Shot &shot : {Shot{1, 0, "product_management_by_time", "1", "1"},
                             Shot{2, 2, "product_management_by_sales_descending", "2", "0"},
                             Shot{3, 1, "product_management_by_stock", "3", "1"}}) {
        for (int i = 0; i < shot.taps; ++i) {
            list->segmentedView()->tap(shot.segment);
            ASSERT_TRUE(settled(list));
        }
        EXPECT_EQ(listRequests().last().param(QStringLiteral("order")), QString::fromLatin1(shot.order));
        EXPECT_EQ(listRequests().last().param(QStringLiteral("asc")), QString::fromLatin1(shot.asc));
        tapRow(list, 2);
        // cellAt scrolls row 0 to the top, which undoes any scrolling from the tap; the offset is
        // then set to zero so each shot starts at the same place.
        ProductManagementTableViewCell *cell = cellAt(list, 0);
        list->tableView()->setContentOffset(QPointF(0, 0));
        uitest::settle();
        ASSERT_TRUE(cell);
        ASSERT_TRUE(picturesShown(list));
        const QRectF expanded = list->tableView()->rectForRowAtIndexPath(pf::IndexPath(0, 2));
        EXPECT_DOUBLE_EQ(expanded.height(), ProductManagementTableViewCell::kExpandedHeight);
        auto *sort = qobject_cast<SimpleSegementItemView *>(list->segmentedView()->itemViewAtIndex(shot.segment));
        EXPECT_FALSE(sort->icon()->isHidden());
        // The arrow shown on the segment must agree with the direction that was sent, where asc 0
        // means descending.
        EXPECT_EQ(sort->descendSort(), QLatin1String(shot.asc) == QLatin1String("0"));
        EXPECT_EQ(list->tableView()->frame().top(), list->segmentedView()->frame().bottom());
        shoot(QString::fromLatin1(shot.name));
        // The second tap collapses the row, so the next sort does not begin with a row still
        // expanded.
        tapRow(list, 2);
    }
}

TEST_F(ProductManagementScreenshotTest, BatchModeWithAChoiceAndAFailedRefresh)
{
    List *list = openList();
    list->segmentedView()->tap(0);
    for (int row : {0, 2, 3})
        tapRow(list, row);
    ASSERT_TRUE(picturesShown(list));
    EXPECT_FALSE(list->actionBar()->isHidden());
    // The bar lies along the bottom edge: 568 less its height of 49 puts its top at 519.
    EXPECT_EQ(list->actionBar()->frame(), QRectF(0, 568 - 49, 320, 49));
    EXPECT_TRUE(list->actionBar()->action(0)->isEnabled());
    EXPECT_TRUE(cellAt(list, 0)->selectionMark()->isHighlighted());
    list->tableView()->setContentOffset(QPointF(0, 0));
    uitest::settle();
    shoot(QStringLiteral("product_management_batch"));

    // Batch mode is switched off again, so the second shot shows the plain list under the failure
    // toast.
    list->segmentedView()->tap(0);
    // Limited to one reply, so the refresh below uses the fault up and later requests are answered
    // normally.
    server.faults().inject(QStringLiteral("/api/product/list"), sample::Fault::of(sample::Fault::Kind::ServerError).limitedTo(1));
    list->pullTableViewToRefresh();
    EXPECT_TRUE(toastShows(List::FailedText));
    ASSERT_TRUE(settled(list));
    EXPECT_EQ(list->list().products().size(), 20);
    shoot(QStringLiteral("product_management_failed_refresh"));
}

} // namespace
