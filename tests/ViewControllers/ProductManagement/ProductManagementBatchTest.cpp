// Batch mode of the seller's product list against the sample portal: choosing rows, the checks
// that send nothing, one request with the ids joined by ",", and the list changed by those ids.
#include "ViewControllers/ProductManagement/ProductManagementTestSupport.h"

#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Seller/ProductManagement/CustomizedSegementView.h"
#include "ViewControllers/Seller/ProductManagement/ProductActionLabel.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementBatchActionBar.h"
#include "sample/Fault.h"

namespace {

using namespace productmanagementtest;
using List = ProductManagementViewController;
using Action = ProductBatchRules::Action;

// Fixture for the batch tests. Its helpers settle the event loop after they act, so the line after
// a call sees the finished state. Rows 0 and 1 are the pinned 75998 and 75999, and row n from 2 on
// is product 75000 + n - 2, so row 6 is 75004.
class ProductManagementBatchTest : public ProductManagementTest
{
protected:
    // Segment 0 toggles batch mode, so the single tap here relies on the list having just been
    // opened with the mode off.
    List *openInBatchMode()
    {
        List *list = openList();
        list->segmentedView()->tap(0);
        uitest::settle();
        EXPECT_TRUE(list->isBatchMode());
        return list;
    }
    static void act(List *list, Action action)
    {
        // The enum's number doubles as the bar's index, so the order of Action must match the
        // order of the bar's actions. The delegate method is called directly, which also reaches
        // the screen while the bar is disabled.
        list->actionBarDidSelectActionAtIndex(list->actionBar(), unsigned(action));
        uitest::settle();
    }
    static QString alertMessage()
    {
        pf::AlertView *alert = shownAlert();
        // An alert that has just a title is read by its title, and no alert at all gives a null
        // string, which fails a comparison with an expected text.
        const QString message = alert ? (alert->message().isEmpty() ? alert->title() : alert->message()) : QString();
        // The text is copied before this dismissal, and clearing the overlay keeps a later
        // shownAlert from finding the same alert again.
        pf::OverlayDialog::dismissAllAsCancelled();
        uitest::settle();
        return message;
    }
};

TEST_F(ProductManagementBatchTest, SwitchesBatchModeAndChoosesRows)
{
    List *list = openList();
    // A row is expanded first, so that the collapse on entering batch mode can be observed.
    tapRow(list, 2);
    ASSERT_FALSE(list->expandedProductId().isEmpty());
    list->segmentedView()->tap(0);
    uitest::settle();
    EXPECT_TRUE(list->expandedProductId().isEmpty()) << "entering batch mode collapses the row";
    EXPECT_FALSE(list->actionBar()->isHidden());
    EXPECT_FALSE(list->actionBar()->isEnabled());
    EXPECT_TRUE(cellAt(list, 0)->showsSelectionMark());

    tapRow(list, 3);
    EXPECT_TRUE(list->actionBar()->isEnabled());
    EXPECT_TRUE(list->segmentedView()->firstIndexHightlighted());
    EXPECT_TRUE(list->expandedProductId().isEmpty()) << "a tap chooses, never expands";
    tapRow(list, 3);
    EXPECT_FALSE(list->actionBar()->isEnabled());
    EXPECT_FALSE(list->segmentedView()->firstIndexHightlighted());

    // The first page holds 20 products, so choosing all of them gives 20 selected paths; the bar
    // follows the selection here just as it does after single taps.
    list->segementViewDidSelectAllItems(list->segmentedView(), true);
    EXPECT_EQ(list->tableView()->indexPathsForSelectedRows().size(), 20);
    EXPECT_TRUE(list->actionBar()->isEnabled());
    list->segementViewDidSelectAllItems(list->segmentedView(), false);
    EXPECT_TRUE(list->tableView()->indexPathsForSelectedRows().isEmpty());
    // The bar is disabled at this point, but act goes past it to the screen, whose own check for
    // an empty choice has to answer.
    act(list, Action::Pin);
    EXPECT_EQ(alertMessage(), ProductBatchRules::NothingSelectedText);

    list->segmentedView()->tap(0);
    uitest::settle();
    EXPECT_FALSE(list->isBatchMode());
    EXPECT_TRUE(list->actionBar()->isHidden());
    // Segment 0 works as a switch and does not become the selected index, so leaving batch mode
    // needs no new sort.
    EXPECT_EQ(list->segmentedView()->selectedIndex(), 1u) << "the sort stays chosen";
}

TEST_F(ProductManagementBatchTest, PinsAndUnpinsByIdAndRefusesWhatIsAlreadyDone)
{
    List *list = openInBatchMode();
    // Both chosen rows are pinned already, so nothing is left to send and the toast replaces the
    // request.
    tapRow(list, 0);
    tapRow(list, 1);
    act(list, Action::Pin);
    EXPECT_TRUE(toastShows(QStringLiteral("商品已置顶")));
    EXPECT_TRUE(requestsTo(QStringLiteral("product/pin")).isEmpty());

    // Rows 6, 0 and 3: only the unpinned 75004 and 75001 are sent, and they head the list.
    tapRow(list, 1);
    // The refused batch kept its selection, so the tap above takes row 1 out again and row 0 stays
    // chosen alongside the two rows added here.
    tapRow(list, 6);
    tapRow(list, 3);
    act(list, Action::Pin);
    EXPECT_TRUE(toastShows(QStringLiteral("商品置顶成功")));
    ASSERT_EQ(requestsTo(QStringLiteral("product/pin")).size(), 1);
    EXPECT_EQ(requestsTo(QStringLiteral("product/pin")).last().param(QStringLiteral("productId")),
              QStringLiteral("75004,75001"));
    // The newly pinned products come first in the order they were tapped, and the older pins move
    // down behind them.
    EXPECT_EQ(ids(list).mid(0, 4), QStringList({"75004", "75001", "75998", "75999"}));
    // Success clears the choice. The next loop depends on it, since tapping a row that is still
    // chosen would deselect it.
    EXPECT_TRUE(list->tableView()->indexPathsForSelectedRows().isEmpty());

    // After the move these rows hold 75004, 75001 and 75998, which leaves 75999 as the one pinned
    // product.
    for (int row : {0, 1, 2})
        tapRow(list, row);
    act(list, Action::Unpin);
    EXPECT_TRUE(toastShows(QStringLiteral("商品已取消置顶")));
    EXPECT_EQ(ids(list).size(), 20);
    // Unpinned products go to the end in the order chosen: 20 rows less 3 makes 17 the index of
    // the first of them.
    EXPECT_EQ(ids(list).mid(17), QStringList({"75004", "75001", "75998"}));

    list->pullTableViewToRefresh();
    ASSERT_TRUE(settled(list));
    EXPECT_EQ(ids(list).mid(0, 2), QStringList({"75999", "75000"})) << "the server kept the pins";
}

TEST_F(ProductManagementBatchTest, ALockedProductStopsASaleBatchAndAFailureKeepsTheList)
{
    List *list = openInBatchMode();
    // 75003 (row 5) is off sale with an activity running.
    tapRow(list, 5);
    // Row 4, 75002, could be sent by itself; the one locked product beside it is enough to refuse
    // the whole batch.
    tapRow(list, 4);
    act(list, Action::PutOnSale);
    EXPECT_EQ(alertMessage(), ProductBatchRules::NotEditableText);
    EXPECT_TRUE(requestsTo(QStringLiteral("product/offline")).isEmpty());

    // The locked one deselected, an editable product off sale goes on sale with a locked one on sale.
    tapRow(list, 5);
    int offSale = -1;
    // The row is searched for among the 20 loaded ones instead of being fixed. If none fits,
    // offSale stays -1 and the assertion after the loop ends the test before it is used as an
    // index.
    for (int row = 0; row < 20 && offSale < 0; ++row) {
        const auto &product = list->list().products().at(row);
        if (!product->online && product->editable)
            offSale = row;
    }
    ASSERT_GE(offSale, 0);
    tapRow(list, offSale);
    tapRow(list, 8);
    // These two checks secure the premise: a locked product that is already on sale needs no
    // change, so it must not block the batch.
    ASSERT_FALSE(list->list().products().at(8)->editable);
    ASSERT_TRUE(list->list().products().at(8)->online);
    act(list, Action::PutOnSale);
    EXPECT_TRUE(toastShows(QStringLiteral("商品已上架")));
    ASSERT_EQ(requestsTo(QStringLiteral("product/offline")).size(), 1);
    // Row 4 is still chosen as well, yet the request names one id, because products already on
    // sale are left out.
    EXPECT_EQ(requestsTo(QStringLiteral("product/offline")).last().param(QStringLiteral("productId")),
              list->list().products().at(offSale)->productId);
    EXPECT_EQ(requestsTo(QStringLiteral("product/offline")).last().param(QStringLiteral("off")), QStringLiteral("0"));
    EXPECT_TRUE(list->list().products().at(offSale)->online);

    // Taken after the sale change, so the comparison below covers the failed deletion alone.
    const QStringList before = ids(list);
    // The fault spoils one reply to the removal, which tests that rows are taken out after a good
    // answer and not when the request is sent.
    server.faults().inject(QStringLiteral("/api/product/remove"),
                           sample::Fault::of(sample::Fault::Kind::MalformedJson).limitedTo(1));
    tapRow(list, 2);
    act(list, Action::Delete);
    tapAlertButton(1);
    EXPECT_TRUE(toastShows(QStringLiteral("删除商品失败，请重试")));
    EXPECT_EQ(ids(list), before);
}

TEST_F(ProductManagementBatchTest, DeletesAfterConfirmingAndPublishesTheChosenIds)
{
    List *list = openInBatchMode();
    // The tap order 3, 2, 7 matters: it comes back as 75001,75000,75005 in the request, not sorted
    // by row.
    tapRow(list, 3);
    tapRow(list, 2);
    tapRow(list, 7);
    act(list, Action::Delete);
    pf::AlertView *question = shownAlert();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->message(), QStringLiteral("是否确认删除选中的3个商品?"));
    tapAlertButton(0);
    EXPECT_TRUE(requestsTo(QStringLiteral("product/remove")).isEmpty()) << "取消 sends nothing";
    EXPECT_EQ(ids(list).size(), 20);

    // Cancelling left the three rows chosen, so the same deletion can be asked for again without
    // new taps.
    act(list, Action::Delete);
    tapAlertButton(1);
    EXPECT_TRUE(toastShows(QStringLiteral("删除商品成功")));
    EXPECT_EQ(requestsTo(QStringLiteral("product/remove")).last().param(QStringLiteral("productId")),
              QStringLiteral("75001,75000,75005"));
    EXPECT_EQ(ids(list).mid(0, 5), QStringList({"75998", "75999", "75002", "75003", "75004"}));
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 17);

    // With three products gone, rows 4, 2 and 3 are now 75004, 75002 and 75003, and the opened
    // screen receives them in that tap order.
    for (int row : {4, 2, 3})
        tapRow(list, row);
    act(list, Action::Publish);
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last()->className, QStringLiteral("ProductClipsViewController"));
    EXPECT_EQ(opened.last()->productIds, QStringLiteral("75004,75002,75003"));
    EXPECT_EQ(opened.last()->leftNaviButtonType(), 1);

    // The list has to be the top screen again before it is refreshed; the reload then compares the
    // local removal with what the server holds.
    list->navigationController()->popToViewController(list, false);
    list->pullTableViewToRefresh();
    ASSERT_TRUE(settled(list));
    EXPECT_FALSE(ids(list).contains(QStringLiteral("75000"))) << "the server removed them";
}

} // namespace
