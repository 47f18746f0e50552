/*
 * Walks the buyer's and the seller's order lists through their tabs, checks what each tab shows
 * and writes a picture of it. shootTabs does the shared work: it switches the tab, waits for that
 * tab's own request to finish, then compares the visible texts with the list's items and rules.
 * The tests then go back to the first tab for one particular order, loading further pages where
 * needed, and a third test covers an account with no orders. Pictures are written after the window
 * has come to rest, since a moving frame would differ from run to run.
 */
#include "ViewControllers/Payment/OrderListTestSupport.h"

#include "Platform/UI/ViewRenderer.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "ViewControllers/Payment/OrderManagementIndicatorView.h"
#include "ViewControllers/Payment/OrderManagementSegmentedItem.h"
#include "ViewControllers/Payment/PlacedOrderManagementViewController.h"
#include "ViewControllers/Payment/ProductsAmountTableViewCell.h"
#include "ViewControllers/Payment/ReceivedGroupOrderIndicatorTableViewCell.h"
#include "ViewControllers/Payment/ReceivedOrderManagementViewController.h"
#include "Platform/UI/ScreenTexts.h"

#include <QImage>

#include <algorithm>

namespace {

class OrderListScreenshotTest : public ordertest::OrderListTest
{
protected:
    // Looks through the cells on screen, not the whole table; the cast gives null for a cell of
    // another class, which any_of reads as false.
    template <typename Cell>
    static bool shows(OrderManagementBaseViewController *list)
    {
        const auto cells = list->tableView()->visibleCells();
        return std::any_of(cells.begin(), cells.end(), [](pf::TableViewCell *cell) { return qobject_cast<Cell *>(cell); });
    }

    // Every tab of the list, its first page at the top, then the foot of the last page.
    void shootTabs(OrderManagementBaseViewController *list, const QString &prefix)
    {
        for (int tab = 0; tab < list->segmentedItems().size(); ++tab) {
            // The test drives the tab change itself: first the selection in the tab row, then the
            // list's handler for it.
            list->segmentedView()->selectItemAtIndexPath(pf::IndexPath(0, tab));
            list->segmentedViewDidSelectItemAtIndexPath(list->segmentedView(), pf::IndexPath(0, tab));
            ASSERT_TRUE(waitUntil([&] {
                uitest::settle();
                // Both conditions are needed. Before the new request goes out the list may already
                // be idle from the previous tab, so the newest request must also carry this tab's
                // status. last() needs at least one request, which is why callers wait for loaded
                // first.
                return listRequests().last().param("status") == list->segmentedItems().at(tab)->status && !list->isRefreshing();
            }));
            ASSERT_TRUE(uitest::waitForRest(&window()));
            const QStringList texts = uitest::visibleTexts(list->view());
            EXPECT_TRUE(texts.contains(list->segmentedItems().at(tab)->title));
            // Badges of the other tabs are checked too, so on each tab the whole row of counts
            // must be visible.
            for (const auto &item : list->segmentedItems())
                if (!item->badge.isEmpty())
                    EXPECT_TRUE(texts.contains(item->badge)) << item->title.toStdString();
            // Rows and notice exclude each other: with orders the notice is hidden and a goods
            // total or a group summary is on screen, without orders the notice text is.
            if (list->rules().count() > 0) {
                EXPECT_TRUE(list->indicatorView()->isHidden());
                EXPECT_TRUE(shows<ProductsAmountTableViewCell>(list) || shows<ReceivedGroupOrderIndicatorTableViewCell>(list))
                    << prefix.toStdString() << tab;
            } else {
                EXPECT_TRUE(texts.contains(OrderManagementBaseViewController::EmptyText));
            }
            // The second tab of the buyer's list gives order-list-buyer-tab1.
            writeShot(QStringLiteral("%1-tab%2").arg(prefix).arg(tab));
        }
    }
};

TEST_F(OrderListScreenshotTest, TheBuyersListOnEachTabAndAtItsFoot)
{
    signIn(QStringLiteral("aming"));
    auto *list = open<PlacedOrderManagementViewController>();
    ASSERT_TRUE(loaded(list));
    shootTabs(list, QStringLiteral("order-list-buyer"));

    // shootTabs ends on the last tab, so the first one is chosen again before the order is looked
    // for.
    list->segmentedView()->selectItemAtIndexPath(pf::IndexPath(0, 0));
    list->segmentedViewDidSelectItemAtIndexPath(list->segmentedView(), pf::IndexPath(0, 0));
    ASSERT_TRUE(loaded(list));
    // footerOf also loads pages until it meets the order and scrolls its action line into view, so
    // this check prepares the shot below.
    ASSERT_NE(footerOf(list, QStringLiteral("8908")), nullptr) << "the group-buy order with its share button";
    ASSERT_TRUE(uitest::waitForRest(&window()));
    EXPECT_TRUE(uitest::visibleTexts(list->view()).contains(QStringLiteral("分享获免单")));
    writeShot(QStringLiteral("order-list-buyer-share"));
}

TEST_F(OrderListScreenshotTest, TheSellersListOnEachTabWithItsGroupPurchase)
{
    signIn(QStringLiteral("aming"));
    auto *list = open<ReceivedOrderManagementViewController>();
    ASSERT_TRUE(loaded(list));
    shootTabs(list, QStringLiteral("order-list-seller"));

    list->segmentedView()->selectItemAtIndexPath(pf::IndexPath(0, 0));
    list->segmentedViewDidSelectItemAtIndexPath(list->segmentedView(), pf::IndexPath(0, 0));
    ASSERT_TRUE(loaded(list));
    // A section number is also the order's index in the rules, which is what lets the same value
    // serve orderAt below; -1 would mean the order was not found.
    const int group = sectionOf(list, QStringLiteral("8950"));
    ASSERT_GE(group, 0);
    list->tableView()->scrollToRowAtIndexPath(pf::IndexPath(group, 0), pf::TableView::ScrollPosition::Top, false);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    auto *row = qobject_cast<ReceivedGroupOrderIndicatorTableViewCell *>(list->tableView()->cellForRowAtIndexPath(pf::IndexPath(group, 0)));
    ASSERT_NE(row, nullptr);
    // The row must have the height its class computes for this very order, or the summary would be
    // cut off or leave a gap.
    EXPECT_EQ(row->frame().height(), ReceivedGroupOrderIndicatorTableViewCell::heightForOrder(list->rules().orderAt(group)));
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(group), 1) << "one summary row for the group purchase";
    writeShot(QStringLiteral("order-list-seller-group"));
}

// This account has no placed orders, so the table has no sections and the notice is what remains
// on screen.
TEST_F(OrderListScreenshotTest, AListWithoutOrdersShowsItsNotice)
{
    signIn(QStringLiteral("xiaobian"));
    auto *list = open<PlacedOrderManagementViewController>();
    ASSERT_TRUE(loaded(list));
    ASSERT_TRUE(uitest::waitForRest(&window()));
    EXPECT_EQ(list->tableView()->numberOfSections(), 0);
    ASSERT_FALSE(list->indicatorView()->isHidden());
    EXPECT_TRUE(uitest::visibleTexts(list->view()).contains(OrderManagementBaseViewController::EmptyText));
    // The notice is measured in the coordinates of the list's view. Its centre should be half of
    // 320 × 568, which is (160, 284), with one point allowed for rounding.
    const QRectF notice = list->indicatorView()->convertRectTo(list->indicatorView()->bounds(), list->view());
    EXPECT_NEAR(notice.center().x(), 160, 1);
    EXPECT_NEAR(notice.center().y(), 284, 1) << "centred on the screen";
    writeShot(QStringLiteral("order-list-empty"));
}

} // namespace
