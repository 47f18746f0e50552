/*
 * Follows the closing of an order from the seller's touch to the request the sample server
 * receives. The page first fetches the reasons, takes the first as chosen, and lets the seller
 * pick another or write a message; submitting checks the form before anything is sent. The tests
 * watch both ends, the page's toasts, picker and button on one side and the recorded requests and
 * the posted notification on the other. Server faults and held replies are used to stop the page
 * in states that otherwise pass too quickly to be seen.
 */
#include "ViewControllers/Payment/OrderActionsTestSupport.h"

#include "Core/Model/Context/ScreenRequest.h"
#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Payment/CountTitleHeaderView.h"
#include "ViewControllers/Payment/OrderClosedDetailTableViewCell.h"
#include "ViewControllers/Payment/OrderClosedDetailTextViewTableViewCell.h"
#include "ViewControllers/Payment/OrderClosedDetailViewController.h"
#include "sample/ReplyHold.h"

namespace {

using Closing = OrderClosedDetailViewController;
using sample::Fault;

class OrderClosedDetailViewControllerTest : public orderacts::OrderActionsTest
{
protected:
    // Makes the page by its class name with an order id. Counting starts before the push, so no
    // post of the page is missed.
    Closing *open(const QString &orderId)
    {
        ScreenRequest request;
        request.className = QStringLiteral("OrderClosedDetailViewController");
        request.initializer = ScreenRequest::Initializer::WithOrderId;
        request.argument = orderId;
        auto *page = qobject_cast<Closing *>(ScreenByName::make(request).release());
        EXPECT_NE(page, nullptr);
        count(Closing::DidSubmitNotification);
        return push(page);
    }
    // Tells the caller whether the reasons came, for use in an ASSERT. Settling afterwards lets
    // the cells take up the new reasons before they are read.
    bool reasonsShown(Closing *page, qsizetype count)
    {
        const bool arrived = waitUntil([page, count] { return page->form().reasons().size() == count; });
        uitest::settle();
        return arrived;
    }
    // Looks the cell up anew on each call, as the table may have replaced it; null when none is on
    // screen.
    OrderClosedDetailTableViewCell *reasonCell(Closing *page)
    {
        return visibleCells<OrderClosedDetailTableViewCell>(page->tableView()).value(0);
    }
    OrderClosedDetailTextViewTableViewCell *messageCell(Closing *page)
    {
        return visibleCells<OrderClosedDetailTextViewTableViewCell>(page->tableView()).value(0);
    }
    // The field refuses the focus, so no keyboard comes up, but the attempt still counts as a
    // touch: it opens the picker, or asks for the reasons again when there are none.
    void touchReason(Closing *page)
    {
        EXPECT_FALSE(reasonCell(page)->textField()->becomeFirstResponder()) << "the reason is never typed";
        uitest::settle();
    }
};

TEST_F(OrderClosedDetailViewControllerTest, APickedReasonAndItsMessageCloseTheOrderOnce)
{
    signIn(QStringLiteral("aming"));
    Closing *page = open(QStringLiteral("9001"));
    EXPECT_EQ(page->title(), QStringLiteral("关闭订单"));
    ASSERT_TRUE(reasonsShown(page, 4));
    EXPECT_EQ(requestsTo("/api/order/reasons").first().param(QStringLiteral("orderId")), QStringLiteral("9001"));
    EXPECT_EQ(reasonCell(page)->textField()->text(), QStringLiteral("商品已售完")) << "the first reason is chosen";

    touchReason(page);
    // The picker slides in and is up when its bottom reaches the bottom of the page.
    ASSERT_TRUE(waitUntil([page] { return page->pickerSheet()->frame().bottom() == page->view()->bounds().bottom(); }));
    QStringList offered;
    for (int row = 0; row < page->pickerView()->numberOfRowsInComponent(0); ++row)
        offered << page->titleForRow(page->pickerView(), row, 0);
    EXPECT_EQ(offered, (QStringList{"商品已售完", "超出配送范围", "联系不上买家", "其它"})) << "the seller's reasons";
    EXPECT_TRUE(uitest::showsTexts(page->pickerSheet(), {DonePickerSheet::DoneTitle}));
    tap(page->pickerSheet()->doneButton());
    ASSERT_TRUE(waitUntil([page] { return !page->isPickerShown(); })) << "完成 puts the wheel away";

    touchReason(page);
    ASSERT_TRUE(waitUntil([page] { return page->isPickerShown(); }));
    // Row 3 is 其它, the reason that calls for a message, and no message has been written yet.
    page->didSelectRow(page->pickerView(), 3, 0);
    uitest::settle();
    EXPECT_EQ(reasonCell(page)->textField()->text(), QStringLiteral("其它"));
    EXPECT_TRUE(page->isPickerShown()) << "the picker stays up while choosing";

    // The form stops this attempt before it reaches the server: a toast, a lowered picker and no
    // request.
    tap(page->submitButton());
    EXPECT_TRUE(toastShows(Closing::NeedsDetailText));
    EXPECT_TRUE(waitUntil([page] { return !page->isPickerShown(); })) << "sending ends the choosing";
    EXPECT_TRUE(requestsTo("/api/order/cancel").isEmpty());

    messageCell(page)->textView()->setText(QStringLiteral("果子还没熟，改天再送"));
    // The message set above is ten characters long with its comma.
    EXPECT_TRUE(messageCell(page)->headerView()->countLabel()->text().contains(QStringLiteral("10/100")));
    {
        // Keeps the server's reply back until the block ends, so the page can be looked at while
        // the request is under way.
        sample::ReplyHold closing(server, QStringLiteral("/api/order/cancel"));
        tap(page->submitButton());
        ASSERT_TRUE(waitUntil([this] { return requestsTo("/api/order/cancel").size() == 1; }));
        EXPECT_FALSE(page->submitButton()->isEnabled());
        // A second submit during sending bypasses the disabled button. It must not make another
        // request, which the count of 1 at the end confirms.
        page->submit();
        EXPECT_TRUE(toastShows(Closing::ClosingText));
    }
    EXPECT_TRUE(toastShows(Closing::ClosedText));
    EXPECT_EQ(posts(Closing::DidSubmitNotification), 1) << "posted with the reply";
    // The request carries the reason as its text, not as its row number, and the message as
    // written.
    const sample::RecordedRequest sent = requestsTo("/api/order/cancel").first();
    EXPECT_EQ(sent.param(QStringLiteral("orderId")), QStringLiteral("9001"));
    EXPECT_EQ(sent.param(QStringLiteral("reason")), QStringLiteral("其它"));
    EXPECT_EQ(sent.param(QStringLiteral("remark")), QStringLiteral("果子还没熟，改天再送"));
    // After success the page stays closed to sending, even when submit() is called directly.
    page->submit();
    uitest::settle();
    EXPECT_EQ(requestsTo("/api/order/cancel").size(), 1) << "closed once";
    EXPECT_FALSE(page->submitButton()->isEnabled());
}

// Covers two ways to fail: the page stops the first attempt itself, and the server turns down the
// second.
TEST_F(OrderClosedDetailViewControllerTest, AnOverlongMessageOrARefusalSendsNothingFurther)
{
    signIn(QStringLiteral("aming"));
    Closing *page = open(QStringLiteral("9006")); // reviewed: the server refuses to close it
    ASSERT_TRUE(reasonsShown(page, 4));
    // 101 characters is one above the limit, so nothing reaches the server; the 100 set further
    // down are allowed and do.
    messageCell(page)->textView()->setText(QString(101, u'字'));
    tap(page->submitButton());
    EXPECT_TRUE(toastShows(Closing::TooLongText));
    EXPECT_TRUE(requestsTo("/api/order/cancel").isEmpty());

    messageCell(page)->textView()->setText(QString(100, u'字'));
    tap(page->submitButton());
    // The toast is the server's own message, not a text of the page.
    EXPECT_TRUE(toastShows(QStringLiteral("订单已不能取消")));
    EXPECT_EQ(requestsTo("/api/order/cancel").size(), 1);
    // The notification stands for a closed order, so a refusal must not post it.
    EXPECT_EQ(posts(Closing::DidSubmitNotification), 0);
    EXPECT_TRUE(page->submitButton()->isEnabled()) << "the seller may send again";
}

TEST_F(OrderClosedDetailViewControllerTest, WithoutReasonsNothingIsSentAndTheReasonsAreAskedAgain)
{
    signIn(QStringLiteral("aming"));
    // The fault stays in force until it is cleared below, so the fetch started by the first submit
    // fails as well.
    server.faults().inject(QStringLiteral("/api/order/reasons"), Fault::of(Fault::Kind::ServerError));
    Closing *page = open(QStringLiteral("9001"));
    EXPECT_TRUE(toastShows(Closing::FetchFailedText));
    uitest::settle();
    EXPECT_TRUE(page->form().reason().isNull());
    EXPECT_TRUE(reasonCell(page)->textField()->text().isEmpty()) << "the placeholder (必填) shows";

    // Submitting without reasons does not close the order but fetches the reasons again.
    tap(page->submitButton());
    EXPECT_TRUE(toastShows(Closing::NoReasonsText));
    EXPECT_TRUE(requestsTo("/api/order/cancel").isEmpty()) << "never closed without a reason";
    // The second fetch has to end before the fault is cleared. Otherwise the touch would meet a
    // fetch still running, and the check that a touch asks again would prove nothing.
    ASSERT_TRUE(waitUntil([this, page] { return requestsTo("/api/order/reasons").size() == 2 && !page->isFetchingReasons(); }));

    server.faults().clearAll();
    touchReason(page);
    EXPECT_TRUE(toastShows(Closing::NoReasonsText));
    ASSERT_TRUE(reasonsShown(page, 4)) << "a touch asks again";
    EXPECT_EQ(reasonCell(page)->textField()->text(), QStringLiteral("商品已售完"));
    tap(page->submitButton());
    // The post comes with the reply, so the request is recorded by then and can be read.
    ASSERT_TRUE(waitUntil([this] { return posts(Closing::DidSubmitNotification) == 1; }));
    EXPECT_EQ(requestsTo("/api/order/cancel").first().param(QStringLiteral("reason")), QStringLiteral("商品已售完"));
}

} // namespace
