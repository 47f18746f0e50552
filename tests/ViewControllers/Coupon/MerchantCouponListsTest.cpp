/*
 * Drives a merchant's coupon lists against the sample server: the valid coupons of one shop, its
 * expired ones, and an overview across the merchant's shops. Each test pushes a screen, waits for
 * its sections or its refresh to be ready, and only then reads the data, the visible texts and the
 * recorded requests. Row and header taps are followed to the screen they open. Faults injected
 * into the server show what a list keeps or leaves out when loading fails, and must be cleared
 * before later requests are expected to succeed.
 */
#include "ViewControllers/Coupon/MerchantCouponTestSupport.h"

#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Coupon/CouponCheckViewController.h"
#include "ViewControllers/Coupon/CouponCreateViewController.h"
#include "ViewControllers/Coupon/CouponListRules.h"
#include "ViewControllers/Coupon/CouponManagementListViewController.h"
#include "ViewControllers/Coupon/CouponNumberInputCell.h"
#include "ViewControllers/Coupon/CouponNumberInputViewController.h"
#include "ViewControllers/Coupon/CouponOutdatedListViewController.h"
#include "ViewControllers/Coupon/JurvanCouponBriefTableViewCell.h"

namespace {

using sample::Fault;
using List = CouponManagementListViewController;
using Overview = CouponNumberInputViewController;

class MerchantCouponListsTest : public coupontest::MerchantCouponScreenTest
{
protected:
    // Keeps the order of the list, so comparing the result checks the order of the coupons as well
    // as their names.
    static QStringList titles(const QList<std::shared_ptr<JurvanCoupon>> &coupons)
    {
        QStringList found;
        for (const auto &coupon : coupons)
            found.append(coupon->title);
        return found;
    }
    // A finger on the row of the table's header (its gap above is 20 points).
    void tapHeaderRow(pf::TableView *table)
    {
        // Converting to a null view gives window coordinates, which the finger works in. The
        // height of 42 lies 22 points below the gap, inside the row itself.
        pf::View *header = table->tableHeaderView();
        uitest::Finger finger(window());
        finger.down(header->convertPointTo(QPointF(160, 42), nullptr), 1000);
        finger.up();
        uitest::settle();
    }
};

} // namespace

TEST_F(MerchantCouponListsTest, TheShopsValidCouponsLeadToTheirPagesAndTheExpiredOnes)
{
    List *list = push(new List(shop(QStringLiteral("6003"))));
    // Waiting for the sections comes first, because the coupons arrive with the server's reply and
    // data() is read right after.
    ASSERT_TRUE(sectionsShown(list->tableView(), 2));
    EXPECT_EQ(titles(list->data()), (QStringList{"鲜果满五十减八", "杨梅季整点秒杀券"}));
    // The shop's list asks for status 0 only; the expired coupons are reached through a screen of
    // their own.
    EXPECT_EQ(requestsTo(QStringLiteral("coupon/shop")).first().param(QStringLiteral("status")), QStringLiteral("0"));
    shoot(QStringLiteral("merchant-coupon-list"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {List::Title, List::AddText, List::SectionTitle,
                                                                   QStringLiteral("鲜果满五十减八")}));

    // Each coupon has a section to itself here, so section 1, row 0 is the second coupon,
    // data().at(1).
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(1, 0));
    uitest::settle();
    auto *page = qobject_cast<CouponCheckViewController *>(top());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->coupon()->couponId, list->data().at(1)->couponId);
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(page->view(), {QStringLiteral("查看领取的用户"), QStringLiteral("编辑修改")}));
    EXPECT_EQ(page->navigationBar()->rightButton(), nullptr) << "no share button";
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(page->couponCountView(), {QStringLiteral("当前剩余数量")}));
    // The search covers only the bar with the count, the place where a claim button would stand.
    EXPECT_FALSE(uitest::showsTexts(page->couponCountView(), {CouponClaimButtonRules::ClaimTitle}))
        << "the owner's bar offers no claim";
    shoot(QStringLiteral("merchant-coupon-page"));

    // Going back to the list without animation puts it on top again, so the expired list is opened
    // from there and not from the coupon page.
    stack->popToViewController(list, false);
    list->handleOutdatedCouponTap();
    uitest::settle();
    auto *outdated = qobject_cast<CouponOutdatedListViewController *>(top());
    ASSERT_TRUE(outdated);
    ASSERT_TRUE(sectionsShown(outdated->tableView(), 1));
    EXPECT_EQ(titles(outdated->data()), QStringList{"端午节鲜果券"});
    shoot(QStringLiteral("merchant-coupon-outdated-list"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {CouponOutdatedListViewController::Title,
                                                                   QStringLiteral("有效期: 已过期")}));
    outdated->tableViewDidSelectRowAtIndexPath(outdated->tableView(), pf::IndexPath(0, 0));
    uitest::settle();
    page = qobject_cast<CouponCheckViewController *>(top());
    ASSERT_TRUE(page);
    // A coupon opened from the expired list can be looked at but not edited: the page carries the
    // flag, and the edit entry shown for the valid coupon is gone.
    EXPECT_TRUE(page->disableEditAction());
    EXPECT_FALSE(uitest::showsTexts<RLBAttributedLabel>(page->view(), {QStringLiteral("编辑修改")}));
}

TEST_F(MerchantCouponListsTest, AnEmptyOrClosedShopAndAFailedLoad)
{
    List *empty = push(new List(shop(QStringLiteral("6014"))));
    // An empty list still has one section, which holds the row saying so. The wait makes sure that
    // this comes from an answered request.
    ASSERT_TRUE(waitUntil([&] { return empty->shouldShowNonCell(); }));
    EXPECT_TRUE(sectionsShown(empty->tableView(), 1));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {List::EmptyText, List::OutdatedText}));

    // The same shop is used with its coupon function off and then on, so the flag alone decides
    // both the text of the header row and whether a tap opens the create screen.
    List *closed = push(new List(shop(QStringLiteral("6003"), false)));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {List::AddClosedText}));
    tapHeaderRow(closed->tableView());
    EXPECT_EQ(top(), closed) << "a closed coupon function adds nothing";
    List *open = push(new List(shop(QStringLiteral("6003"))));
    tapHeaderRow(open->tableView());
    EXPECT_TRUE(qobject_cast<CouponCreateViewController *>(top())) << "an open one adds a coupon";

    // The fault has to be in place before the push, so that the new list's first load meets it.
    server.faults().inject(QStringLiteral("/api/coupon/shop"), Fault::of(Fault::Kind::ServerError));
    List *failed = push(new List(shop(QStringLiteral("6003"))));
    EXPECT_TRUE(toastShows(CouponListRules::LoadFailedToast));
    // A failed load gives no sections, unlike a shop without coupons, which gives one. That keeps
    // an error from looking like an empty shop.
    EXPECT_EQ(failed->tableView()->numberOfSections(), 0) << "no coupon and no 空 row";

    List *noShop = push(new List(shop(QString())));
    EXPECT_EQ(noShop->tableView()->numberOfSections(), 0);
    server.faults().clearAll();
}

TEST_F(MerchantCouponListsTest, TheOverviewListsEveryCouponAndKeepsThemOnAFailedRefresh)
{
    auto *overview = push(new Overview);
    ASSERT_TRUE(sectionsShown(overview->tableView(), 1));
    EXPECT_EQ(overview->dataArray().size(), 7) << "the coupons of 6003 and 6006";
    const sample::RecordedRequest asked = requestsTo(QStringLiteral("coupon/shop")).first();
    // The overview sends status -2 where a shop's list sends 0, and leaves itemId out altogether,
    // so the reply is not tied to one item.
    EXPECT_EQ(asked.param(QStringLiteral("status")), QStringLiteral("-2"));
    EXPECT_FALSE(asked.hasParam(QStringLiteral("itemId")));
    EXPECT_FALSE(overview->isRefreshSubview());
    shoot(QStringLiteral("coupon-overview"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {Overview::Title, Overview::SectionTitle, QStringLiteral("鲜果满五十减八"),
                                               QStringLiteral("已领取:41"), QStringLiteral("已使用:17")}));
    // Each row holds its three lines inside its frame, and the last one shows whole at the end.
    pf::TableView *table = overview->tableView();
    // The overview puts its coupons as rows in one section, unlike the shop's list with a section
    // for each. With seven coupons the last row is 6.
    const int last = table->numberOfRowsInSection(0) - 1;
    table->scrollToRowAtIndexPath(pf::IndexPath(0, last), pf::TableView::ScrollPosition::Bottom, false);
    uitest::settle();
    // findChildren returns hidden rows too, and a row may have no coupon; such rows say nothing
    // about the layout and are skipped.
    for (auto *row : table->findChildren<CouponNumberInputCell *>()) {
        if (row->isHidden() || !row->coupon())
            continue;
        EXPECT_LE(row->usedUsersCount()->frame().bottom(), row->bounds().height() - CouponNumberInputCell::kTitleTop)
            << row->coupon()->title.toStdString();
    }
    // The row and the table are both converted to window coordinates, since frames from different
    // views cannot be compared directly.
    const QRectF lastRow = table->convertRectTo(table->rectForRowAtIndexPath(pf::IndexPath(0, last)), nullptr);
    EXPECT_LE(lastRow.bottom(), table->convertRectTo(table->bounds(), nullptr).bottom());
    EXPECT_LE(lastRow.bottom(), window().bounds().bottom());
    shoot(QStringLiteral("coupon-overview-end"));

    server.faults().inject(QStringLiteral("/api/coupon/shop"), Fault::of(Fault::Kind::ServerError));
    // The second pull comes while the first is still waiting for its reply. The count of 2 below
    // is therefore the first load plus one refresh.
    overview->pullTableViewToRefresh();
    overview->pullTableViewToRefresh();
    EXPECT_TRUE(toastShows(Overview::FailedToast));
    server.faults().clearAll();
    EXPECT_EQ(requestsTo(QStringLiteral("coupon/shop")).size(), 2) << "a pull while one runs starts nothing";
    // The failed refresh must leave the seven loaded coupons and their section in place, so a row
    // can still be opened afterwards.
    EXPECT_EQ(overview->dataArray().size(), 7);
    EXPECT_EQ(overview->tableView()->numberOfSections(), 1);

    overview->tableViewDidSelectRowAtIndexPath(overview->tableView(), pf::IndexPath(0, 0));
    uitest::settle();
    ASSERT_TRUE(qobject_cast<CouponCheckViewController *>(top()));
}

TEST_F(MerchantCouponListsTest, AMerchantWithoutCouponsSeesTheInvitation)
{
    // Signing in again replaces the fixture's account, and has to happen before the overview is
    // created so that it loads for this user.
    signIn(QStringLiteral("xiaobian"));
    auto *overview = push(new Overview);
    // The table is judged only after the refresh has ended, because having no sections proves
    // nothing while a reply is still due.
    ASSERT_TRUE(waitUntil([&] { return !overview->isRefreshSubview(); }));
    uitest::settle();
    EXPECT_EQ(overview->tableView()->numberOfSections(), 0);
    shoot(QStringLiteral("coupon-overview-empty"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {Overview::EmptyText}));
    EXPECT_FALSE(uitest::showsTexts(&window(), {Overview::SectionTitle}));
}
