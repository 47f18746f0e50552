// The review lists of an order against the sample portal: the buyer's rows with their state and
// button (none before the reviews are known, none after a failed fetch), the screens the
// buttons open and the refresh after them; the seller's sections, paged from the last row of the
// last section, and the picture pager of a review.
#include "ViewControllers/OrderReview/OrderReviewTestSupport.h"

#include "Core/Model/ProductReview.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/TableView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/OrderReview/OrderReviewActorCellView.h"
#include "ViewControllers/OrderReview/OrderReviewNotifications.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewDetailViewController.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewEditingViewController.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewManagementViewController.h"
#include "ViewControllers/OrderReview/ReceivedOrderReviewContentTableViewCell.h"
#include "ViewControllers/OrderReview/ReceivedOrderReviewManagementViewController.h"
#include "ViewControllers/OrderReview/ReceivedOrderReviewProductTableVewCell.h"
#include "ViewControllers/Shared/FormCells/PaymentButton.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"
#include "ViewControllers/Shared/ProductParts/ProductReviewContentInfoCellView.h"
#include "ViewControllers/Shop/ShopAlbumViewController.h"
#include "sample/ReplyHold.h"

namespace {

using Buyer = PlacedOrderReviewManagementViewController;
using Seller = ReceivedOrderReviewManagementViewController;
using Fault = sample::Fault;

// What one buyer's row shows, reduced to values that can be compared and printed. An empty Row
// means neither a state text nor a button.
struct Row
{
    QString state;
    QStringList buttons;
};

class OrderReviewListsTest : public orderreviewtest::OrderReviewTest
{
protected:
    // Pass wait as false when the test holds the reply back: the list can't settle before the hold
    // ends, so waiting here would fail the expectation.
    Buyer *openBuyerList(const std::shared_ptr<JurvanOrder> &order, bool wait = true)
    {
        auto *list = open<Buyer>(QStringLiteral("PlacedOrderReviewManagementViewController"),
                                 {{QStringLiteral("order"), QVariant::fromValue(order)}});
        if (wait)
            EXPECT_TRUE(waitUntil([list] { return settled(list); }));
        uitest::settle();
        return list;
    }
    Seller *openSellerList(const std::shared_ptr<JurvanOrder> &order)
    {
        auto *list = open<Seller>(QStringLiteral("ReceivedOrderReviewManagementViewController"),
                                  {{QStringLiteral("order"), QVariant::fromValue(order)}});
        EXPECT_TRUE(waitUntil([list] { return settled(list); }));
        uitest::settle();
        return list;
    }
    // Returns null when the table gives no cell for the row. The cast is unchecked, so the tag has
    // to stay on a view of this type.
    static OrderReviewActorCellView *buyerRowView(Buyer *list, int row)
    {
        pf::TableViewCell *cell = cellAt(list, row);
        return cell ? static_cast<OrderReviewActorCellView *>(cell->contentView()->viewWithTag(Buyer::kCellViewTag)) : nullptr;
    }
    static QList<Row> buyerRows(Buyer *list)
    {
        QList<Row> rows;
        for (int row = 0; row < list->tableView()->numberOfRowsInSection(0); ++row) {
            OrderReviewActorCellView *view = buyerRowView(list, row);
            Row shown{view->detailTextLabel()->text(), {}};
            for (const OrderActionItem &item : view->barButtonItems())
                shown.buttons.append(item.title);
            rows.append(shown);
        }
        return rows;
    }
    // Insists on exactly one button, so a row that offered two would fail here instead of having
    // its first one tapped. ASSERT_EQ leaves only this helper, which is why it returns void; the
    // calling test goes on.
    static void tapButton(Buyer *list, int row)
    {
        const QList<PaymentButton *> buttons = buyerRowView(list, row)->buttonItemView()->buttons();
        ASSERT_EQ(buttons.size(), 1);
        buttons.first()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
    }
    static pf::TableViewCell *sellerCell(Seller *list, int section, int row)
    {
        const pf::IndexPath path(section, row);
        // Scrolled without animation and settled before the cell is asked for, so that a row far
        // down, such as one of section 3, is on screen by then.
        list->tableView()->scrollToRowAtIndexPath(path, pf::TableView::ScrollPosition::Top, false);
        uitest::settle();
        return list->tableView()->cellForRowAtIndexPath(path);
    }
    static QString sellerState(Seller *list, int section)
    {
        auto *cell = qobject_cast<ReceivedOrderReviewProductTableVewCell *>(sellerCell(list, section, 0));
        // The text in angle brackets equals no expected state, so a missing cell fails the
        // comparison with a readable value instead of a crash.
        return cell ? cell->cellView()->detailTextLabel()->text() : QStringLiteral("<no cell>");
    }
};

// Lets EXPECT_EQ compare whole lists of rows; the button titles count in their order. It stands in
// Row's own namespace so that the templates of QList and GoogleTest find it by argument-dependent
// lookup.
bool operator==(const Row &a, const Row &b)
{
    return a.state == b.state && a.buttons == b.buttons;
}

// GoogleTest finds this by its name and signature and uses it in failure messages. The first row
// of order 9401 prints as 已评价 [查看评价] instead of as raw bytes.
void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.state.toStdString() << " [" << row.buttons.join(u',').toStdString() << "]";
}

TEST_F(OrderReviewListsTest, TheBuyerSeesEachProductsStateOnlyOnceTheReviewsAreKnown)
{
    const auto order = fetchOrder(QStringLiteral("9401"));
    Buyer *list = nullptr;
    {
        // The reply is held until this block ends, so the checks inside see the list between its
        // request and the answer.
        sample::ReplyHold holding(server, QStringLiteral("/api/product/reviews"));
        list = openBuyerList(order, false);
        ASSERT_TRUE(waitUntil([this] { return reviewRequests().size() == 1; }));
        EXPECT_EQ(list->navigationBar()->title(), QStringLiteral("评价详情"));
        // Three rows are there already, since there is one for each product of the order; only
        // their state and button depend on the reviews.
        EXPECT_EQ(buyerRows(list), (QList<Row>{{}, {}, {}})) << "no state and no button before the answer";
    }
    // Outside the block the hold is gone and the answer can arrive. Only from here on may the list
    // settle.
    ASSERT_TRUE(waitUntil([list] { return settled(list); }));
    uitest::settle();
    const auto asked = reviewRequests().first();
    EXPECT_EQ(asked.param("orderId"), QStringLiteral("9401"));
    // The first page asks without an offset value; the seller's second page, tested below, asks
    // from 20.
    EXPECT_EQ(asked.param("offset"), QString());
    EXPECT_EQ(asked.param("size"), QStringLiteral("20"));
    // A deleted review can still be looked at, so its row offers the same button as a standing
    // one. Only the product never reviewed offers to write one.
    const QList<Row> expected{{QStringLiteral("已评价"), {QStringLiteral("查看评价")}},
                              {QStringLiteral("评价已删除"), {QStringLiteral("查看评价")}},
                              {QStringLiteral("未评价"), {QStringLiteral("去评价")}}};
    EXPECT_EQ(buyerRows(list), expected);
    EXPECT_EQ(buyerRowView(list, 0)->priceCountLabel()->text(), QStringLiteral("159.00元 x1"));
    EXPECT_EQ(buyerRowView(list, 1)->priceCountLabel()->text(), QStringLiteral("88.80元 x2"));
}

// A failed fetch must not read as "未评价": that would invite a second review.
TEST_F(OrderReviewListsTest, AFailedFetchShowsNoStateAndAPullTriesAgain)
{
    const auto order = fetchOrder(QStringLiteral("9401"));
    // One failure is an error status, the other an answer that can't be parsed. Both have to end
    // in the same blank rows.
    for (const Fault::Kind kind : {Fault::Kind::ServerError, Fault::Kind::MalformedJson}) {
        // Injected before the list opens, because opening it starts the fetch that is meant to
        // fail.
        server.faults().inject(QStringLiteral("/api/product/reviews"), Fault::of(kind));
        Buyer *list = openBuyerList(order);
        EXPECT_FALSE(toastText().isEmpty());
        EXPECT_EQ(buyerRows(list), (QList<Row>{{}, {}, {}}));
        server.faults().clearAll();
        list->pullTableViewToRefresh();
        // A list also settles after a failed fetch, as the opening above relies on, so settling
        // alone wouldn't show that the pull succeeded. The reviews have to be known as well.
        ASSERT_TRUE(waitUntil([list] { return settled(list) && list->reviews().hasFetchedProductReviews(); }));
        uitest::settle();
        EXPECT_EQ(buyerRows(list).last(), (Row{QStringLiteral("未评价"), {QStringLiteral("去评价")}}));
        stack()->popToRootViewController(false);
    }
}

// Each button opens the screen of its own row's product; the list refreshes after the first
// notice from the screen it opened, and only once.
TEST_F(OrderReviewListsTest, ButtonsOpenTheirProductsScreensAndTheListRefreshesAfterThem)
{
    const auto order = fetchOrder(QStringLiteral("9401"));
    Buyer *list = openBuyerList(order);
    auto &center = pf::NotificationCenter::defaultCenter();
    // Posts the notice twice and returns how many review requests followed. The log is cleared
    // first, so 1 means that the second notice started no refresh.
    const auto refreshesAfter = [&](const QString &notification) {
        server.requests().clear();
        center.post(notification);
        center.post(notification);
        EXPECT_TRUE(waitUntil([this] { return reviewRequests().size() == 1; }));
        EXPECT_TRUE(waitUntil([list] { return settled(list); }));
        // Gives a refresh queued by the second notice time to show up. Counted earlier, the result
        // could be 1 even if the list had listened twice.
        waitForPostedTasks();
        uitest::settle();
        return reviewRequests().size();
    };

    tapButton(list, 2);
    auto *editor = qobject_cast<PlacedOrderReviewEditingViewController *>(stack()->topViewController());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->productInfo()->productId, QStringLiteral("8109"));
    // Shared pointers compare by address, so the editor has to hold the very order the list holds,
    // not an equal copy.
    EXPECT_EQ(editor->order(), order);
    stack()->popViewController(false);
    uitest::settle();
    EXPECT_EQ(refreshesAfter(PlacedOrderReviewEditingViewControllerDidReviewNotification), 1);

    tapButton(list, 1);
    auto *detail = qobject_cast<PlacedOrderReviewDetailViewController *>(stack()->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->productInfo()->productId, QStringLiteral("8107"));
    // No reply is awaited before this check: the review has to be there as soon as the pushed
    // screen has settled.
    ASSERT_NE(detail->productReview(), nullptr);
    EXPECT_EQ(detail->productReview()->reviewId, QStringLiteral("94002"));
    stack()->popViewController(false);
    uitest::settle();
    EXPECT_EQ(refreshesAfter(PlacedOrderReviewDetailViewControllerDidRemoveNotification), 1);

    // Both screens opened above have had their notice, and none was pushed since, so this one must
    // start no request.
    server.requests().clear();
    center.post(PlacedOrderReviewEditingViewControllerDidReviewNotification);
    waitForPostedTasks();
    EXPECT_EQ(reviewRequests().size(), 0) << "heard only between a push and its first notice";
}

// Sections of three rows: the footer belongs to the last row of the last section, so the
// fourth product's review, on the second page, is found.
TEST_F(OrderReviewListsTest, TheSellersListPagesFromItsLastRow)
{
    const auto order = fetchOrder(QStringLiteral("9404"));
    Seller *list = openSellerList(order);
    pf::TableView *table = list->tableView();
    ASSERT_EQ(table->numberOfSections(), 4);
    for (int section = 0; section < 4; ++section)
        EXPECT_EQ(table->numberOfRowsInSection(section), 3);
    // The first page holds 20 of the 22 reviews. The fourth product's review is among the other
    // two, which is why section 3 reads 未评价 until the second page arrives.
    EXPECT_EQ(list->reviews().reviews().size(), 20);
    EXPECT_EQ(sellerState(list, 0), QStringLiteral("已评价"));
    EXPECT_EQ(sellerState(list, 3), QStringLiteral("未评价"));
    // A product without a review keeps its review rows, filled from no review.
    const auto &rows = list->dataSource().at(3)->rows;
    EXPECT_EQ(rows.at(1)->attachment, nullptr);
    EXPECT_EQ(rows.at(2)->attachment, nullptr);
    EXPECT_NE(list->dataSource().at(0)->rows.at(2)->attachment, nullptr);

    server.requests().clear();
    dragPastTheEnd(list);
    // Checked before any wait, since the drag itself has to start the fetch and the flag falls
    // again once the reply is taken.
    ASSERT_TRUE(list->isFetchingMore());
    ASSERT_TRUE(waitUntil([list] { return settled(list); }));
    uitest::settle();
    ASSERT_EQ(reviewRequests().size(), 1);
    // The next page starts after the reviews already held: 20 are loaded, so the offset is 20, and
    // the 2 that come back make 22.
    EXPECT_EQ(reviewRequests().first().param("offset"), QStringLiteral("20"));
    EXPECT_EQ(list->reviews().reviews().size(), 22);
    EXPECT_EQ(sellerState(list, 3), QStringLiteral("已评价"));
    EXPECT_TRUE(list->isNoMore());

    // With nothing left to load, a second drag must send nothing. The log was last cleared before
    // the first drag, so the count stays at 1.
    dragPastTheEnd(list);
    EXPECT_FALSE(list->isFetchingMore());
    EXPECT_EQ(reviewRequests().size(), 1);
}

TEST_F(OrderReviewListsTest, AReviewsPictureOpensThePagerThere)
{
    const auto order = fetchOrder(QStringLiteral("9401"));
    Seller *list = openSellerList(order);
    // Row 2 of a section is the one that carries the review's content and pictures; row 0 is the
    // product line that sellerState reads.
    auto *cell = qobject_cast<ReceivedOrderReviewContentTableViewCell *>(sellerCell(list, 0, 2));
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->productReview()->images.size(), 2);
    EXPECT_EQ(cell->delegate(), list);
    // Calls the cell's own handler in place of a tap on the second picture. The image source
    // passed is empty, so the pager has to take its pictures from the review and its page from the
    // index.
    cell->cellViewDidSelectImage(cell->cellView(), JurvanImageSource(), 1);
    uitest::settle();
    auto *album = qobject_cast<ShopAlbumViewController *>(stack()->topViewController());
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->pictures().size(), 2);
    EXPECT_EQ(album->currentPageIndex(), 1);
}

} // namespace
