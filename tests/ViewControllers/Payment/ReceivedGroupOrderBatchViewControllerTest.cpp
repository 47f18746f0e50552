/*
 * Tests the page on which a seller handles the sub-orders of one group order together. The page is
 * opened by name, as a list would open it, and loads group order 9050 in two steps: ten
 * sub-orders, then two more. The total and the confirm button appear with the last page, so the
 * confirmation test loads everything first. Processing is reported to a delegate that counts,
 * which shows that it happened once.
 */
#include "ViewControllers/Payment/OrderActionsTestSupport.h"

#include "Core/Model/Context/ScreenRequest.h"
#include "Core/Model/JurvanOrder.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchConfirmTableViewCell.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchViewController.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchViewControllerDelegate.h"
#include "ViewControllers/Payment/ReceivedOrderDetailViewController.h"
#include "ViewControllers/Shared/FormCells/PaymentButton.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"
#include "sample/ReplyHold.h"

namespace {

using Batch = ReceivedGroupOrderBatchViewController;
using sample::Fault;

// The seller order list's side: it counts the reports.
class BatchReports : public QObject, public ReceivedGroupOrderBatchViewControllerDelegate
{
public:
    void receivedGroupOrderBatchViewControllerDidProcessSomeOrders(pf::ViewController *) override { ++reports; }
    int reports = 0;
};

// Supplies the steps the tests share. The expected number of sub-orders is passed to the waiting
// helper, so it fits the 9050 sample data.
class ReceivedGroupOrderBatchViewControllerTest : public orderacts::OrderActionsTest
{
protected:
    // Made by name with the group order's id, as the seller list opens it, on its "全部" tab.
    Batch *openById(const QString &orderId)
    {
        ScreenRequest request;
        request.className = QStringLiteral("ReceivedGroupOrderBatchViewController");
        request.initializer = ScreenRequest::Initializer::WithOrderId;
        request.argument = orderId;
        auto screen = ScreenByName::make(request);
        // The tab's title and status are set before the page is pushed, so they are in place for
        // its first request.
        EXPECT_TRUE(ScreenByName::set(screen.get(), "groupSegmentedTitle", QStringLiteral("全部")));
        EXPECT_TRUE(ScreenByName::set(screen.get(), "groupSegmentedStatus", 0));
        // The variant stores exactly the type it is given, so the counter is passed as a plain
        // QObject pointer and not as its own class.
        EXPECT_TRUE(ScreenByName::set(screen.get(), "delegate", QVariant::fromValue(static_cast<QObject *>(&reports))));
        return push(qobject_cast<Batch *>(screen.release()));
    }
    // Waits for an exact number of sub-orders with neither a refresh nor a further page running.
    // The count alone can already be right while old rows are still on show.
    bool pageLoaded(Batch *page, qsizetype subOrders)
    {
        const bool loaded = waitUntil([page, subOrders] {
            uitest::settle();
            return page->subOrders().size() == subOrders && !page->isRefreshing() && !page->isFetchingMore();
        });
        uitest::settle();
        return loaded;
    }
    // Loads the first ten, then triggers the footer by hand for the other two. Callers can rely on
    // the total and confirm sections being there.
    Batch *allLoaded()
    {
        Batch *page = openById(QStringLiteral("9050"));
        EXPECT_TRUE(pageLoaded(page, 10));
        page->refreshFooterDidTriggerRefresh(page->tableFooterView());
        EXPECT_TRUE(pageLoaded(page, 12));
        return page;
    }

    BatchReports reports;
};

TEST_F(ReceivedGroupOrderBatchViewControllerTest, TheTotalAndTheConfirmationComeWithTheLastPage)
{
    signIn(QStringLiteral("aming"));
    Batch *page = openById(QStringLiteral("9050"));
    ASSERT_TRUE(pageLoaded(page, 10));
    EXPECT_EQ(page->title(), QStringLiteral("拼团订单"));
    EXPECT_EQ(requestsTo("/api/order/order").first().param(QStringLiteral("orderId")), QStringLiteral("9050"));
    const sample::RecordedRequest first = requestsTo("/api/order/groupOrders").first();
    EXPECT_EQ(first.param(QStringLiteral("orderId")), QStringLiteral("9050"));
    EXPECT_EQ(first.param(QStringLiteral("status")), QStringLiteral("0"));
    // No page size is sent, unlike the buyer's list; a missing parameter reads as null.
    EXPECT_TRUE(first.param(QStringLiteral("size")).isNull());
    // One summary plus ten sub-orders make 11 sections.
    EXPECT_EQ(page->dataSource().numberOfSections(), 11) << "summary and sub-orders; no total while paging";
    EXPECT_EQ(page->dataSource().dataSource().first()->rows.first()->detailText, QStringLiteral("全部"));
    EXPECT_FALSE(page->isNoMore());

    page->refreshFooterDidTriggerRefresh(page->tableFooterView());
    ASSERT_TRUE(pageLoaded(page, 12));
    EXPECT_EQ(requestsTo("/api/order/groupOrders").last().param(QStringLiteral("offset")), QStringLiteral("10"));
    EXPECT_TRUE(page->isNoMore());
    const QList<QStringList> rows = rowTexts(page->dataSource());
    // 1 + 12 + 1 + 1 = 15, which puts the total at section 13 and the confirm button at 14.
    ASSERT_EQ(rows.size(), 15) << "summary, 12 sub-orders, total, confirm";
    // The total covers the whole group: 24 items at 9.90 come to 237.60.
    EXPECT_EQ(rows.at(13), QStringList{QStringLiteral("￥9.90x24件商品 共计: 237.60元")});

    // A failed refresh keeps the rows.
    server.faults().inject(QStringLiteral("/api/order/groupOrders"), Fault::of(Fault::Kind::ServerError));
    page->pullTableViewToRefresh();
    EXPECT_TRUE(toastShows(Batch::FetchFailedText));
    EXPECT_EQ(page->subOrders().size(), 12);
}

TEST_F(ReceivedGroupOrderBatchViewControllerTest, ConfirmingTheGroupRunsOnceTellsTheListAndLeaves)
{
    signIn(QStringLiteral("aming"));
    Batch *page = allLoaded();
    // Section 14 is the confirm section once all 12 sub-orders are loaded. It must be scrolled
    // into view, because only visible cells are searched below.
    page->tableView()->scrollToRowAtIndexPath(pf::IndexPath(14, 0), pf::TableView::ScrollPosition::Bottom, false);
    uitest::settle();
    // value(0) yields a null pointer for an empty list, so a missing cell fails the next check
    // instead of crashing.
    auto *confirm = visibleCells<ReceivedGroupOrderBatchConfirmTableViewCell>(page->tableView()).value(0);
    ASSERT_NE(confirm, nullptr);
    {
        // The reply is held for the length of this block, which keeps the confirmation running
        // during the second tap. Leaving the block lets it through, and the report can follow.
        sample::ReplyHold confirming(server, QStringLiteral("/api/order/confirm"));
        tap(confirm->button());
        ASSERT_TRUE(waitUntil([this] { return requestsTo("/api/order/confirm").size() == 1; }));
        EXPECT_FALSE(confirm->button()->isEnabled());
        tap(confirm->button());
    }
    ASSERT_TRUE(waitUntil([this] { return reports.reports == 1; }));
    EXPECT_EQ(requestsTo("/api/order/confirm").size(), 1);
    EXPECT_EQ(requestsTo("/api/order/confirm").first().param(QStringLiteral("orderId")), QStringLiteral("9050"));
    EXPECT_FALSE(requestsTo("/api/order/confirm").first().param(QStringLiteral("sec")).isEmpty());
    ASSERT_TRUE(waitUntil([this, page] { return stack->topViewController() != page; })) << "the batch leaves";
}

// Confirms one sub-order from its detail screen, then checks that the list is told, the batch is
// back on top and its rows are fetched again.
TEST_F(ReceivedGroupOrderBatchViewControllerTest, ASubOrderProcessedInItsDetailBringsTheBatchBackReloaded)
{
    signIn(QStringLiteral("aming"));
    Batch *page = openById(QStringLiteral("9050"));
    ASSERT_TRUE(pageLoaded(page, 10));
    // Section 0 is the summary, so section 2 is the second sub-order, index 1 in subOrders().
    page->tableViewDidSelectRowAtIndexPath(page->tableView(), pf::IndexPath(2, 0));
    uitest::settle();
    auto *detail = qobject_cast<ReceivedOrderDetailViewController *>(stack->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->order()->orderId, page->subOrders().at(1)->orderId);
    // The bottom bar with the action buttons stays hidden at first, so the tap has to wait for it.
    ASSERT_TRUE(waitUntil([detail] {
        uitest::settle();
        return !detail->bottomBar()->isHidden();
    }));
    const qsizetype pagesBefore = requestsTo("/api/order/groupOrders").size();
    // Picks the button by its title. If there is none, nothing is tapped and the wait for the
    // report fails.
    for (PaymentButton *button : detail->bottomBar()->buttonItemView()->buttons())
        if (button->currentTitle() == QStringLiteral("确认订单"))
            tap(button);
    ASSERT_TRUE(waitUntil([this] { return reports.reports == 1; }));
    ASSERT_TRUE(waitUntil([this, page] { return stack->topViewController() == page; })) << "one screen: the batch";
    // This wait must come before pageLoaded: the page still holds its ten old sub-orders, so the
    // count would match before the reload has begun.
    ASSERT_TRUE(waitUntil([this, pagesBefore] { return requestsTo("/api/order/groupOrders").size() == pagesBefore + 1; }));
    ASSERT_TRUE(pageLoaded(page, 10));
    EXPECT_EQ(page->subOrders().at(1)->status, 1) << "the confirmed sub-order, fetched again";
}

} // namespace
