/*
 * Checks the list of one shop's coupons: its request, its title with the count, the detail screen
 * behind a row, and how it reloads. Each test opens the list for a shop id and waits for rows or
 * recorded requests. Reloads are started by posting the update notification, and injected server
 * faults show what a failed one leaves behind.
 */
#include "ViewControllers/Coupon/CouponNumberTestSupport.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Coupon/CouponListViewController.h"
#include "ViewControllers/Coupon/JurvanCouponFlashsaleTableViewCell.h"
#include "sample/Fault.h"

namespace {

using CouponListScreen = CouponListViewController;

class CouponListViewControllerTest : public coupontest::CouponNumberScreenTest
{
protected:
    // The shop carries only its id, which is what the list needs to make its request. It is set
    // before the push, so the first load can use it.
    CouponListScreen *open(const QString &shopId)
    {
        auto shop = std::make_shared<JurvanShop>();
        shop->formId = shopId;
        auto *list = new CouponListScreen;
        list->setForm(shop);
        return push(list);
    }
    // Counts from the start of the test and includes requests that were answered with a fault.
    int requestsForTheList() { return int(requestsTo(QStringLiteral("coupon/shop")).size()); }
};

} // namespace

TEST_F(CouponListViewControllerTest, ListsTheShopsValidCouponsAndCountsThemInTheTitle)
{
    CouponListScreen *list = open(QStringLiteral("6003"));
    // There are no hairline rows in this list: two coupons are two rows, and a row's index is also
    // its index in data().
    ASSERT_TRUE(waitUntil([&] { return list->tableView()->numberOfRowsInSection(0) == 2; }));
    const auto request = requestsTo(QStringLiteral("coupon/shop")).first();
    EXPECT_EQ(request.param("itemId"), QStringLiteral("6003"));
    EXPECT_EQ(request.param("status"), QStringLiteral("0"));
    EXPECT_EQ(list->navigationBar()->title(), QStringLiteral("优惠券（2张）"));
    EXPECT_EQ(list->title(), QStringLiteral("优惠券（2张）"));
    EXPECT_NE(qobject_cast<JurvanCouponFlashsaleTableViewCell *>(
                  list->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0))),
              nullptr);
    shoot(QStringLiteral("coupon-shop-list"));

    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, 1));
    uitest::settle();
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_EQ(lastOpened()->className, QStringLiteral("CouponDetailViewController"));
    // Compares pointers, so the detail screen must receive the very record the list holds, not an
    // equal copy.
    EXPECT_EQ(lastOpened()->coupon, pf::CodingPtr(list->data().at(1)));
}

TEST_F(CouponListViewControllerTest, AShopWithoutValidCouponsHasNoCountInItsTitle)
{
    CouponListScreen *list = open(QStringLiteral("6100"));
    // With no rows to wait for, the recorded request marks the load, and the absent toast tells an
    // empty shop from a failed one.
    ASSERT_TRUE(waitUntil([&] { return requestsForTheList() == 1 && toastText().isNull(); }));
    uitest::settle();
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_EQ(list->navigationBar()->title(), QStringLiteral("优惠券"));
}

// A detail page that saw its coupon change phase asks for the list again; a failed reload keeps
// the rows on screen.
TEST_F(CouponListViewControllerTest, AReloadReplacesTheRowsOnlyWhenTheReplyComes)
{
    CouponListScreen *list = open(QStringLiteral("6003"));
    ASSERT_TRUE(waitUntil([&] { return list->tableView()->numberOfRowsInSection(0) == 2; }));
    server.faults().inject("/api/coupon/shop", sample::Fault::of(sample::Fault::Kind::ServerError));
    pf::NotificationCenter::defaultCenter().post(CouponListScreen::UpdateNotification);
    // Checked straight after the post, before any waiting, so it would catch a list that empties
    // itself when a reload starts.
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2) << "the rows stay while the list loads";
    ASSERT_TRUE(waitUntil([&] { return toastText() == CouponListScreen::FailedText; }));
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
    EXPECT_EQ(list->data().size(), 2);
    server.faults().clearAll();
    pf::NotificationCenter::defaultCenter().post(CouponListScreen::UpdateNotification);
    // Three requests: the first load, the reload that failed and this one.
    EXPECT_TRUE(waitUntil([&] { return requestsForTheList() == 3; }));
}
