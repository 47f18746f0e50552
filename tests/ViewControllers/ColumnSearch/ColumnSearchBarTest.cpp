/*
 * Drives the column search bar through searching, paging, expanding over the screen, its history
 * prompt and the snapping of the list that hosts it. A small host answers the bar's questions:
 * which column to search, which view to grow into and which to return to. Some tests send real
 * requests to the sample server; others hand made-up replies to disposeAdResults, where the bar
 * treats a reply as a further page if the footer has started one. Animations are made immediate
 * where frames or offsets are read, and a settle comes before the reading.
 */
#include "ViewControllers/Feed/FeedTestSupport.h"

#include "Core/Model/AdSearchResultItem.h"
#include "Core/Model/JurvanArticle.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Search/JurvanSearchBar.h"
#include "ViewControllers/Coupon/CouponSearchBar.h"
#include "ViewControllers/Coupon/SearchCouponFeedListTableViewCell.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarDelegate.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarHistoryHelper.h"
#include "ViewControllers/Shared/ColumnSearch/FeedForumSearchBar.h"
#include "ViewControllers/Shared/ColumnSearch/JurvanFFTVCArticleBriefsADView.h"
#include "ViewControllers/Shared/ColumnSearch/SearchFeedForumADTableViewCell.h"
#include "ViewControllers/Shared/ColumnSearch/SearchFeedForumTableViewCell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonObject>

namespace {

using namespace feedtest;
using ItemList = ColumnSearchBar::ItemList;
using AdItemList = ColumnSearchBar::AdItemList;

const QString kSearchPath = QStringLiteral("/api/search/article");

// The list that hosts the bar, and the screen it expands over.
class Host : public ColumnSearchBarDelegate
{
public:
    // Both views start as null, which is how a host refuses to let the bar expand.
    pf::View *screen = nullptr;
    pf::View *list = nullptr;
    QString clipId = QStringLiteral("110");
    QList<std::shared_ptr<JurvanSearchResultItem>> chosen;

    void searchBarDidSelectSearchResultItem(ColumnSearchBar *, const std::shared_ptr<JurvanSearchResultItem> &item) override
    {
        chosen.append(item);
    }
    pf::View *expandToViewForSearchBar(ColumnSearchBar *) override { return screen; }
    pf::View *collapseToViewForSearchBar(ColumnSearchBar *) override { return list; }
    QString clipIdForSearchingWithSearchBar(ColumnSearchBar *) override { return clipId; }
};

// Ids run upwards from firstId, so results(20, 100) gives 100 to 119 and a second page doesn't
// repeat the rows of the first.
ItemList results(int count, int firstId = 1)
{
    ItemList items;
    for (int i = 0; i < count; ++i)
        items.append(JurvanSearchResultItem::fromDictionary(
            QJsonObject{{"article", QJsonObject{{"id", firstId + i}, {"title", QStringLiteral("结果%1").arg(firstId + i)}}}}));
    return items;
}

// The ids start at 900 by default, clear of the ordinary results, and the rows have no title.
AdItemList promoted(int count, int firstId = 900)
{
    AdItemList items;
    for (int i = 0; i < count; ++i)
        items.append(AdSearchResultItem::fromDictionary(QJsonObject{{"article", QJsonObject{{"id", firstId + i}}}}));
    return items;
}

int promotedRows(const ColumnSearchBar &bar)
{
    int count = 0;
    // Promoted rows share the list with ordinary ones and are told apart by their type alone.
    // Before a search has answered there is no list, which counts as none.
    for (const auto &row : bar.resultData().value_or(ItemList()))
        count += std::dynamic_pointer_cast<AdSearchResultItem>(row) ? 1 : 0;
    return count;
}

class ColumnSearchBarTest : public FeedScreenTest
{
protected:
    ColumnSearchBarTest()
    {
        auto *root = new pf::ViewController;
        showRoot(root);
        host.screen = root->view();
        // The list starts 64 points down and ends at 568, so the frame inside it and the one over
        // the whole screen can't be mistaken for each other.
        host.list = new pf::View(QRectF(0, 64, 320, 504), root->view());
        bar = new FeedForumSearchBar;
        bar->setDelegate(&host);
        host.list->addSubview(bar);
    }
    ~ColumnSearchBarTest() override { ColumnSearchBarHistoryHelper::waitForPendingWork(); }

    // Calls the handler of the search button directly, so a test needs neither the keyboard nor an
    // expanded bar.
    void search(const QString &keyword)
    {
        bar->setText(keyword);
        bar->searchBarSearchButtonClicked(bar->searchBar());
    }

    Host host;
    FeedForumSearchBar *bar = nullptr;
};

TEST_F(ColumnSearchBarTest, SearchesItsColumnAndPutsPromotedRowsFirst)
{
    // The blanks around the word are deliberate: the request and the history must both hold the
    // keyword as typed.
    search(QStringLiteral(" 公交 "));
    ASSERT_TRUE(waitUntil([&] { return bar->resultData().has_value(); }));
    const auto sent = server.requests().lastTo(kSearchPath);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->queryValue(QStringLiteral("keyword")), QStringLiteral(" 公交 "));
    EXPECT_EQ(sent->queryValue(QStringLiteral("clipId")), QStringLiteral("110"));
    EXPECT_EQ(sent->queryValue(QStringLiteral("size")), QStringLiteral("20"));
    EXPECT_EQ(sent->queryValue(QStringLiteral("full")), QStringLiteral("1"));
    EXPECT_FALSE(sent->hasParam(QStringLiteral("offset"))) << "the first page sends no offset";

    ASSERT_EQ(bar->resultData()->size(), 2) << "the promoted row and the one article holding the keyword";
    EXPECT_TRUE(std::dynamic_pointer_cast<AdSearchResultItem>(bar->resultData()->first()));
    EXPECT_EQ(bar->resultData()->at(1)->article->articleId, QStringLiteral("3074"));
    // One ordinary result is fewer than the 20 asked for, so no further page is expected.
    EXPECT_TRUE(bar->resultIsNoMore()) << "a short page ends the paging";
    EXPECT_EQ(bar->historyHelper()->data().first(), QStringLiteral(" 公交 "));
    EXPECT_EQ(bar->tableView()->numberOfRowsInSection(0), 2);
    EXPECT_NEAR(bar->tableView()->rectForRowAtIndexPath(pf::IndexPath(0, 1)).height(), 90, 1e-3)
        << "a forum result row with the default insets";
    // Height 90 comes back for a width of 1000 as well as for the table's 320.
    EXPECT_EQ(SearchFeedForumTableViewCell::heightOfArticle(bar->resultData()->at(1)->article, 1000,
                                                            SearchFeedForumTableViewCell::defaultTextInset()),
              90)
        << "whatever the width";
}

// Whole pages of 20 rows make the next offset; promoted rows stay in front of every result.
TEST_F(ColumnSearchBarTest, PagesMergePromotedRowsFirstAndCountWholePages)
{
    // The three promoted rows are shown but not counted for paging: 23 rows in the list, yet the
    // next offset is 20.
    bar->disposeAdResults(promoted(3), results(20), std::nullopt);
    EXPECT_EQ(bar->resultData()->size(), 23);
    EXPECT_EQ(bar->resultOffset(), QStringLiteral("20"));
    EXPECT_FALSE(bar->resultIsNoMore());

    bar->refreshFooterDidTriggerRefresh(nullptr);
    EXPECT_TRUE(bar->isFetchingMore());
    ASSERT_TRUE(waitUntil([&] { return server.requests().lastTo(kSearchPath).has_value(); }));
    EXPECT_EQ(server.requests().lastTo(kSearchPath)->queryValue(QStringLiteral("offset")), QStringLiteral("20"));
    // This first round lets the server's own reply end the fetch, so the made-up pages below start
    // from an idle bar.
    ASSERT_TRUE(waitUntil([&] { return !bar->isFetchingMore(); }));

    // With no fetch running this is taken as a first page and replaces the rows. The footer call
    // then makes the next reply a further page, giving 3 + 2 promoted and 20 + 20 ordinary rows,
    // 45 in all, with the offset at 40.
    bar->disposeAdResults(promoted(3), results(20), std::nullopt);
    bar->refreshFooterDidTriggerRefresh(nullptr);
    bar->disposeAdResults(promoted(2, 950), results(20, 100), std::nullopt);
    EXPECT_EQ(bar->resultData()->size(), 45);
    EXPECT_EQ(promotedRows(*bar), 5);
    // The second page's promoted rows have to move up past the first page's ordinary ones, so the
    // first five places are all promoted.
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(std::dynamic_pointer_cast<AdSearchResultItem>(bar->resultData()->at(row))) << row;
    EXPECT_EQ(bar->resultOffset(), QStringLiteral("40"));
}

TEST_F(ColumnSearchBarTest, FailuresEndThePagingAndAFailedFurtherPageKeepsTheRows)
{
    const pf::Error failure(QStringLiteral("WelmURLErrorDomain"), -1004);
    // A failed first page leaves an empty list and not an absent one; that is what brings up the
    // prompt for no results.
    bar->disposeAdResults(std::nullopt, std::nullopt, failure);
    EXPECT_TRUE(bar->resultData()->isEmpty());
    EXPECT_EQ(bar->promptText(), QStringLiteral("无搜索结果"));
    EXPECT_EQ(toastText(), QStringLiteral("搜索失败"));

    // A full page of 20 is needed here, since a shorter one would end the paging before the footer
    // could ask for more. With the promoted row it makes the 21 rows expected below.
    bar->disposeAdResults(promoted(1), results(20), std::nullopt);
    bar->refreshFooterDidTriggerRefresh(nullptr);
    bar->disposeAdResults(std::nullopt, std::nullopt, failure);
    EXPECT_EQ(toastText(), QStringLiteral("获取更多失败"));
    EXPECT_EQ(bar->resultData()->size(), 21) << "the rows already shown stay";
    EXPECT_TRUE(bar->resultIsNoMore());
    EXPECT_FALSE(bar->isFetchingMore());

    bar->refreshFooterDidTriggerRefresh(nullptr);
    // This reply has neither rows nor an error.
    bar->disposeAdResults(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(bar->resultData()->size(), 21) << "an odd further reply leaves the rows too";
}

// A newer search cancels the one still running; the older reply, cancelled or late, is dropped.
TEST_F(ColumnSearchBarTest, AStaleReplyNeverReplacesANewerSearch)
{
    // Only one request is delayed, so the newer search is answered at once while the older one is
    // held back.
    server.faults().inject(kSearchPath, sample::Fault::delayed(std::chrono::milliseconds(400)).limitedTo(1));
    search(QStringLiteral("旧的"));
    // The older request must have reached the server before the next search cancels it; otherwise
    // the delay could fall on the newer one.
    ASSERT_TRUE(waitUntil([this] { return server.requests().lastTo(kSearchPath).has_value(); }));
    // The column is changed between the searches to show that the host is asked anew for each of
    // them.
    host.clipId = QStringLiteral("109");
    search(QStringLiteral("老"));
    ASSERT_TRUE(waitUntil([&] { return bar->resultData().has_value(); }));
    // Waits longer than the 400 ms delay, so an older reply that was still going to arrive would
    // have done so before the rows are checked.
    processEventsFor(500);
    EXPECT_EQ(server.requests().lastTo(kSearchPath)->queryValue(QStringLiteral("clipId")), QStringLiteral("109"));
    ASSERT_EQ(bar->resultData()->size(), 3) << "one promoted row and the two results of column 109 holding the keyword";
    EXPECT_NE(toastText(), QStringLiteral("搜索失败")) << "a cancellation is no failure";
}

TEST_F(ColumnSearchBarTest, ExpandsOverTheScreenAndCollapsesBackIntoTheList)
{
    uitest::ImmediateAnimations immediate;
    EXPECT_EQ(bar->frame(), QRectF(0, 0, 320, 38));
    EXPECT_EQ(bar->searchBarShouldBeginEditing(bar->searchBar()), std::optional<bool>(true));
    uitest::settle();
    EXPECT_EQ(bar->superview(), host.screen);
    EXPECT_EQ(bar->state(), ColumnSearchBar::ColumnSearchBarStateExpanded);
    EXPECT_EQ(bar->frame(), host.screen->bounds());
    EXPECT_TRUE(bar->searchBar()->showsCancelButton());
    ASSERT_TRUE(waitUntil([&] { return bar->historyHelper()->isDataLoaded(); }));
    // Starts from an empty history, whatever was loaded, so that the prompt first says there are
    // no records and its tap is off. One added entry turns both around.
    bar->historyHelper()->cleanupData();
    bar->searchBarTextDidBeginEditing(bar->searchBar());
    EXPECT_TRUE(bar->shouldShowHistory());
    EXPECT_EQ(bar->promptText(), QStringLiteral("无搜索记录"));
    EXPECT_FALSE(bar->shouldEnableCleanupTap());
    bar->historyHelper()->addHistory(QStringLiteral("夜市"));
    EXPECT_EQ(bar->promptText(), QStringLiteral("清除全部搜索记录"));
    EXPECT_TRUE(bar->shouldEnableCleanupTap());

    bar->searchBarCancelButtonClicked(bar->searchBar());
    uitest::settle();
    EXPECT_EQ(bar->superview(), host.list);
    EXPECT_EQ(bar->state(), ColumnSearchBar::ColumnSearchBarStateCollapsed);
    EXPECT_EQ(bar->frame(), QRectF(0, 0, 320, 38));
    // Collapsing drops the results altogether, unlike a failed search, which leaves an empty list.
    EXPECT_FALSE(bar->resultData().has_value());
    EXPECT_TRUE(bar->text().isEmpty());

    // With null for the view to expand into, the bar must refuse the editing itself.
    Host refusing;
    bar->setDelegate(&refusing);
    EXPECT_EQ(bar->searchBarShouldBeginEditing(bar->searchBar()), std::optional<bool>(false))
        << "no view to expand into";
}

// The prompt under the history shows although the first one is measured while the bar grows,
// and its tap clears the history however often the table dropped the prompts before it.
TEST_F(ColumnSearchBarTest, ThePromptShowsAndClearsTheHistoryAfterResultsReplacedIt)
{
    uitest::ImmediateAnimations immediate;
    bar->searchBarShouldBeginEditing(bar->searchBar());
    uitest::settle();
    ASSERT_TRUE(waitUntil([&] { return bar->historyHelper()->isDataLoaded(); }));
    bar->historyHelper()->addHistory(QStringLiteral("夜市"));
    // Lays the table out first, because the prompt exists only after that. The text alone isn't
    // enough: only a label with a gesture recognizer can answer the tap this test is about.
    const auto clearPrompt = [&]() -> pf::Label * {
        bar->tableView()->layoutIfNeeded();
        for (pf::Label *label : bar->tableView()->findChildren<pf::Label *>())
            if (label->text() == QStringLiteral("清除全部搜索记录") && !label->gestureRecognizers().isEmpty())
                return label;
        return nullptr;
    };
    // Each round shows the prompt and then replaces it with results, so the second round passes
    // only if a new prompt is built with its tap in place.
    for (int round = 0; round < 2; ++round) {
        bar->searchBarTextDidBeginEditing(bar->searchBar());
        uitest::settle();
        ASSERT_TRUE(clearPrompt()) << round;
        bar->disposeAdResults(promoted(1), results(3), std::nullopt);
        uitest::settle();
        // Qt may hold deferred deletions back while the test is still running its own code; asking
        // for them by type makes the old prompt really go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the dropped prompt goes
    }
    // The last replacement is an empty result, after which the history and its prompt must come
    // back just the same.
    bar->disposeAdResults(AdItemList(), ItemList(), std::nullopt);
    bar->searchBarTextDidBeginEditing(bar->searchBar());
    uitest::settle();
    pf::Label *prompt = clearPrompt();
    ASSERT_TRUE(prompt);
    // The centre is converted to window coordinates and tapped there, so the touch must find the
    // label through the views above it.
    uitest::Finger(window()).tap(prompt->convertPointTo(prompt->bounds().center(), nullptr));
    ASSERT_TRUE(waitUntil([&] { return bar->historyHelper()->data().isEmpty(); }));
    // The list is emptied first and the prompt text follows, so each gets its own wait.
    ASSERT_TRUE(waitUntil([&] { return bar->promptText() == QStringLiteral("无搜索记录"); }));
}

// The host list's offset snaps to show the bar fully or hide it, past a sixth of its height.
TEST_F(ColumnSearchBarTest, ScrollHidingSnapsPastASixth)
{
    pf::ScrollView list(QRectF(0, 0, 320, 400));
    list.setContentSize(QSizeF(320, 2000));
    struct Case {
        qreal from;
        qreal to;
        qreal snapped;
    };
    // The bar is 38 high, so a sixth is about 6.3. From 0, a drag to 7 goes on to 38 and one to 6
    // falls back; from 38, a drag to 32 returns and one to 31 opens the bar. Offsets beyond the
    // bar, such as 50 and -5, and a drag that ends where it began are left alone.
    const Case cases[] = {{0, 7, 38}, {0, 6, 0}, {38, 32, 38}, {38, 31, 0}, {0, 50, 50}, {20, -5, -5}, {20, 20, 20}};
    for (const Case &c : cases) {
        list.setContentOffset(QPointF(0, c.from));
        // The start offset has to be set before this call, since the snap is decided by how far
        // the list moved from here.
        bar->searchScrollViewWillBeginDragging(&list);
        list.setContentOffset(QPointF(0, c.to));
        bar->searchScrollViewDidEndDragging(&list, false);
        uitest::ImmediateAnimations immediate;
        uitest::settle();
        EXPECT_EQ(list.contentOffset().y(), c.snapped) << c.from << " to " << c.to;
    }
}

TEST_F(ColumnSearchBarTest, VariantRowsAndHeights)
{
    const ItemList items = results(1);
    // Frame and state are set by hand, so the table gets room for its rows without going through
    // the expansion.
    bar->setFrame(QRectF(0, 0, 320, 504));
    bar->setState(ColumnSearchBar::ColumnSearchBarStateExpanded);
    bar->disposeAdResults(promoted(1), items, std::nullopt);
    bar->layoutIfNeeded();
    bar->tableView()->layoutIfNeeded();
    EXPECT_TRUE(qobject_cast<SearchFeedForumADTableViewCell *>(bar->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0))));
    auto *ad = qobject_cast<SearchFeedForumADTableViewCell *>(bar->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
    ASSERT_TRUE(ad);
    // The cell's general briefs view must be the ad view itself, not a second view beside it.
    EXPECT_EQ(ad->articleBriefsView(), ad->articleBriefsADView());
    EXPECT_TRUE(labelTexts(ad->articleBriefsADView()).contains(QStringLiteral("推广")));

    CouponSearchBar coupons;
    coupons.setDelegate(&host);
    // With no promoted rows the first row is an ordinary result, so it shows the coupon bar's own
    // cell, 95 high where the forum row has 90.
    coupons.disposeAdResults(AdItemList(), items, std::nullopt);
    coupons.setFrame(QRectF(0, 0, 320, 568));
    coupons.setState(ColumnSearchBar::ColumnSearchBarStateExpanded);
    coupons.layoutIfNeeded();
    coupons.tableView()->layoutIfNeeded();
    auto *coupon = qobject_cast<SearchCouponFeedListTableViewCell *>(
        coupons.tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
    ASSERT_TRUE(coupon);
    EXPECT_NEAR(coupons.tableView()->rectForRowAtIndexPath(pf::IndexPath(0, 0)).height(), 95, 1e-3);
    EXPECT_GE(coupon->constraintUpdateCount(), 1) << "placed again every time it is filled";
}

} // namespace
