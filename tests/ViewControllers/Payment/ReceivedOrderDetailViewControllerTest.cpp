/*
 * Drives the seller's order detail page from opening by id to the reload after an action, against
 * a test server that records requests. The tests read the page through its data source and its
 * bottom bar, and press bar buttons found by title. An action goes from button to optional
 * question, then to request, toast, notification and a second fetch of the order. The tests check
 * that order of events, and that a refusal or a cancelled question stops it. Most waits depend on
 * exact request counts, so an extra fetch shows up as a failure.
 */
#include "ViewControllers/Payment/OrderActionsTestSupport.h"

#include "Core/Model/Context/ScreenRequest.h"
#include "Core/Model/JurvanOrder.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Payment/OrderClosedDetailViewController.h"
#include "ViewControllers/Payment/OrderCommonTableViewCell.h"
#include "ViewControllers/Payment/ReceivedOrderDetailViewController.h"
#include "ViewControllers/Shared/FormCells/PaymentButton.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"
#include "sample/ReplyHold.h"

namespace {

using Detail = ReceivedOrderDetailViewController;

// Adds to the shared order-action fixture the helpers for opening the page and reading its bar.
// The helpers that return a value use EXPECT, because gtest's ASSERT macros compile only in
// functions returning void.
class ReceivedOrderDetailViewControllerTest : public orderacts::OrderActionsTest
{
protected:
    // Made by name with the order's id, as a push of type 8 makes it, and shown once fetched.
    Detail *openById(const QString &orderId)
    {
        ScreenRequest request;
        request.className = QStringLiteral("ReceivedOrderDetailViewController");
        request.initializer = ScreenRequest::Initializer::WithOrderId;
        request.argument = orderId;
        // The cast gives null if the name produces another class of screen. release() ends the
        // smart pointer's ownership, and the raw page is then handed to push().
        auto *page = qobject_cast<Detail *>(ScreenByName::make(request).release());
        EXPECT_NE(page, nullptr);
        push(page);
        EXPECT_TRUE(fetched(page, 1));
        return page;
    }
    // The order fetched n times in all, and shown.
    bool fetched(Detail *page, int times)
    {
        // The count is compared with ==, so a surplus fetch makes the wait fail just as a missing
        // one does. The two busy flags are included because a request that has reached the server
        // says nothing yet about its reply being shown.
        const bool arrived = waitUntil([this, page, times] {
            uitest::settle();
            return requestsTo("/api/order/order").size() == times && page->order() && !page->isRefreshing() &&
                   !page->isProcessing();
        });
        uitest::settle(); // the bar and the table are rebuilt on the next turn
        return arrived;
    }
    // A hidden bar counts as having no titles, whatever buttons it may still hold.
    static QStringList barTitles(Detail *page)
    {
        QStringList titles;
        if (page->bottomBar()->isHidden())
            return titles;
        for (PaymentButton *button : page->bottomBar()->buttonItemView()->buttons())
            titles.append(button->currentTitle());
        return titles;
    }
    // Returns the first button with this title, or null if there is none. Unlike barTitles() it
    // does not look at whether the bar is hidden.
    static PaymentButton *barButton(Detail *page, const QString &title)
    {
        for (PaymentButton *button : page->bottomBar()->buttonItemView()->buttons())
            if (button->currentTitle() == title)
                return button;
        return nullptr;
    }
};

TEST_F(ReceivedOrderDetailViewControllerTest, AnOrderOpenedByIdShowsProductsBuyerFactsAndTheSellersActions)
{
    signIn(QStringLiteral("aming"));
    Detail *page = openById(QStringLiteral("9001"));
    EXPECT_EQ(requestsTo("/api/order/order").first().param(QStringLiteral("orderId")), QStringLiteral("9001"));

    // One list of texts per section, in screen order: products with their total, the buyer's form,
    // the order's facts.
    const QList<QStringList> rows = rowTexts(page->dataSource());
    ASSERT_EQ(rows.size(), 3) << "not a group order: no group section";
    EXPECT_EQ(rows.at(0), (QStringList{QStringLiteral("云溪蜜桔（五斤）"), QStringLiteral("去年的冬枣"),
                                       QStringLiteral("4件商品  共计：63.30元")}));
    EXPECT_EQ(rows.at(1), (QStringList{QStringLiteral("用户名"), QStringLiteral("地址"), QStringLiteral("买家留言"),
                                       QStringLiteral("联系电话")}))
        << "the form's own name comes first; empty values and untitled keys make no rows";
    const auto buyer = page->dataSource().dataSource().at(1)->rows;
    EXPECT_EQ(buyer.at(0)->accessoryType, 103);
    EXPECT_EQ(buyer.at(2)->detailText, QStringLiteral("下午五点后送到"));
    EXPECT_EQ(buyer.at(3)->accessoryType, 104);
    EXPECT_EQ(rows.at(2), (QStringList{QStringLiteral("订单号"), QStringLiteral("下单时间"), QStringLiteral("配送方式")}));
    EXPECT_EQ(page->dataSource().dataSource().at(2)->rows.at(2)->detailText, QStringLiteral("商家配送"));
    EXPECT_EQ(barTitles(page), (QStringList{QStringLiteral("关闭订单"), QStringLiteral("确认订单")}));

    // The phone row's button offers to call the buyer.
    page->tableView()->scrollToRowAtIndexPath(pf::IndexPath(1, 3), pf::TableView::ScrollPosition::Middle, false);
    uitest::settle();
    for (pf::TableViewCell *cell : page->tableView()->visibleCells()) {
        auto *row = qobject_cast<OrderCommonTableViewCell *>(cell);
        if (row && row->textLabel()->text() == QStringLiteral("联系电话"))
            row->accessoryButtonTapped();
    }
    uitest::settle();
    const QList<pf::ActionSheet *> sheets = window().findChildren<pf::ActionSheet *>();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets.first()->title(), QStringLiteral("电话：13800002003"));
    // Closes the sheet as if cancelled, so that it does not stay open after the test.
    pf::OverlayDialog::dismissAllAsCancelled();
}

// Runs the same script for four actions, each on its own order. The reply is held back in the
// middle so that the state during a request can be examined before the outcome.
TEST_F(ReceivedOrderDetailViewControllerTest, EachActionAsksWhereMoneyIsInvolvedRunsOncePostsAtOnceAndReloads)
{
    struct Case
    {
        QString orderId;
        QString button;
        QString question; // null: no confirmation
        // The two refund buttons share question and toast but not the path: 9002 goes through the
        // order's cancel request, 9009 through the refund's confirm request.
        const char *path;
        QString toast;
        qint32 status; // of the order fetched again
        QStringList left; // what the seller may do then
    };
    // For example, confirming 9001 asks nothing, brings the order to status 1 and leaves closing
    // as the one remaining button. The other three end in statuses that leave the seller no
    // button.
    const QList<Case> cases{
        {"9001", "确认订单", QString(), "/api/order/confirm", Detail::ConfirmedText, 1, {"关闭订单"}},
        {"9002", "退款给用户", Detail::RefundQuestion, "/api/order/cancel", Detail::RefundedText, -1, {}},
        {"9003", "拒绝退款", Detail::RefuseQuestion, "/api/refund/deny", Detail::RefusedText, 22, {}},
        {"9009", "退款", Detail::RefundQuestion, "/api/refund/confirm", Detail::RefundedText, 21, {}},
    };
    signIn(QStringLiteral("aming"));
    count(Detail::OrderDidProcessNotification);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        // openById() waits for exactly one detail request, so those of the previous case must be
        // gone.
        server.requests().clear();
        // Notifications are counted across all cases, so each case compares with the count at its
        // own start.
        const int before = posts(Detail::OrderDidProcessNotification);
        Detail *page = openById(c.orderId);
        // Must be in place before the tap, otherwise the reply could arrive before the checks on
        // the processing toast and the disabled bar.
        sample::ReplyHold held(server, QString::fromLatin1(c.path));
        tap(barButton(page, c.button));
        if (!c.question.isNull()) {
            ASSERT_TRUE(shownAlert());
            EXPECT_EQ(shownAlert()->message(), c.question);
            ASSERT_TRUE(answerAlert(QStringLiteral("确认")));
        }
        ASSERT_TRUE(waitUntil([&] { return server.requests().to(QString::fromLatin1(c.path)).size() == 1; }));
        EXPECT_TRUE(toastShows(Detail::ProcessingText));
        EXPECT_FALSE(page->bottomBar()->buttonItemView()->isEnabled()) << "no second request while one runs";
        // A second tap while the request runs must raise no question. The request count of 1
        // further down shows that it sent nothing either.
        tap(barButton(page, c.button));
        EXPECT_EQ(shownAlert(), nullptr);
        held.release();

        EXPECT_TRUE(toastShows(c.toast));
        EXPECT_EQ(posts(Detail::OrderDidProcessNotification), before + 1) << "posted with the reply, not the toast's end";
        const sample::RecordedRequest sent = server.requests().to(QString::fromLatin1(c.path)).first();
        EXPECT_EQ(sent.param(QStringLiteral("orderId")), c.orderId);
        EXPECT_TRUE(sent.param(QStringLiteral("reason")).isNull());
        // The page still holds the old order until its reload arrives, so the wait is for the new
        // status itself.
        ASSERT_TRUE(waitUntil([&] {
            uitest::settle();
            return page->order()->status == c.status && !page->isProcessing();
        })) << "the detail fetches the changed order";
        uitest::settle();
        EXPECT_EQ(server.requests().to(QString::fromLatin1(c.path)).size(), 1);
        EXPECT_EQ(barTitles(page), c.left) << "what the new status allows";
        EXPECT_EQ(toastText(), c.toast) << "the reload keeps the outcome on screen";
        // The outcome is meant to outlast the reload, so it is removed by hand before the next
        // case reads the toast.
        JVSDUtilitiesToast::removeToastFromParentView();
    }
}

// The action is sent but turned down. The page must then show the reason, post no notification,
// keep its bar usable and leave the order as first fetched.
TEST_F(ReceivedOrderDetailViewControllerTest, ARefusedOrCancelledActionChangesNothing)
{
    signIn(QStringLiteral("xiaoyu")); // not the seller of 9001
    count(Detail::OrderDidProcessNotification);
    Detail *page = openById(QStringLiteral("9001"));
    tap(barButton(page, QStringLiteral("确认订单")));
    EXPECT_TRUE(toastShows(QStringLiteral("订单状态已变化，无法确认")));
    EXPECT_EQ(posts(Detail::OrderDidProcessNotification), 0);
    EXPECT_TRUE(page->bottomBar()->buttonItemView()->isEnabled()) << "the seller may try again";
    EXPECT_EQ(requestsTo("/api/order/order").size(), 1) << "nothing changed, nothing fetched";
}

TEST_F(ReceivedOrderDetailViewControllerTest, ACancelledConfirmationSendsNothing)
{
    signIn(QStringLiteral("aming"));
    Detail *page = openById(QStringLiteral("9002"));
    EXPECT_EQ(barTitles(page), QStringList{QStringLiteral("退款给用户")});
    tap(barButton(page, QStringLiteral("退款给用户")));
    ASSERT_TRUE(answerAlert(QStringLiteral("取消")));
    uitest::settle();
    EXPECT_TRUE(requestsTo("/api/order/cancel").isEmpty());
    // Cancelling must not leave the page marked as busy.
    EXPECT_FALSE(page->isProcessing());
}

TEST_F(ReceivedOrderDetailViewControllerTest, ClosingFromTheDetailComesBackToTheClosedOrder)
{
    signIn(QStringLiteral("aming"));
    count(Detail::OrderDidProcessNotification);
    Detail *page = openById(QStringLiteral("9001"));
    // The form is opened twice: the first time it is popped without submitting, the second time it
    // stays on top. Were an observer added at each opening, one submission would be handled twice.
    for (int tapCount = 0; tapCount < 2; ++tapCount) {
        tap(barButton(page, QStringLiteral("关闭订单")));
        ASSERT_TRUE(qobject_cast<OrderClosedDetailViewController *>(stack->topViewController()));
        if (tapCount == 0)
            stack->popViewController(false);
        uitest::settle();
    }
    auto *closing = qobject_cast<OrderClosedDetailViewController *>(stack->topViewController());
    EXPECT_EQ(closing->orderId(), QStringLiteral("9001"));
    // The test chooses no reason itself; it waits until the form has one and only then submits.
    ASSERT_TRUE(waitUntil([closing] { return !closing->form().reason().isEmpty(); }));
    tap(closing->submitButton());
    ASSERT_TRUE(waitUntil([this] { return posts(Detail::OrderDidProcessNotification) > 0; }));
    // Waiting for "more than 0" ends at the first post, so this extra turn gives a duplicate the
    // chance to appear before the exact count.
    uitest::settle();
    EXPECT_EQ(posts(Detail::OrderDidProcessNotification), 1) << "observed once however often it was opened";
    EXPECT_EQ(stack->topViewController(), page) << "nobody else took the seller back";
    // Two fetches in all: one on opening, one after the closing was reported.
    ASSERT_TRUE(fetched(page, 2));
    EXPECT_EQ(page->order()->status, -1);
    EXPECT_EQ(page->order()->reason, QStringLiteral("商品已售完"));
    EXPECT_EQ(rowTexts(page->dataSource()).last().last(), QStringLiteral("关闭理由"));
    EXPECT_TRUE(page->bottomBar()->isHidden());
}

TEST_F(ReceivedOrderDetailViewControllerTest, AGroupSubOrderShowsItsGroupFacts)
{
    signIn(QStringLiteral("aming"));
    Detail *page = openById(QStringLiteral("9051"));
    const QList<QStringList> rows = rowTexts(page->dataSource());
    // One section more than the plain order above. The group section stands at index 2, after
    // products and buyer.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(page->dataSource().dataSource().at(2)->rows.first()->cellClass(), QStringLiteral("OrderGroupBuyingTableViewCell"));
    EXPECT_EQ(rows.at(0).last(), QStringLiteral("1件商品  共计：9.90元"));
}

} // namespace
