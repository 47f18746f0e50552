/*
 * Drives the buyer's order list against a test server that records requests, checking what the
 * list shows and what it sends. The tests sign in, open the list, find an order's section or
 * footer by id, press a button through its control event, and compare request counts, parameters,
 * toast and stack. Replies arrive asynchronously, so the tests poll with waitUntil and take a
 * request count before the step they measure. Actions change the server's orders and successful
 * ones reload the list, so later steps look their rows and buttons up again.
 */
#include "ViewControllers/Payment/OrderListTestSupport.h"

#include "ViewControllers/OrderReview/OrderReviewTestSupport.h"

#include "Core/Model/JurvanShop.h"
#include "Core/Model/ProductInfo.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ImageView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Segmented/JurvanSegmentedItem.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "ViewControllers/Payment/OrderManagementIndicatorView.h"
#include "ViewControllers/Payment/OrderManagementSegmentedItem.h"
#include "ViewControllers/Payment/PlacedOrderManagementViewController.h"
#include "ViewControllers/Payment/ProductsAmountTableViewCell.h"
#include "ViewControllers/Shared/FormCells/ProductTableViewCell.h"
#include "sample/ReplyHold.h"

namespace {

using List = PlacedOrderManagementViewController;
using sample::Fault;

class PlacedOrderManagementViewControllerTest : public ordertest::OrderListTest
{
protected:
    // Signs in before the list is created, so its first request already belongs to the account.
    // The load is checked with EXPECT because a googletest ASSERT cannot be used in a function
    // that returns a value; a failed load is recorded and the test goes on.
    List *openSignedIn()
    {
        signIn(QStringLiteral("aming"));
        auto *list = open<List>();
        EXPECT_TRUE(loaded(list));
        return list;
    }
    // Moves the selection in the segmented view and then calls the list's delegate method
    // directly. It returns at once, so the caller has to wait for the tab's request and reply.
    void selectTab(List *list, int index)
    {
        list->segmentedView()->selectItemAtIndexPath(pf::IndexPath(0, index));
        list->segmentedViewDidSelectItemAtIndexPath(list->segmentedView(), pf::IndexPath(0, index));
    }
};

// Covers the first request, the tabs and paging in one run. The steps depend on each other: the
// footer checks need the list still on its first page, and the lookup further down loads the rest.
TEST_F(PlacedOrderManagementViewControllerTest, OpensOnAllOrdersWithItsTabsBadgesAndPagesUntilTheLast)
{
    List *list = openSignedIn();
    EXPECT_EQ(list->title(), QStringLiteral("我的订单"));
    ASSERT_EQ(listRequests().size(), 1);
    const auto first = listRequests().first();
    EXPECT_EQ(first.param("type"), "1");
    // A null QString compares equal to "", so the value check below would also pass for a missing
    // parameter. hasParam proves that the empty status was really sent.
    EXPECT_TRUE(first.hasParam("status")) << "全部订单 sends an empty status";
    EXPECT_EQ(first.param("status"), "");
    EXPECT_EQ(first.param("size"), "20");
    // The first page carries no offset; later ones send the position reported by next().
    EXPECT_FALSE(first.hasParam("offset"));

    QStringList titles, statuses;
    for (const auto &item : list->segmentedItems()) {
        titles.append(item->title);
        statuses.append(item->status);
    }
    EXPECT_EQ(titles, (QStringList{"全部订单", "进行中", "待评价", "退款中", "已关闭"}));
    EXPECT_EQ(statuses, (QStringList{"", "201", "204", "202", "203"}));
    EXPECT_FALSE(list->segmentedItems().at(1)->badge.isEmpty()) << "orders in progress are counted";
    // isNull is stricter than isEmpty here: it asks for a badge that was not set, not one set to
    // an empty text.
    EXPECT_TRUE(list->segmentedItems().at(4)->badge.isNull()) << "closed ones are not";
    EXPECT_EQ(titlesWithClearBadges(list), (QStringList{"进行中", "待评价", "退款中"}));
    EXPECT_TRUE(list->indicatorView()->isHidden());

    // An order is one section. The request asked for 20, but the page brings 10, and next()
    // becomes "10", the offset expected in the second request below.
    ASSERT_EQ(list->tableView()->numberOfSections(), 10);
    EXPECT_EQ(list->next(), "10");
    EXPECT_EQ(list->tableView()->tableFooterView(), nullptr) << "the footer waits for the last order to show";
    // Section 9 is the tenth order, the last one loaded so far. Its bottom row has to scroll into
    // view before the list attaches its paging footer.
    const int last = list->tableView()->numberOfRowsInSection(9) - 1;
    list->tableView()->scrollToRowAtIndexPath(pf::IndexPath(9, last), pf::TableView::ScrollPosition::Bottom, false);
    uitest::settle();
    EXPECT_EQ(list->tableView()->tableFooterView(), list->tableFooterView());

    ASSERT_EQ(sectionOf(list, QStringLiteral("no such order")), -1);
    // Read after the failed lookup, which pages to the end before it can answer -1. That gives at
    // least three requests: the first page, offset 10 and one or more after it.
    const auto requests = listRequests();
    ASSERT_GE(requests.size(), 3);
    EXPECT_EQ(requests.at(1).param("offset"), "10");
    EXPECT_TRUE(list->isNoMore());
    EXPECT_EQ(list->tableView()->tableFooterView(), nullptr);
    // Sections and orders match one to one, which lets the other tests use a section number as an
    // index into rules().orders().
    EXPECT_EQ(list->rules().count(), list->tableView()->numberOfSections());
}

// Goes from a tab that loads to one that fails, then recovers by pulling. Orders left over from
// the first tab would look as if they belonged to the second.
TEST_F(PlacedOrderManagementViewControllerTest, ATabAsksForItsCodeAndANewTabThatFailsLeavesNoOldOrdersUnderIt)
{
    List *list = openSignedIn();
    selectTab(list, 2);
    // The request is recorded before its reply has been handled, so the count alone is not enough;
    // the refresh must have ended too.
    ASSERT_TRUE(waitUntil([&] { return listRequests().size() == 2 && !list->isRefreshing(); }));
    EXPECT_EQ(listRequests().last().param("status"), "204");
    // Without this check an empty tab would pass the loop below without comparing anything.
    ASSERT_GT(list->rules().count(), 0);
    // The tab's code and the order's own status are different numbers: the tab asks for "204", and
    // the orders it returns carry status 14.
    for (const auto &order : list->rules().orders())
        EXPECT_EQ(order->status, 14) << order->orderId.toStdString();

    // Set before the tab is chosen, because the selection itself sends the request that has to
    // fail.
    server.faults().inject(QStringLiteral("/api/order/orders"), Fault::of(Fault::Kind::ServerError));
    selectTab(list, 3);
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("获取数据失败"); }));
    EXPECT_EQ(listRequests().last().param("status"), "202");
    EXPECT_EQ(list->tableView()->numberOfSections(), 0);
    // The indicator with the "no orders" text also stands in for a failed load, once the old
    // sections are gone.
    EXPECT_FALSE(list->indicatorView()->isHidden());
    EXPECT_EQ(list->indicatorView()->textLabel()->text(), QStringLiteral("暂时还没有订单哦"));

    // The fault has to be lifted first, or the pull would fail in the same way as the tab did.
    server.faults().clear(QStringLiteral("/api/order/orders"));
    list->pullTableViewToRefresh();
    ASSERT_TRUE(waitUntil([&] { return list->rules().count() > 0 && !list->isRefreshing(); }));
    EXPECT_TRUE(list->indicatorView()->isHidden());
}

// Checks the rows built for order 8903: header at 0, products at 1 and 2, amount at 3, and action
// footer at 4. The indexes below rely on that order.
TEST_F(PlacedOrderManagementViewControllerTest, AnOrderShowsTwoProductLinesAndItsAmountCountsEveryLine)
{
    List *list = openSignedIn();
    const int section = sectionOf(list, QStringLiteral("8903"));
    ASSERT_GE(section, 0);
    const auto &rows = list->sections().at(section)->rows;
    QStringList classes;
    for (const auto &row : rows)
        classes.append(row->cellClass());
    EXPECT_EQ(classes, (QStringList{"OrderHeaderTableViewCell", "ProductTableViewCell", "ProductTableViewCell",
                                    "ProductsAmountTableViewCell", "PlacedOrderFooterTableViewCell"}));
    EXPECT_EQ(rows.at(1)->detailText, QStringLiteral("待评价")) << "the status on the first line only";
    EXPECT_TRUE(rows.at(2)->detailText.isEmpty());
    // The separator divides the two product lines, so the first keeps it and the second, directly
    // above the amount, hides it.
    EXPECT_FALSE(rows.at(1)->separatorHidden);
    EXPECT_TRUE(rows.at(2)->separatorHidden);
    EXPECT_EQ(rows.at(3)->text, QStringLiteral("6件商品  共计：28.00元")) << "30.00 paid less the 2.00 discount";

    auto *footer = footerOf(list, QStringLiteral("8903"));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(titlesOf(footer), QStringList{"评价订单"});
}

// An order without actions must end without a footer row, instead of showing one with no buttons.
TEST_F(PlacedOrderManagementViewControllerTest, EveryOrderShowsItsStatusAndNoneAnEmptyActionBand)
{
    // actionLine says whether the section's last row is the action footer. Orders 8801 and 5104
    // have none; the other three do.
    const struct {
        const char *orderId;
        bool actionLine;
    } cases[] = {{"8801", false}, {"5104", false}, {"8904", true}, {"8903", true}, {"5106", true}};
    List *list = openSignedIn();
    for (const auto &c : cases) {
        const int section = sectionOf(list, QString::fromLatin1(c.orderId));
        ASSERT_GE(section, 0) << c.orderId;
        const QString last = list->sections().at(section)->rows.last()->cellClass();
        EXPECT_EQ(last == QStringLiteral("PlacedOrderFooterTableViewCell"), c.actionLine) << c.orderId;
    }
    // Every order row says where the order stands.
    ASSERT_EQ(sectionOf(list, QStringLiteral("no such order")), -1);
    // The lookup above has already fetched the remaining pages, so this loop covers the whole list
    // and not just the first ten orders.
    for (qsizetype index = 0; index < list->rules().count(); ++index) {
        const auto &rows = list->sections().at(index)->rows;
        // The size check keeps at(1) in range, and the class check skips sections whose second row
        // is not a product line.
        if (rows.size() > 2 && rows.at(1)->cellClass() == QStringLiteral("ProductTableViewCell"))
            EXPECT_FALSE(rows.at(1)->detailText.isEmpty()) << list->rules().orders().at(index)->orderId.toStdString();
    }
}

// Each case is pressed twice: once to dismiss the question with its cancel button, once to confirm
// it. This shows that the request depends on the confirmation and not on the button press.
TEST_F(PlacedOrderManagementViewControllerTest, EachActionAsksItsQuestionAndSendsItsRequestOnConfirmOnly)
{
    struct Case {
        QString orderId;
        QString button;
        QString question;
        QString path;
        // Whether the request carries a "sec" parameter. The two finish cases do; cancelling and
        // applying for a refund do not.
        bool signedPost;
    };
    const QList<Case> cases = {
        {"5101", "取消订单", "是否确认取消订单？", "/api/order/cancel", false},
        {"8902", "申请退款", "是否申请退款？", "/api/refund/apply", false},
        {"5106", "确认收货", "确认后将无法再退款，是否确认收货？", "/api/order/finish", true},
        {"8909", "确认完成", "是否确认完成这笔订单？", "/api/order/finish", true},
    };
    List *list = openSignedIn();
    for (const Case &c : cases) {
        // Counted anew for each case because the last two share /api/order/finish. Order 5106
        // takes that count from 0 to 1, so 8909 starts at 1 and waits for 2.
        const qsizetype sent = server.requests().to(c.path).size();
        PaymentButton *button = buttonTitled(footerOf(list, c.orderId), c.button);
        ASSERT_NE(button, nullptr) << c.button.toStdString();
        button->sendActionsForControlEvents(pf::Control::TouchUpInside);
        pf::AlertView *alert = shownAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->message(), c.question);
        alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
        // Gives a wrongly sent request time to go out before the count is compared; checking
        // immediately could miss it.
        uitest::settle();
        EXPECT_EQ(server.requests().to(c.path).size(), sent) << "取消 sends nothing";

        // The same button can be pressed again, since dismissing the question sent nothing and so
        // reloaded nothing.
        button->sendActionsForControlEvents(pf::Control::TouchUpInside);
        alert = shownAlert();
        ASSERT_NE(alert, nullptr);
        alert->dismissWithClickedButtonIndex(alert->firstOtherButtonIndex(), false);
        ASSERT_TRUE(waitUntil([&] { return server.requests().to(c.path).size() == sent + 1; })) << c.path.toStdString();
        const auto request = server.requests().to(c.path).last();
        EXPECT_EQ(request.param("orderId"), c.orderId);
        EXPECT_FALSE(request.hasParam("reason"));
        EXPECT_EQ(request.hasParam("sec"), c.signedPost) << c.button.toStdString();
        // Waits until the order is no longer marked as acting or the processing toast has given
        // way to another text. Either one shows that the reply was handled.
        ASSERT_TRUE(waitUntil([&] { return !list->rules().isActing(c.orderId) || toastText() != OrderManagementBaseViewController::ProcessingText; }));
        // Success reloads the list and replaces its rows, so the next case may look up its footer
        // only after the load has finished.
        ASSERT_TRUE(loaded(list));
    }
}

// Both orders go through the same request but end differently: 5106 gets status 14 and waits for a
// review, 8909 gets status 11 and is complete.
TEST_F(PlacedOrderManagementViewControllerTest, ConfirmingReceiptOrCompletionFinishesTheOrder)
{
    const struct {
        const char *orderId;
        const char *button;
        const char *toast;
        qint32 status;
        const char *statusMessage;
    } cases[] = {
        {"5106", "确认收货", "已付款给商家", 14, "交易完成，待评价"}, // paid online: to be reviewed
        {"8909", "确认完成", "订单已完成", 11, "交易已完成"},       // cash on delivery
    };
    List *list = openSignedIn();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.orderId);
        const QString orderId = QString::fromLatin1(c.orderId);
        PaymentButton *button = buttonTitled(footerOf(list, orderId), QString::fromUtf8(c.button));
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(pf::Control::TouchUpInside);
        ASSERT_NE(shownAlert(), nullptr);
        shownAlert()->dismissWithClickedButtonIndex(shownAlert()->firstOtherButtonIndex(), false);
        ASSERT_TRUE(waitUntil([&] { return toastText() == QString::fromUtf8(c.toast); }));
        // The toast can show before the reload is done, so this polls the list for the new status.
        // A lookup may give -1 in between, and section >= 0 must be tested before at(section) uses
        // it.
        ASSERT_TRUE(waitUntil([&] {
            const int section = sectionOf(list, orderId);
            return !list->isRefreshing() && section >= 0 && list->rules().orders().at(section)->status == c.status;
        }));
        // The section is looked up again because its number belongs to the list as loaded now, not
        // to the one before the action.
        const auto order = list->rules().orders().at(sectionOf(list, orderId));
        EXPECT_EQ(order->statusMessage, QString::fromUtf8(c.statusMessage));
    }
}

// Follows one cancellation through its stages: running, succeeded, reloaded. Then it lets a second
// one fail, to compare what a refusal leaves behind.
TEST_F(PlacedOrderManagementViewControllerTest, AnActionGoesOutOnceAndItsSuccessReloadsAtOnceWhileItsToastShows)
{
    List *list = openSignedIn();
    PaymentButton *button = buttonTitled(footerOf(list, QStringLiteral("5101")), QStringLiteral("取消订单"));
    ASSERT_NE(button, nullptr);
    // Holds back the server's reply so that the running state can be examined. Without it the
    // answer could arrive before the toast and the disabled button are checked.
    sample::ReplyHold cancelling(server, QStringLiteral("/api/order/cancel"));
    button->sendActionsForControlEvents(pf::Control::TouchUpInside);
    shownAlert()->dismissWithClickedButtonIndex(shownAlert()->firstOtherButtonIndex(), false);
    ASSERT_TRUE(waitUntil([&] { return server.requests().to("/api/order/cancel").size() == 1; }));
    EXPECT_EQ(toastText(), OrderManagementBaseViewController::ProcessingText);
    EXPECT_FALSE(button->isEnabled());
    // The event is sent straight to the disabled button; no question may appear, so no second
    // request can be confirmed.
    button->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(shownAlert(), nullptr) << "no second request while the first runs";

    // Taken before the reply is released, because the reload may follow it immediately and would
    // otherwise be part of the baseline.
    const qsizetype pages = listRequests().size();
    cancelling.release();
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("取消订单成功"); }));
    // The server records the reload on its own thread, a moment after the list sent it.
    ASSERT_TRUE(waitUntil([&] { return listRequests().size() == pages + 1; }));
    EXPECT_EQ(toastText(), QStringLiteral("取消订单成功")) << "the list reloads with the toast, not after it";
    ASSERT_TRUE(loaded(list));
    EXPECT_EQ(toastText(), QStringLiteral("取消订单成功")) << "the reload leaves the toast";
    EXPECT_EQ(server.requests().to("/api/order/cancel").size(), 1);

    EXPECT_EQ(buttonTitled(footerOf(list, QStringLiteral("5101")), QStringLiteral("取消订单")), nullptr)
        << "fresh rows show the order as the server has it";

    // A refusal says why and lets the buyer try again.
    server.faults().inject(QStringLiteral("/api/order/cancel"), Fault::of(Fault::Kind::ServerError));
    // Another order is needed, as 5101 no longer offers this button. It must be among those
    // already loaded: a lookup that had to page would add a list request and break the final
    // count.
    button = buttonTitled(footerOf(list, QStringLiteral("8802")), QStringLiteral("取消订单"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    button->sendActionsForControlEvents(pf::Control::TouchUpInside);
    shownAlert()->dismissWithClickedButtonIndex(shownAlert()->firstOtherButtonIndex(), false);
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("订单处理失败"); }));
    // The pointer from before the press is still good because a failure does not rebuild the rows.
    EXPECT_TRUE(button->isEnabled());
    // The one request above the baseline is the reload after the first, successful cancellation.
    EXPECT_EQ(listRequests().size(), pages + 1) << "no reload after a failure";
}

// Walks through the screens the list can open and the notifications they send back. Some close the
// screen and some leave it in place, but the ones posted while the list is on the stack reload it.
TEST_F(PlacedOrderManagementViewControllerTest, OpenedScreensGetTheOrderAndTheirNewsReloadTheList)
{
    standIn({"OrderOnlinePaymentViewController", "PlacedOrderDetailViewController", "ComplainDetailViewController",
             "PlacedOrderReviewManagementViewController", "PlacedOrderReviewDetailViewController",
             "ShopDetailViewController"});
    List *list = openSignedIn();

    // Paid: the order's page takes the payment's place above the list.
    buttonTitled(footerOf(list, "8901"), "继续付款")->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->className, "OrderOnlinePaymentViewController");
    EXPECT_EQ(top()->order->orderId, "8901");
    qsizetype pages = listRequests().size();
    // A copy, so the notification carries an object other than the list's own, with the same order
    // id.
    auto paid = std::make_shared<JurvanOrder>(*top()->order);
    pf::NotificationCenter::defaultCenter().post("OrderOnlinePaymentViewControllerDidPlaceOrderNotification",
                                                 QVariant::fromValue(paid));
    // The size is 3 before and after: root, list and payment become root, list and detail. Pushing
    // the detail on top of the payment would give 4. The class check below tells the two screens
    // apart.
    ASSERT_TRUE(waitUntil([&] { return stack->viewControllers().size() == 3 && listRequests().size() == pages + 1; }));
    EXPECT_EQ(stack->viewControllers().at(1), list);
    EXPECT_EQ(top()->className, "PlacedOrderDetailViewController");
    EXPECT_EQ(top()->request.argument, "8901");
    EXPECT_TRUE(top()->maybeShowShareToast);
    stack->popToViewController(list, false);
    ASSERT_TRUE(loaded(list));

    // A complaint: back to the list, which reloads.
    buttonTitled(footerOf(list, "8906"), "申诉")->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    ASSERT_EQ(top()->className, "ComplainDetailViewController");
    // Baselined again, since returning to the list and looking up footers may have added requests
    // since the last count.
    pages = listRequests().size();
    pf::NotificationCenter::defaultCenter().post("ComplainDetailViewControllerDidComplainNotification");
    // Both conditions are needed: the complaint screen has to be gone and one new list request
    // recorded.
    ASSERT_TRUE(waitUntil([&] { return stack->topViewController() == list && listRequests().size() == pages + 1; }));
    ASSERT_TRUE(loaded(list));

    // Reviews: several lines open the list, one line its review, whose removal reloads.
    buttonTitled(footerOf(list, "8903"), "评价订单")->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    ASSERT_EQ(top()->className, "PlacedOrderReviewManagementViewController");
    stack->popToViewController(list, false);
    buttonTitled(footerOf(list, "8904"), "查看评价")->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    ASSERT_EQ(top()->className, "PlacedOrderReviewDetailViewController");
    // value() gives an empty pointer if the variant holds another type, which the next line
    // catches before the id is read.
    const auto line = top()->productInfo.value<std::shared_ptr<ProductInfo>>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->productId, "8003");
    pages = listRequests().size();
    pf::NotificationCenter::defaultCenter().post("PlacedOrderReviewDetailViewControllerDidRemoveNotification");
    // Here the reload happens beneath the open review screen, unlike the complaint above, which
    // returns to the list first.
    ASSERT_TRUE(waitUntil([&] { return listRequests().size() == pages + 1; }));
    EXPECT_EQ(top()->className, "PlacedOrderReviewDetailViewController") << "a review screen stays";
    stack->popToViewController(list, false);
    ASSERT_TRUE(loaded(list));

    // The shop line opens the shop; the products the order's page.
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, 0));
    uitest::settle();
    ASSERT_EQ(top()->className, "ShopDetailViewController");
    // The shop is opened by its formId, whereas the order's page further down receives the order
    // id.
    EXPECT_EQ(top()->request.initializer, ScreenRequest::Initializer::WithFormId);
    EXPECT_EQ(top()->request.argument, list->rules().orderAt(0)->item->formId);
    stack->popToViewController(list, false);
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, 1));
    uitest::settle();
    ASSERT_EQ(top()->className, "PlacedOrderDetailViewController");
    EXPECT_EQ(top()->request.argument, list->rules().orderAt(0)->orderId);

    // A late notification after the list left its stack pops nothing.
    stack->popToRootViewController(false);
    uitest::settle();
    // The list is off the stack by now, so only the stack's size is checked: the root must remain
    // alone.
    pf::NotificationCenter::defaultCenter().post("PlacedOrderDetailViewControllerOrderDidProcessNotification");
    EXPECT_EQ(stack->viewControllers().size(), 1);
}

// Publishes a review from the tab of orders waiting for one and expects the order to drop out of
// it. Both ways to the editor are covered: directly from the button, and through the order's
// review list.
TEST_F(PlacedOrderManagementViewControllerTest, AReviewedOrderLeavesToBeReviewed)
{
    using Review = orderreviewtest::OrderReviewTest;
    struct Case {
        const char *orderId;
        const char *productId;
        bool oneLine; // else the order's review list opens, and a line is reviewed from there
    } cases[] = {{"9107", "8002", true}, {"8903", "8001", false}};
    List *list = openSignedIn();
    selectTab(list, 2);
    // The tab's status is checked as well, because the list may still be idle from its first load
    // when the tab has just been chosen.
    ASSERT_TRUE(waitUntil([&] { return listRequests().last().param("status") == "204" && !list->isRefreshing(); }));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.orderId);
        PaymentButton *button = buttonTitled(footerOf(list, QString::fromLatin1(c.orderId)), QStringLiteral("评价订单"));
        ASSERT_NE(button, nullptr);
        // Holds its own reference, so the order stays valid when the reload drops it from the
        // list.
        const std::shared_ptr<JurvanOrder> order = list->rules().orders().at(sectionOf(list, QString::fromLatin1(c.orderId)));
        button->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
        if (!c.oneLine) {
            ASSERT_EQ(QString::fromLatin1(stack->topViewController()->metaObject()->className()),
                      QStringLiteral("PlacedOrderReviewManagementViewController"));
            // Builds the editor by name and fills in its order and product line before it is
            // pushed. release() gives up this pointer's ownership as the editor goes onto the
            // stack.
            auto editor = ScreenByName::make(QStringLiteral("PlacedOrderReviewEditingViewController"));
            ASSERT_NE(editor, nullptr);
            ScreenByName::set(editor.get(), "order", QVariant::fromValue(order));
            for (const auto &line : order->productInfos)
                if (line->productId == QString::fromLatin1(c.productId))
                    ScreenByName::set(editor.get(), "productInfo", QVariant::fromValue(line));
            stack->pushViewController(qobject_cast<pf::ViewController *>(editor.release()), false);
            uitest::settle();
        }
        // Both paths meet here with the editor on top: the one-line order's button opened it, the
        // other case pushed it above.
        auto *editor = qobject_cast<PlacedOrderReviewEditingViewController *>(stack->topViewController());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(uitest::waitForRest(&window())) << "the editor has slid in";
        Review::rate(editor, 5);
        Review::type(editor, QStringLiteral("新鲜，送得也快"));
        editor->publishButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        // A lookup answers -1 only after paging to the end, so this means the order is missing
        // from the whole tab and not just from its first page.
        ASSERT_TRUE(waitUntil([&] {
            return !list->isRefreshing() && sectionOf(list, QString::fromLatin1(c.orderId)) == -1;
        })) << "the reviewed order has left 待评价";
        EXPECT_EQ(toastText(), QStringLiteral("评价成功"));
        // The reload must stay on the chosen tab and not fall back to all orders.
        EXPECT_EQ(listRequests().last().param("status"), "204");
        // The next case presses a button in the list, so the editor, and the review list if there
        // is one, must be removed first.
        stack->popToViewController(list, false);
        uitest::settle();
    }
}

// Withdrawing this order sends no request of its own from the button; it opens a sheet with ways
// to contact the seller, and the phone choice leads to a second sheet.
TEST_F(PlacedOrderManagementViewControllerTest, WithdrawingACashOrderOffersTheSellersPhoneAndMessages)
{
    List *list = openSignedIn();
    buttonTitled(footerOf(list, "8909"), "申请退单")->sendActionsForControlEvents(pf::Control::TouchUpInside);
    pf::ActionSheet *sheet = shownSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), QStringLiteral("联系商家"));
    // The choices start at firstOtherButtonIndex, so the second one is that index plus one.
    EXPECT_EQ(sheet->buttonTitle(sheet->firstOtherButtonIndex()), QStringLiteral("电话"));
    EXPECT_EQ(sheet->buttonTitle(sheet->firstOtherButtonIndex() + 1), QStringLiteral("私信"));
    sheet->dismissWithClickedButtonIndex(sheet->firstOtherButtonIndex(), false);
    // Declared outside the lambda because the polling stores the sheet it finds here for the
    // checks that follow.
    pf::ActionSheet *phone = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (phone = shownSheet()) != nullptr; }));
    EXPECT_EQ(phone->title(), QStringLiteral("电话：13900000101"));
    phone->dismissWithClickedButtonIndex(phone->cancelButtonIndex(), false);
}

} // namespace
