/*
 * Drives the refund complaint screen against the sample server, from opening it with a fetched
 * order to the request it sends. The fixture fetches an order, hands it to a screen made by name
 * and pushes that screen; the tests then read its table, type a reason and tap submit. Results are
 * checked through alerts, toasts, recorded requests and the count of the notification, which
 * open() starts counting before the page is pushed.
 */
#include "ViewControllers/Payment/OrderActionsTestSupport.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/Model/JurvanOrder.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Payment/ComplainDetailViewController.h"
#include "ViewControllers/Payment/CountTitleHeaderView.h"
#include "ViewControllers/Payment/TextViewTableViewCell.h"
#include "sample/ReplyHold.h"

namespace {

using Complaint = ComplainDetailViewController;

class ComplainDetailViewControllerTest : public orderacts::OrderActionsTest
{
protected:
    std::shared_ptr<JurvanOrder> fetchOrder(const QString &orderId)
    {
        std::shared_ptr<JurvanOrder> order;
        JurvanSDLibraryOrders::getOrderWithOrderId(orderId, [&order](const QJsonValue &reply, const std::optional<pf::Error> &) {
            order = JurvanOrder::fromDictionary(reply);
        });
        // The reply comes through a callback, so the order is read only after this wait. If none
        // comes, the expectation fails and a null order is returned.
        EXPECT_TRUE(waitUntil([&order] { return order != nullptr; }));
        return order;
    }
    // Made by name and given its order, as the buyer's list and detail open it.
    Complaint *open(const QString &orderId)
    {
        auto screen = ScreenByName::make(QStringLiteral("ComplainDetailViewController"));
        EXPECT_TRUE(ScreenByName::set(screen.get(), "order", QVariant::fromValue(fetchOrder(orderId))));
        count(Complaint::DidComplainNotification);
        // release() gives up the unique_ptr's ownership, so the page is not destroyed when open()
        // returns.
        auto *page = push(qobject_cast<Complaint *>(screen.release()));
        EXPECT_TRUE(uitest::waitForRest(&window()));
        return page;
    }
    // The reason box sits in the second section, so it is scrolled into view and settled before
    // the visible cells are searched. The result is null if no such cell is on screen.
    TextViewTableViewCell *reasonCell(Complaint *page)
    {
        page->tableView()->scrollToRowAtIndexPath(pf::IndexPath(1, 0), pf::TableView::ScrollPosition::Top, false);
        uitest::settle();
        return visibleCells<TextViewTableViewCell>(page->tableView()).value(0);
    }
};

TEST_F(ComplainDetailViewControllerTest, TheOrderSummaryTotalsInCents)
{
    signIn(QStringLiteral("xiaoyu"));
    Complaint *page = open(QStringLiteral("9004"));
    EXPECT_EQ(page->title(), QStringLiteral("退款申诉"));
    const QList<QStringList> rows = rowTexts(page->dataSource());
    // One list per section: the order summary, then the reason box.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0), (QStringList{QStringLiteral("订单号"), QStringLiteral("下单时间"), QStringLiteral("支付方式"),
                                       QStringLiteral("云溪蜜桔（五斤）"), QStringLiteral("去年的冬枣"),
                                       QStringLiteral("3件商品  共计：25.50元")}));
    EXPECT_EQ(page->dataSource().dataSource().at(0)->rows.at(2)->detailText, QStringLiteral("支付宝已支付"));
    // Row 4 is the last product, directly above the total in row 5.
    EXPECT_TRUE(page->dataSource().dataSource().at(0)->rows.at(4)->separatorHidden);
    EXPECT_EQ(rows.at(1), QStringList{QString()}) << "the reason box";
}

TEST_F(ComplainDetailViewControllerTest, AReasonOfOneToAHundredUnitsIsSentOnceAndPostedAtOnce)
{
    signIn(QStringLiteral("xiaoyu"));
    Complaint *page = open(QStringLiteral("9004"));
    TextViewTableViewCell *cell = reasonCell(page);
    ASSERT_NE(cell, nullptr);
    // The two lengths just outside the range of 1 to 100 units. Each must raise the alert, which
    // is answered before the next round so that the second alert is a new one.
    for (const QString &wrong : {QString(), QString(101, u'理')}) {
        cell->textView()->setText(wrong);
        tap(page->submitButton());
        ASSERT_NE(shownAlert(), nullptr) << wrong.size();
        EXPECT_EQ(shownAlert()->title(), Complaint::WrongReasonText);
        ASSERT_TRUE(answerAlert(QStringLiteral("确定")));
    }
    EXPECT_TRUE(cell->headerView()->countLabel()->text().contains(QStringLiteral("101/100")));
    // Neither rejected text may have reached the server.
    EXPECT_TRUE(requestsTo("/api/refund/complain").isEmpty());

    const QString reason = QString(98, u'理') + QStringLiteral("😀"); // 100 units
    cell->textView()->setText(reason);
    {
        // Keeps the server's reply back until the block ends, so the state while sending can be
        // examined.
        sample::ReplyHold sending(server, QStringLiteral("/api/refund/complain"));
        tap(page->submitButton());
        ASSERT_TRUE(waitUntil([this] { return requestsTo("/api/refund/complain").size() == 1; }));
        EXPECT_TRUE(toastShows(Complaint::SendingText));
        EXPECT_FALSE(page->submitButton()->isEnabled());
        // Calls submit() directly because the disabled button would swallow a tap; the page itself
        // must ignore a second call while the first is under way.
        page->submit();
    }
    EXPECT_TRUE(toastShows(Complaint::SentText));
    EXPECT_EQ(posts(Complaint::DidComplainNotification), 1);
    const sample::RecordedRequest sent = requestsTo("/api/refund/complain").first();
    EXPECT_EQ(sent.param(QStringLiteral("orderId")), QStringLiteral("9004"));
    EXPECT_EQ(sent.param(QStringLiteral("reason")), reason);
    // After success a further submit() must stay without effect as well, so the request count
    // remains 1.
    page->submit();
    uitest::settle();
    EXPECT_EQ(requestsTo("/api/refund/complain").size(), 1);
}

TEST_F(ComplainDetailViewControllerTest, ARefusedComplaintCanBeSentAgain)
{
    signIn(QStringLiteral("xiaoyu"));
    Complaint *page = open(QStringLiteral("9001")); // not the buyer's
    reasonCell(page)->textView()->setText(QStringLiteral(" "));
    tap(page->submitButton());
    EXPECT_TRUE(toastShows(QStringLiteral("该订单不能申诉")));
    EXPECT_EQ(requestsTo("/api/refund/complain").first().param(QStringLiteral("reason")), QStringLiteral(" "))
        << "a single space counts";
    EXPECT_EQ(posts(Complaint::DidComplainNotification), 0);
    // A refusal by the server must enable the button again, unlike the state while sending.
    EXPECT_TRUE(page->submitButton()->isEnabled());
}

} // namespace
