/*
 * Drives an order detail screen on a navigation stack against the sample server and checks the
 * request it sends, the rows and bar it shows, and what is left after a failed reply. A test gives
 * a new page either an order id or a ready order, pushes it through open(), then polls until the
 * screen or the request log reaches the awaited state. The server's log and its injected faults
 * are shared within a test, so a count or a first() lookup depends on what was opened before it.
 */
#include "ViewControllers/Payment/SampleOrderDetail.h"

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICategories/QRDecoding.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Payment/QRCodeCellView.h"
#include "ViewControllers/Shared/FormCells/PaymentButton.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"

#include <QJsonObject>
#include <QPointer>

namespace {

using ordertest::SampleOrderDetail;
using sample::Fault;

class OrderDetailBaseViewControllerTest : public articletest::ArticleScreenTest
{
protected:
    // The id or the order has to be set before this call, because pushing the page is what puts it
    // on screen. An empty controller lies below it, so the page is shown as a pushed screen and
    // not as the root. The push is not animated.
    SampleOrderDetail *open(SampleOrderDetail *page)
    {
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(page, false);
        uitest::settle();
        return page;
    }
    SampleOrderDetail *openById(const QString &orderId)
    {
        auto *page = new SampleOrderDetail;
        page->setOrderId(orderId);
        return open(page);
    }
    // Sections alone are not enough: a page that already shows an order has them while a refresh
    // is still running. Each poll settles the interface first, so the two conditions are read from
    // an up to date table.
    static bool shown(SampleOrderDetail *page)
    {
        return waitUntil([page] {
            uitest::settle();
            return page->tableView()->numberOfSections() > 0 && !page->isRefreshing();
        });
    }
    // Only the order path is counted, so requests to other paths cannot disturb the expected
    // sizes.
    QList<sample::RecordedRequest> orderRequests()
    {
        return server.requests().to(QStringLiteral("/api/order/order"));
    }
    // Searches the cells now on screen, so a row scrolled out of view is not found. The result is
    // null when no cell has the type, and callers must check it.
    template <typename Cell>
    Cell *visibleCell(SampleOrderDetail *page)
    {
        for (pf::TableViewCell *cell : page->tableView()->visibleCells())
            if (auto *found = qobject_cast<Cell *>(cell))
                return found;
        return nullptr;
    }

    // A QPointer turns null when its controller is destroyed and does not own it. A test that
    // opens several pages overwrites it each time.
    QPointer<JurvanNavigationController> stack;
};

TEST_F(OrderDetailBaseViewControllerTest, OpenedByIdTheOrderArrivesWithItsVoucherAndTheIdGivesWay)
{
    signIn(QStringLiteral("aming"));
    SampleOrderDetail *page = openById(QStringLiteral("8801"));
    ASSERT_TRUE(shown(page));
    ASSERT_TRUE(waitUntil([this] { return toastText().isNull(); })) << "the busy toast goes with the reply";

    ASSERT_EQ(orderRequests().size(), 1);
    EXPECT_EQ(orderRequests().first().param(QStringLiteral("orderId")), QStringLiteral("8801"));
    EXPECT_EQ(page->title(), QStringLiteral("订单详情"));
    // The id is only needed until the order is there. From then on a refresh has to take it from
    // the order itself, which the pull at the end proves by sending 8801 again.
    EXPECT_TRUE(page->orderId().isNull());
    ASSERT_TRUE(page->order());
    EXPECT_EQ(page->rowTexts(), (QStringList{QStringLiteral("70008801"), QStringLiteral("订单号"), QStringLiteral("状态"),
                                             QStringLiteral("店铺"), QStringLiteral("姓名"), QStringLiteral("地址"),
                                             QStringLiteral("合计")}));
    auto *voucher = visibleCell<OrderQRCodeTableViewCell>(page);
    ASSERT_NE(voucher, nullptr);
    EXPECT_EQ(qrtest::decoded(voucher->cellView()->imageView()->image()), QStringList{QStringLiteral("70008801")});

    EXPECT_TRUE(page->bottomBar()->isHidden()) << "a confirmed order leaves the buyer no action";
    // With the bar hidden the table takes all the height below the top 64 points: 64 + 504 = 568.
    EXPECT_EQ(page->tableView()->frame(), QRectF(0, 64, 320, 504));

    // A pull now asks for the fetched order's id.
    page->pullTableViewToRefresh();
    ASSERT_TRUE(waitUntil([this] { return orderRequests().size() == 2; }));
    EXPECT_EQ(orderRequests().last().param(QStringLiteral("orderId")), QStringLiteral("8801"));
}

TEST_F(OrderDetailBaseViewControllerTest, AGivenOrderShowsAtOnceAndItsRowsAndBarReportTaps)
{
    signIn(QStringLiteral("aming"));
    // The order has no num, so no voucher row leads the list, and no item, which later tells it
    // apart from the fetched one. Its status of 0 gives the bar a cancel button.
    auto given = JurvanOrder::fromDictionary(QJsonObject{{"orderId", "8802"}, {"status", 0}, {"title", "现磨豆浆"},
                                                         {"data", QJsonObject{{"name", "溪畔阿明"}, {"tel", "13800002001"}}}});
    auto *page = new SampleOrderDetail;
    page->setOrder(given);
    open(page);
    // The screen must come to rest before the log is read, or a request sent late would go
    // unnoticed.
    ASSERT_TRUE(uitest::waitForRest(&window()));
    EXPECT_TRUE(orderRequests().isEmpty()) << "nothing is fetched until a pull";
    EXPECT_EQ(page->rowTexts().first(), QStringLiteral("订单号")) << "no number, no voucher";

    ASSERT_FALSE(page->bottomBar()->isHidden());
    EXPECT_EQ(page->bottomBar()->frame(), QRectF(0, 523, 320, 45));
    // 64 + 459 = 523, the top of the bar, and 523 + 45 = 568, the same bottom edge as without a
    // bar.
    EXPECT_EQ(page->tableView()->frame(), QRectF(0, 64, 320, 459)) << "the table ends at the bar";
    const QList<PaymentButton *> buttons = page->bottomBar()->buttonItemView()->buttons();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first()->currentTitle(), QStringLiteral("取消订单"));
    buttons.first()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(page->actions, QStringList{QStringLiteral("取消订单")});

    // Rows without a button are skipped, because the cast yields null for them. The taps go out in
    // the order of the visible cells, so the recorded names are compared in that order too.
    for (pf::TableViewCell *cell : page->tableView()->visibleCells()) {
        if (auto *button = qobject_cast<pf::Button *>(cell->accessoryView()))
            button->sendActionsForControlEvents(pf::Control::TouchUpInside);
    }
    EXPECT_EQ(page->accessoryTaps, (QStringList{QStringLiteral("店铺"), QStringLiteral("姓名")}));

    page->pullTableViewToRefresh();
    ASSERT_TRUE(waitUntil([this] { return orderRequests().size() == 1; }));
    EXPECT_EQ(orderRequests().first().param(QStringLiteral("orderId")), QStringLiteral("8802"));
    // A logged request does not mean that its reply has been applied. The given order had no item,
    // so a non-null item marks the moment the fetched order took its place and also makes the
    // title below readable.
    ASSERT_TRUE(waitUntil([page] {
        uitest::settle();
        return page->order()->item != nullptr;
    })) << "the fetched order replaces the given one";
    EXPECT_EQ(page->order()->item->title, QStringLiteral("溪口早餐铺"));
}

TEST_F(OrderDetailBaseViewControllerTest, AFailedOrMalformedReplyShowsItsToastAndKeepsWhatWasShown)
{
    signIn(QStringLiteral("aming"));
    struct Case {
        QString orderId;
        Fault::Kind fault;
        QString toast;
    };
    const QList<Case> cases = {
        {QStringLiteral("9999"), Fault::Kind::None, QStringLiteral("订单不存在")},
        {QStringLiteral("8801"), Fault::Kind::ServerError, OrderDetailBaseViewController::FetchFailedText},
        {QStringLiteral("8801"), Fault::Kind::MalformedJson, OrderDetailBaseViewController::FetchFailedText},
        {QStringLiteral(""), Fault::Kind::None, QStringLiteral("订单不存在")},
    };
    for (const Case &c : cases) {
        // Faults and log are emptied each round. Otherwise an earlier fault would spoil this
        // reply, and first() would return the request of an earlier case.
        server.faults().clearAll();
        server.requests().clear();
        if (c.fault != Fault::Kind::None)
            server.faults().inject(QStringLiteral("/api/order/order"), Fault::of(c.fault));
        SampleOrderDetail *page = openById(c.orderId);
        ASSERT_TRUE(waitUntil([this, &c] { return toastText() == c.toast; })) << c.orderId.toStdString();
        EXPECT_EQ(orderRequests().first().param(QStringLiteral("orderId")), c.orderId);
        uitest::settle();
        EXPECT_EQ(page->tableView()->numberOfSections(), 0);
        EXPECT_EQ(page->orderId(), c.orderId) << "the id stays for the next pull";
        EXPECT_FALSE(page->isRefreshing());
        EXPECT_EQ(page->tableRefreshSubview()->state(), JVDragRefreshTableHeaderView::Normal);
    }

    // A shown order outlives a failed refresh.
    server.faults().clearAll();
    // The first load has to succeed before the fault is injected, so that the failure meets a page
    // that already holds an order.
    SampleOrderDetail *page = openById(QStringLiteral("8801"));
    ASSERT_TRUE(shown(page));
    server.faults().inject(QStringLiteral("/api/order/order"), Fault::of(Fault::Kind::ServerError));
    page->pullTableViewToRefresh();
    ASSERT_TRUE(waitUntil([this] { return toastText() == OrderDetailBaseViewController::FetchFailedText; }));
    uitest::settle();
    EXPECT_EQ(page->rowTexts().first(), QStringLiteral("70008801"));
    EXPECT_EQ(page->order()->orderId, QStringLiteral("8801"));
}

} // namespace
