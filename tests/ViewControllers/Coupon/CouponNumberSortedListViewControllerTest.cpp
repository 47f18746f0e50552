/*
 * Drives the coupon number list screen against the sample server, from sign-in to the rows on
 * show. The fixture opens the list as aming, pulls for further pages and switches segments by
 * making the same calls a user's touch would lead to. The tests then compare the table's sections,
 * one per number, with the requests the server recorded. Replies arrive later than the calls that
 * ask for them, so a test waits for the expected section count before it looks at cells or paging
 * state.
 */
#include "ViewControllers/Coupon/CouponNumberTestSupport.h"

#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Coupon/CouponNumberQRCodeShopViewController.h"
#include "ViewControllers/Coupon/CouponNumberSortedListViewController.h"
#include "ViewControllers/Coupon/CouponNumberSortedOutdatedTableViewCell.h"
#include "ViewControllers/Shared/ShopCells/ShopDetailNotifications.h"

namespace {

using SortedListScreen = CouponNumberSortedListViewController;

class CouponNumberSortedListViewControllerTest : public coupontest::CouponNumberScreenTest
{
protected:
    // The default of 10 is the first page of aming's 26 unused numbers. The count is checked with
    // EXPECT because gtest's ASSERT macros need a function that returns void, so a failed wait is
    // reported and the test still goes on.
    SortedListScreen *open(int sections = 10)
    {
        signIn(QStringLiteral("aming"));
        SortedListScreen *list = push(new SortedListScreen);
        EXPECT_TRUE(sectionsShown(list->tableView(), sections));
        return list;
    }
    // Shows the last row, then lets the footer ask for a page as a drag past the end does.
    static void pullMore(SortedListScreen *list)
    {
        pf::TableView *table = list->tableView();
        // Row 0 of the last section is the last row, as each number has a section of its own. The
        // table must therefore hold at least one section.
        table->scrollToRowAtIndexPath(pf::IndexPath(table->numberOfSections() - 1, 0),
                                      pf::TableView::ScrollPosition::Bottom, false);
        uitest::settle();
        // The scroll may already have started a load; asking again would add a second request and
        // upset the recorded list.
        if (!list->refreshFooterDataSourceIsLoading(list->tableFooterView()))
            list->refreshFooterDidTriggerRefresh(list->tableFooterView());
    }
    static void selectSegment(SortedListScreen *list, int index)
    {
        list->segmentedView()->selectItemAtIndexPath(pf::IndexPath(0, index));
        // The delegate method is called by hand after the selection, with the segment's position
        // as the row of section 0.
        list->segmentedViewDidSelectItemAtIndexPath(list->segmentedView(), pf::IndexPath(0, index));
    }
    // Gives each list request as "status:offset", in the order sent. A first page carries no
    // offset and reads "0:", while the page after ten unused numbers reads "0:10".
    QStringList sentOffsetsAndStatuses()
    {
        QStringList sent;
        for (const auto &request : requestsTo(QStringLiteral("coupon/my")))
            sent << request.param("status") + QStringLiteral(":") + request.param("offset");
        return sent;
    }
    pf::TableViewCell *cell(SortedListScreen *list, int section)
    {
        return list->tableView()->cellForRowAtIndexPath(pf::IndexPath(section, 0));
    }
};

} // namespace

TEST_F(CouponNumberSortedListViewControllerTest, PagesTheUnusedNumbersUntilTheCursorEnds)
{
    SortedListScreen *list = open();
    shoot(QStringLiteral("coupon-my-unused"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("我的优惠券"), QStringLiteral("未使用"),
                                               QStringLiteral("已使用"), QStringLiteral("已过期"),
                                               QStringLiteral("早餐满十五减三")}));
    EXPECT_EQ(list->segmentedView()->frame(), QRectF(0, 64, 320, 40));
    // The table starts right under the segments: 64 + 40 = 104.
    EXPECT_EQ(list->tableView()->frame().top(), 104);
    EXPECT_EQ(list->tableView()->rectForRowAtIndexPath(pf::IndexPath(0, 0)).height(), 76);

    pullMore(list);
    ASSERT_TRUE(sectionsShown(list->tableView(), 20));
    pullMore(list);
    // The last page brings only the remaining six numbers: 10 + 10 + 6 = 26.
    ASSERT_TRUE(sectionsShown(list->tableView(), 26));
    EXPECT_EQ(list->tableView()->tableFooterView(), nullptr) << "the list has ended";
    // The footer callback is still called after the end, so it is the screen that has to hold back
    // a fourth request.
    pullMore(list);
    uitest::settle();
    EXPECT_EQ(sentOffsetsAndStatuses(), (QStringList{"0:", "0:10", "0:20"})) << "nothing after the end";
}

// A segment that reached its end must not keep the others from paging.
TEST_F(CouponNumberSortedListViewControllerTest, SegmentsLoadTheirFirstPageAndPageAgainAfterAnEnd)
{
    SortedListScreen *list = open();
    selectSegment(list, 2);
    ASSERT_TRUE(sectionsShown(list->tableView(), 2));
    // Two expired numbers fit in one page, so this segment ends at once and leaves the paging
    // state closed for the switch back.
    EXPECT_TRUE(list->rules().paging().isNoMore());
    EXPECT_NE(qobject_cast<CouponNumberSortedOutdatedTableViewCell *>(cell(list, 0)), nullptr);
    shoot(QStringLiteral("coupon-my-outdated"));
    EXPECT_EQ(qobject_cast<CouponNumberSortedTableViewCell *>(cell(list, 1))->detailTextLabel()->text(),
              QStringLiteral("有效期: 已过期"));

    selectSegment(list, 0);
    ASSERT_TRUE(sectionsShown(list->tableView(), 10));
    EXPECT_FALSE(list->rules().paging().isNoMore());
    pullMore(list);
    ASSERT_TRUE(sectionsShown(list->tableView(), 20));
    // Going back to the first segment asks for its first page anew, hence the second "0:", and
    // paging then goes on from 10.
    EXPECT_EQ(sentOffsetsAndStatuses(), (QStringList{"0:", "2:", "0:", "0:10"}));
}

// A closed number says how it closed in place of its dates: a used one its state, an expired one
// that its validity has ended.
TEST_F(CouponNumberSortedListViewControllerTest, ClosedNumbersSayHowTheyClosed)
{
    SortedListScreen *list = open();
    const struct
    {
        int segment;
        int numbers;
        QString detail;
    } cases[] = {{1, 1, QStringLiteral("状态: 已使用")}, {2, 2, QStringLiteral("有效期: 已过期")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.segment);
        selectSegment(list, c.segment);
        // The count differs for each segment, 10, then 1, then 2, so reaching it shows that the
        // new segment's reply has replaced the old rows.
        ASSERT_TRUE(sectionsShown(list->tableView(), c.numbers));
        EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(list->tableView(), {c.detail}));
    }
}

TEST_F(CouponNumberSortedListViewControllerTest, ARefusedPageKeepsTheRowsAndSaysSo)
{
    SortedListScreen *list = open();
    // Signing out after the first page has loaded makes the segment's request the one that is
    // refused, with ten rows still there to lose.
    JurvanSDLibraryAccount::setToken(QString());
    JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    selectSegment(list, 1);
    ASSERT_TRUE(waitUntil([&] { return toastText() == SortedListScreen::FailedText; }));
    // Lets any late reload happen before the rows are counted.
    uitest::settle();
    EXPECT_EQ(list->tableView()->numberOfSections(), 10) << "never an empty list for a refusal";
    EXPECT_EQ(list->rules().coupons().first()->num, QStringLiteral("88000101"));
}

TEST_F(CouponNumberSortedListViewControllerTest, ARowOpensItsQRPageAndADeletedNumberLeavesTheList)
{
    SortedListScreen *list = open();
    // Held by the test, as the list drops this coupon further down while the test still compares
    // against it.
    const auto first = list->rules().couponAt(0);
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, 0));
    uitest::settle();
    auto *page = qobject_cast<CouponNumberQRCodeShopViewController *>(top());
    ASSERT_NE(page, nullptr);
    // The page opens before its coupon number is there, so the wait is for a number that is not
    // empty.
    ASSERT_TRUE(waitUntil([&] { return page->coupon() && !page->coupon()->num.isEmpty(); }));

    // The notification carries a copy, so the list has to find the coupon by its value and not by
    // its pointer.
    pf::NotificationCenter::defaultCenter().post(JurvanCBCheckForUserViewControllerDidDeleteCouponNotification,
                                                 QVariant::fromValue(pf::CodingPtr(first->copy())));
    ASSERT_TRUE(waitUntil([&] { return top() == list; }));
    // Every number of that coupon goes: the generated numbers repeat four coupons.
    ASSERT_TRUE(sectionsShown(list->tableView(), 7));
    // Three of the ten loaded rows belonged to the coupon, which leaves 7; this makes sure that
    // the right three went.
    for (const auto &shown : list->rules().coupons())
        EXPECT_FALSE(*shown == *first);

    pf::NotificationCenter::defaultCenter().post(JurvanCBCheckForUserViewControllerDidDeleteCouponNotification);
    uitest::settle();
    EXPECT_EQ(list->tableView()->numberOfSections(), 7) << "no coupon: only back to the list";
}
