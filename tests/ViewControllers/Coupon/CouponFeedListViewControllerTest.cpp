/*
 * Runs the coupon feed list against the sample server in a test window and checks its requests,
 * rows, layout and the screens it opens. A test calls open(), which pushes a list for one column
 * and waits for its row count; it then drives the list through its delegate methods or a posted
 * notification. Results are read back from the requests the server recorded, from the toast and
 * from the detail screens collected in `opened`. open() has to come first, because it also sets
 * the navigation stack that later steps pop.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanSearchResultItem.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/UiTestSupport.h"
#include "UICommon/Scrolling/JurvanFocusImageView.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Coupon/CouponFeedListTableViewCell.h"
#include "ViewControllers/Coupon/CouponFeedListViewController.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Shared/ColumnSearch/FeedTableHeader.h"
#include "sample/Fault.h"
#include "support/ScopedScreenRegistrations.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {

using Screen = CouponFeedListViewController;

// The detail screen of another area: it keeps how it was made and what it was given.
class OpenedDetail : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr coupon MEMBER coupon)
    Q_PROPERTY(pf::CodingPtr ownerShop MEMBER ownerShop)

public:
    // Kept whole so that a test can tell which initializer was asked for: a tapped row uses Plain
    // and hands over the coupon and shop through the two properties, while a carousel picture uses
    // WithCoupon and puts the coupon in the request's record.
    ScreenRequest request;
    pf::CodingPtr coupon;
    pf::CodingPtr ownerShop;
};

// Builds a column the way a server reply would describe it. Without tags the key is left out
// altogether, and the list then hides its segmented view. The order of the tags matters: the
// segmented view puts 全部内容 at index 0, so tag 131 is at index 1.
std::shared_ptr<JurvanClip> couponColumn(int clipId = 121, bool withTags = true)
{
    QJsonObject column{{"clipId", clipId}, {"name", QStringLiteral("优惠券")}, {"type", 0}, {"sub", 3}};
    if (withTags) {
        column.insert("tags", QJsonArray{QJsonObject{{"id", 131}, {"name", QStringLiteral("美食")}},
                                         QJsonObject{{"id", 132}, {"name", QStringLiteral("生活服务")}},
                                         QJsonObject{{"id", 133}, {"name", QStringLiteral("休闲娱乐")}}});
    }
    return JurvanClip::fromDictionary(column);
}

// Column 121 serves nine coupons at the server's start: one of status 1 is dropped and the two
// headlines go to the carousel, so six are listed between seven hairlines.
constexpr int kFirstRows = 13;

// Row counts in these tests follow one rule: n coupons stand between n + 1 hairlines, which gives
// 2n + 1 rows. Even rows are hairlines and odd row r shows coupon (r - 1) / 2, so row 3 shows the
// second listed coupon.
class CouponFeedListViewControllerTest : public articletest::ArticleScreenTest
{
protected:
    CouponFeedListViewControllerTest()
    {
        // What the column serves depends on the server's time, so the clock is put at its origin
        // before a list is opened; kFirstRows holds for that moment.
        server.clock().setSecondsAfterOrigin(0);
        // Registered under the detail screen's class name, so opening a coupon builds an
        // OpenedDetail here. The raw pointer is noted before the unique_ptr is returned, because
        // ownership passes to the caller with it.
        registrations.registerClass(Screen::DetailClassName, [this](const ScreenRequest &request) {
            auto screen = std::make_unique<OpenedDetail>();
            screen->request = request;
            opened.append(screen.get());
            return screen;
        });
    }

    // Pushes a list for `clip` and waits until it shows `rows` table rows, hairlines included. A
    // wrong count is recorded as a failure but does not stop the test, and the list is returned
    // either way. Each call builds a new navigation stack and makes it the root, so `stack` refers
    // to the latest one.
    Screen *open(const std::shared_ptr<JurvanClip> &clip, int rows)
    {
        auto *list = new Screen;
        // The column is set before the push, so the list already has it when it comes on screen
        // and makes its first request.
        list->setClip(clip);
        // An empty controller lies at the bottom, so the list is a pushed screen with something
        // below it.
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(list, false);
        uitest::settle();
        EXPECT_TRUE(rowsShown(list, rows));
        return list;
    }
    // Polls until the list has stopped refreshing and has exactly `rows` rows. On a timeout the
    // failure message gives the count that was really there.
    static ::testing::AssertionResult rowsShown(Screen *list, int rows)
    {
        // Both conditions must hold in the same poll: the row count alone could match the old rows
        // while a reload is still running.
        const bool shown = waitUntil([&] {
            uitest::settle();
            return !list->isRefreshing() && list->tableView()->numberOfRowsInSection(0) == rows;
        });
        uitest::settle();
        if (shown)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "rows: " << list->tableView()->numberOfRowsInSection(0);
    }
    // The record grows over the whole test, so last() is the newest request and size() counts the
    // ones made since the start, refreshes and further pages included.
    QList<sample::RecordedRequest> columnRequests() { return server.requests().to(QStringLiteral("/api/coupon/clip")); }
    // Reads the ids from the list's rules instead of its cells, so hairlines and scrolling do not
    // matter and the order is the listed order.
    QStringList listedIds(Screen *list)
    {
        QStringList ids;
        for (const auto &entry : list->rules().listed())
            ids << entry.coupon->couponId;
        return ids;
    }
    // Asks for the next page as a user would, by going to the end of the list. The table needs at
    // least one row, since the last index is the row count minus one.
    static void pullMore(Screen *list)
    {
        pf::TableView *table = list->tableView();
        table->scrollToRowAtIndexPath(pf::IndexPath(0, table->numberOfRowsInSection(0) - 1),
                                      pf::TableView::ScrollPosition::Bottom, false);
        uitest::settle();
        // Scrolling to the end may already have started the load. The footer is triggered by hand
        // only if it has not, so one pull does not ask twice.
        if (!list->refreshFooterDataSourceIsLoading(list->tableFooterView()))
            list->refreshFooterDidTriggerRefresh(list->tableFooterView());
    }
    // Scrolls the row to the middle before looking up its cell. The result is null if there is no
    // cell or it is of another class, so callers check it before use.
    CouponFeedListTableViewCell *row(Screen *list, int index)
    {
        list->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, index), pf::TableView::ScrollPosition::Middle, false);
        uitest::settle();
        return qobject_cast<CouponFeedListTableViewCell *>(list->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, index)));
    }

    uitest::ImmediateAnimations immediate;
    ScopedScreenRegistrations registrations;
    // Holds the screens without owning them. A destroyed screen turns its entry to null but the
    // entry stays, so size() still counts every detail opened during the test.
    QList<QPointer<OpenedDetail>> opened;
    QPointer<JurvanNavigationController> stack;
};

} // namespace

TEST_F(CouponFeedListViewControllerTest, AColumnListsItsCouponsBetweenHairlinesUnderTagsAndItsCarousel)
{
    Screen *list = open(couponColumn(), kFirstRows);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("coupon-column"));

    // The first page goes out without an offset; a following page sends the number of coupons
    // already asked for, such as 20.
    const auto first = columnRequests();
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].param("clipId"), QStringLiteral("121"));
    EXPECT_FALSE(first[0].hasParam("tagId")) << "全部内容 sends no tag";
    EXPECT_FALSE(first[0].hasParam("offset"));
    EXPECT_EQ(first[0].param("size"), QStringLiteral("20"));

    // Six of the nine coupons remain: 9002 and 9003 are the carousel's headlines and 9011 is the
    // dropped one.
    EXPECT_EQ(listedIds(list), (QStringList{"9001", "9004", "9007", "9008", "9009", "9010"}));
    EXPECT_EQ(list->header()->focusImageView()->headlines().size(), 2);
    EXPECT_EQ(list->header()->focusImageView()->superview(), list->header()->headerView());
    EXPECT_TRUE(list->header()->promptLabel()->isHidden());
    EXPECT_EQ(list->tableView()->tableFooterView(), nullptr) << "one page: no load-more footer";
    EXPECT_EQ(list->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    EXPECT_EQ(list->segmentedView()->frame(), QRectF(0, 64, 320, 40));
    // The bar takes 64 points and the segmented view 40, so the table starts at 104 and gets the
    // remaining 464 of 568.
    EXPECT_EQ(list->tableView()->frame(), QRectF(0, 104, 320, 568 - 104));
    for (int index = 0; index < kFirstRows; ++index)
        EXPECT_EQ(list->tableViewHeightForRowAtIndexPath(list->tableView(), pf::IndexPath(0, index)), index % 2 ? 95 : 0.5);

    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("优惠券"), QStringLiteral("全部内容"), QStringLiteral("美食"),
                                               QStringLiteral("溪口早餐铺"),
                                               QStringLiteral("免费领取")}));
    // Only odd rows appear here, because the even ones are hairlines without a coupon cell. The
    // first coupon has no flash sale badge, which shows that the badge depends on the coupon.
    const struct {
        int row;
        const char *title;
        bool badge;
    } rows[] = {{1, "早餐满十五减三", false}, {3, "杨梅季整点秒杀券", true}, {5, "明前新茶限时秒杀券", true},
                {7, "单车保养限时抢购券", true}};
    for (const auto &expected : rows) {
        CouponFeedListTableViewCell *cell = row(list, expected.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->couponTitleLabel()->text(), QString::fromUtf8(expected.title));
        EXPECT_EQ(cell->flashSaleIcon()->isHidden(), !expected.badge) << expected.title;
    }
}

TEST_F(CouponFeedListViewControllerTest, ASubColumnAsksForItsTagAndAllContentForNone)
{
    Screen *list = open(couponColumn(), kFirstRows);
    // Index 1 is the first tag, 131, because 全部内容 takes index 0. The item is marked as selected
    // and the list is then told through its delegate method.
    list->segmentedView()->selectItemAtIndexPath(pf::IndexPath(0, 1));
    list->segmentedViewDidSelectItemAtIndexPath(list->segmentedView(), pf::IndexPath(0, 1));
    // One listed coupon gives 2 * 1 + 1 = 3 rows. The count differs from the 13 before it, so the
    // wait cannot be met by the old rows.
    ASSERT_TRUE(rowsShown(list, 3)) << "美食: 9001 listed, 9002 in the carousel, 9011 dropped";
    EXPECT_EQ(list->tagId(), QStringLiteral("131"));
    EXPECT_EQ(columnRequests().last().param("tagId"), QStringLiteral("131"));

    // Going back to index 0 must remove the tag from the request, not repeat the last one or send
    // an empty value.
    list->segmentedView()->selectItemAtIndexPath(pf::IndexPath(0, 0));
    list->segmentedViewDidSelectItemAtIndexPath(list->segmentedView(), pf::IndexPath(0, 0));
    ASSERT_TRUE(rowsShown(list, kFirstRows));
    EXPECT_FALSE(columnRequests().last().hasParam("tagId"));
}

TEST_F(CouponFeedListViewControllerTest, AColumnWithoutTagsStartsUnderTheBarAndPagesToTheEnd)
{
    // A full page of 20 coupons gives 41 rows, two pages give 81 and three give 121.
    Screen *list = open(couponColumn(122, false), 41);
    EXPECT_TRUE(list->segmentedView()->isHidden());
    EXPECT_EQ(list->tableView()->frame(), QRectF(0, 64, 320, 568 - 64));
    pullMore(list);
    ASSERT_TRUE(rowsShown(list, 81));
    // The offset counts coupons, not table rows: 20 after the first page, although the table then
    // has 41 rows.
    EXPECT_EQ(columnRequests().last().param("offset"), QStringLiteral("20"));

    // A detail page left after a phase change asks for the next page too.
    pf::NotificationCenter::defaultCenter().post(Screen::UpdateListNotification);
    ASSERT_TRUE(rowsShown(list, 121));
    EXPECT_EQ(columnRequests().last().param("offset"), QStringLiteral("40"));
    EXPECT_FALSE(list->isFetchingMore());
}

TEST_F(CouponFeedListViewControllerTest, AfterTheLastPageTheNotificationAndTheFooterLoadNothing)
{
    // The first reply already completes this column. Both ways of asking for more are then tried,
    // and the request count of 1 shows that the list itself refuses them.
    Screen *list = open(couponColumn(), kFirstRows);
    EXPECT_TRUE(list->rules().isNoMore());
    pf::NotificationCenter::defaultCenter().post(Screen::UpdateListNotification);
    pullMore(list);
    uitest::settle();
    EXPECT_EQ(columnRequests().size(), 1);
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), kFirstRows);
}

TEST_F(CouponFeedListViewControllerTest, AFailedOrRefusedPageKeepsTheListAndSaysSo)
{
    Screen *list = open(couponColumn(), kFirstRows);
    // The fault is set only after the first page has arrived, so the refresh fails with 13 rows on
    // screen that could be lost.
    server.faults().inject("/api/coupon/clip", sample::Fault::of(sample::Fault::Kind::MalformedJson));
    list->pullTableViewToRefresh();
    ASSERT_TRUE(waitUntil([&] { return toastText() == Screen::LoadFailedText; }));
    EXPECT_FALSE(list->isRefreshing());
    EXPECT_TRUE(list->bar() != nullptr);
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), kFirstRows) << "the previous list stays";
    // Cleared before the next list is opened, so that its failure comes from the column without a
    // clipId and not from the broken JSON.
    server.faults().clearAll();

    // An error envelope is a failure, never an empty column.
    auto noColumn = JurvanClip::fromDictionary(QJsonObject{{"name", QStringLiteral("优惠券")}, {"sub", 3}});
    // Zero rows, not one: a list without coupons has no hairline either.
    Screen *refused = open(noColumn, 0);
    ASSERT_TRUE(waitUntil([&] { return toastText() == Screen::LoadFailedText; }));
    EXPECT_TRUE(refused->header()->promptLabel()->isHidden()) << "no 该栏目暂无内容 for a refusal";
}

TEST_F(CouponFeedListViewControllerTest, ACouponOpensWithItsOwnShopAndACarouselPictureWithTheCoupon)
{
    Screen *list = open(couponColumn(), kFirstRows);
    // Row 2 is a hairline and row 3 the second coupon, 9004. Both are tapped before the count is
    // checked, so the single opened screen has to come from row 3.
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, 2));
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, 3));
    uitest::settle();
    ASSERT_EQ(opened.size(), 1) << "a hairline opens nothing";
    const auto coupon = std::dynamic_pointer_cast<JurvanCoupon>(opened[0]->coupon);
    const auto shop = std::dynamic_pointer_cast<JurvanShop>(opened[0]->ownerShop);
    ASSERT_TRUE(coupon && shop);
    EXPECT_EQ(coupon->couponId, QStringLiteral("9004"));
    EXPECT_EQ(shop->formId, QStringLiteral("6003"));
    EXPECT_EQ(coupon->shopName, shop->title);
    EXPECT_EQ(opened[0]->request.initializer, ScreenRequest::Initializer::Plain);
    stack->popViewController(false);
    uitest::settle();

    // The carousel passes the picture's item id, not a coupon id: 19003 leads to coupon 9003,
    // while 77777 belongs to no coupon and is ignored.
    list->focusImageViewDidSelectImageWithItemId(list->header()->focusImageView(), QStringLiteral("19003"));
    list->focusImageViewDidSelectImageWithItemId(list->header()->focusImageView(), QStringLiteral("77777"));
    uitest::settle();
    // Two in all, as the detail opened from the row still counts after it was popped.
    ASSERT_EQ(opened.size(), 2) << "an advertisement's picture opens no coupon";
    EXPECT_EQ(opened[1]->request.initializer, ScreenRequest::Initializer::WithCoupon);
    EXPECT_EQ(std::dynamic_pointer_cast<JurvanCoupon>(opened[1]->request.record)->couponId, QStringLiteral("9003"));
}

TEST_F(CouponFeedListViewControllerTest, ASearchResultWithoutAnArticleIdSaysItCannotBeHad)
{
    Screen *list = open(couponColumn(), kFirstRows);
    // The result has an article with a title but no id, so there is nothing to open and the list
    // answers with an alert.
    list->searchBarDidSelectSearchResultItem(list->header()->searchBar(),
                                             JurvanSearchResultItem::fromDictionary(QJsonObject{{"article", QJsonObject{{"title", "券"}}}}));
    uitest::settle();
    auto alerts = window().findChildren<pf::AlertView *>();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first()->title(), Screen::NoArticleText);
    alerts.first()->dismissWithClickedButtonIndex(alerts.first()->cancelButtonIndex(), false);
    // A search started from the header's bar is limited to the column on show.
    EXPECT_EQ(list->clipIdForSearchingWithSearchBar(list->header()->searchBar()), QStringLiteral("121"));
}

#include "CouponFeedListViewControllerTest.moc"
