#include "ViewControllers/Payment/OrderListTestSupport.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ImageView.h"
#include "ViewControllers/Payment/OrderManagementSegmentedItem.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchViewControllerDelegate.h"
#include "ViewControllers/Payment/ReceivedGroupOrderIndicatorTableViewCell.h"
#include "ViewControllers/Payment/ReceivedOrderManagementViewController.h"

namespace {

using ReceivedList = ReceivedOrderManagementViewController;

class ReceivedOrderManagementViewControllerTest : public ordertest::OrderListTest
{
protected:
    // Signs in before opening, so that the first list request already belongs to the seller, and
    // returns once that list has loaded.
    ReceivedList *openSignedIn()
    {
        signIn(QStringLiteral("aming"));
        auto *list = open<ReceivedList>();
        EXPECT_TRUE(loaded(list));
        return list;
    }
};

TEST_F(ReceivedOrderManagementViewControllerTest, OpensOnUnhandledOrdersWithTheGroupPurchaseAsOneRow)
{
    standIn({"ReceivedGroupOrderBatchViewController", "ReceivedOrderDetailViewController"});
    ReceivedList *list = openSignedIn();
    EXPECT_EQ(list->title(), QStringLiteral("订单管理"));
    QStringList titles, statuses;
    // Titles and statuses are collected in parallel, so equal positions belong together: the first
    // tab is 未处理 with "101", the fifth 退款处理 with "105".
    for (const auto &item : list->segmentedItems()) {
        titles.append(item->title);
        statuses.append(item->status);
    }
    EXPECT_EQ(titles, (QStringList{"未处理", "已确认", "已完成", "已关闭", "退款处理"}));
    EXPECT_EQ(statuses, (QStringList{"101", "102", "103", "104", "105"}));
    EXPECT_EQ(listRequests().first().param("type"), "0");
    EXPECT_EQ(listRequests().first().param("status"), "101");
    EXPECT_FALSE(list->segmentedItems().first()->badge.isEmpty());
    EXPECT_EQ(titlesWithClearBadges(list), (QStringList{"未处理", "退款处理"})) << "the last tab's badge too";

    const int group = sectionOf(list, "8950");
    // A negative section means the order is not in the list; the check keeps it from being used as
    // an index.
    ASSERT_GE(group, 0);
    ASSERT_EQ(list->sections().at(group)->rows.size(), 1);
    EXPECT_EQ(list->sections().at(group)->rows.first()->cellClass(), ReceivedGroupOrderIndicatorTableViewCell::ClassName);
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(group, 0));
    uitest::settle();
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->className, "ReceivedGroupOrderBatchViewController");
    EXPECT_EQ(top()->order->orderId, "8950");
    EXPECT_EQ(top()->groupSegmentedTitle, "未处理");
    // The batch screen gets the status as a number, while the list request carries the same value
    // as text.
    EXPECT_EQ(top()->groupSegmentedStatus, 101);
    // The batch processed some of its orders: the list reloads its first page behind it.
    auto *batchDelegate = dynamic_cast<ReceivedGroupOrderBatchViewControllerDelegate *>(top()->delegate);
    ASSERT_NE(batchDelegate, nullptr);
    const qsizetype pagesBeforeBatch = listRequests().size();
    batchDelegate->receivedGroupOrderBatchViewControllerDidProcessSomeOrders(top());
    ASSERT_TRUE(waitUntil([&] { return listRequests().size() == pagesBeforeBatch + 1 && loaded(list); }));
    EXPECT_EQ(listRequests().last().param("status"), "101");
    EXPECT_EQ(top()->className, "ReceivedGroupOrderBatchViewController") << "the seller stays on the batch";
    // The batch report reloads the list without popping anything, so the test goes back itself
    // before it opens the next order.
    stack->popToViewController(list, false);

    // The goods' worth, whatever the buyer paid; the buyer can be called from the buyer line.
    const int sold = sectionOf(list, "8940");
    ASSERT_GE(sold, 0);
    EXPECT_EQ(list->sections().at(sold)->rows.at(3)->text, QStringLiteral("3件商品  共计：65.00元"));
    auto *footer = footerOf(list, "8944");
    ASSERT_NE(footer, nullptr);
    EXPECT_FALSE(footer->groupBuyIndicator()->isHidden()) << "a group product's order is marked";
    EXPECT_TRUE(footerOf(list, "8940")->groupBuyIndicator()->isHidden());
    EXPECT_EQ(titlesOf(footerOf(list, "8940")), (QStringList{"关闭订单", "确认订单"}));

    // An order's page reports a change: the list reloads and is back on top.
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(sold, 0));
    uitest::settle();
    ASSERT_EQ(top()->className, "ReceivedOrderDetailViewController");
    EXPECT_EQ(top()->request.argument, "8940");
    const qsizetype pages = listRequests().size();
    pf::NotificationCenter::defaultCenter().post("ReceivedOrderDetailViewControllerOrderDidProcessNotification");
    ASSERT_TRUE(waitUntil([&] { return stack->topViewController() == list && listRequests().size() == pages + 1; }));
}

// Goes through the actions on a single open list, changing tabs between them. Requests are not
// cleared here, so each case measures the increase on its own path.
TEST_F(ReceivedOrderManagementViewControllerTest, EachSellerActionAsksWhatItMustAndSendsItsRequest)
{
    struct Case {
        // Index into the tabs in the order checked by the first test: 0 is 未处理, 1 is 已确认, 4 is
        // 退款处理.
        int tab;
        QString orderId;
        QString button;
        QString question; // empty: sent at once
        QString path;
    };
    const QList<Case> cases = {
        {0, "8940", "确认订单", "", "/api/order/confirm"},
        {1, "8941", "退款给用户", "是否确认退款给买家？", "/api/order/cancel"},
        {4, "8942", "拒绝退款", "确认拒绝退款给买家？", "/api/refund/deny"},
        {4, "9003", "退款", "是否确认退款给买家？", "/api/refund/confirm"},
    };
    ReceivedList *list = openSignedIn();
    for (const Case &c : cases) {
        // Selecting is skipped when the tab is already current, as for the fourth case, which
        // stays on tab 4 after the third.
        if (list->segmentedView()->selectedIndexPath().row() != c.tab) {
            list->segmentedView()->selectItemAtIndexPath(pf::IndexPath(0, c.tab));
            // The list is told of the new tab by a direct call, and the wait that follows lets the
            // tab's orders arrive before a footer is looked up.
            list->segmentedViewDidSelectItemAtIndexPath(list->segmentedView(), pf::IndexPath(0, c.tab));
            ASSERT_TRUE(waitUntil([&] { return !list->isRefreshing(); }));
        }
        const qsizetype sent = server.requests().to(c.path).size();
        PaymentButton *button = buttonTitled(footerOf(list, c.orderId), c.button);
        ASSERT_NE(button, nullptr) << c.button.toStdString();
        button->sendActionsForControlEvents(pf::Control::TouchUpInside);
        if (!c.question.isEmpty()) {
            pf::AlertView *alert = shownAlert();
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->message(), c.question);
            // The first button other than cancel is the one that agrees to the question.
            alert->dismissWithClickedButtonIndex(alert->firstOtherButtonIndex(), false);
        } else {
            EXPECT_EQ(shownAlert(), nullptr);
        }
        ASSERT_TRUE(waitUntil([&] { return server.requests().to(c.path).size() == sent + 1; })) << c.path.toStdString();
        EXPECT_EQ(server.requests().to(c.path).last().param("orderId"), c.orderId);
        EXPECT_FALSE(server.requests().to(c.path).last().hasParam("reason"));
        // The next case may start only when the processing toast has gone and the list has loaded
        // again, since it searches the footers anew.
        ASSERT_TRUE(waitUntil([&] { return toastText() != OrderManagementBaseViewController::ProcessingText; }));
        ASSERT_TRUE(loaded(list));
    }
    EXPECT_TRUE(server.requests().to("/api/order/confirm").last().hasParam("sec"));
}

TEST_F(ReceivedOrderManagementViewControllerTest, ClosingOpensTheFormAndItsSubmissionBringsTheSellerBack)
{
    standIn({"OrderClosedDetailViewController", "ReceivedOrderReviewManagementViewController"});
    ReceivedList *list = openSignedIn();
    buttonTitled(footerOf(list, "8940"), "关闭订单")->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->className, "OrderClosedDetailViewController");
    // The form is made from the order's id alone, not from the order object.
    EXPECT_EQ(top()->request.initializer, ScreenRequest::Initializer::WithOrderId);
    EXPECT_EQ(top()->request.argument, "8940");
    const qsizetype pages = listRequests().size();
    pf::NotificationCenter::defaultCenter().post("OrderClosedDetailViewControllerDidSubmitNotification");
    ASSERT_TRUE(waitUntil([&] { return stack->topViewController() == list && listRequests().size() == pages + 1; }));
    // The first post has already brought the list back, so a repeat must cause no further reload.
    pf::NotificationCenter::defaultCenter().post("OrderClosedDetailViewControllerDidSubmitNotification");
    uitest::settle();
    EXPECT_EQ(listRequests().size(), pages + 1) << "heard once";
}

} // namespace
