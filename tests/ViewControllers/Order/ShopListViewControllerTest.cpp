#include "ViewControllers/Order/ShopListTestSupport.h"

#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanSearchResultItem.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardBar.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBar.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"
#include "ViewControllers/Shop/JurvanFormShopRowCell.h"
#include "ViewControllers/Shop/JurvanStoreListViewController.h"
#include "ViewControllers/Shop/ShopListTableHeader.h"
#include "ViewControllers/Shop/ShopListViewController.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using Screen = ShopListViewController;

// The shop street column of the sample portal: 60 shops, 20 a tag, open to new shops; a shop in
// review and a deleted one lead the collection, so a first page of 20 shows 19 rows.
std::shared_ptr<JurvanClip> shopStreet(bool withTags = true, int clipId = 120)
{
    QJsonObject column{{"clipId", clipId}, {"name", QStringLiteral("商业街")}, {"type", 0},
                       {"sub", 1},         {"contrib", 1}};
    // Three tags give four segments, because 全部内容 comes first: index 0 is no tag, 1 is tag 121 and
    // 2 is tag 122. Without tags the segments stay hidden.
    if (withTags) {
        column.insert("tags", QJsonArray{QJsonObject{{"id", 121}, {"name", QStringLiteral("美食")}},
                                         QJsonObject{{"id", 122}, {"name", QStringLiteral("生活服务")}},
                                         QJsonObject{{"id", 123}, {"name", QStringLiteral("休闲娱乐")}}});
    }
    return JurvanClip::fromDictionary(column);
}

// Twenty shops are asked for and the deleted one is dropped on arrival; the one in review stays.
constexpr int kFirstRows = 19;

class ShopListViewControllerTest : public shoplisttest::ShopListScreenTest
{
protected:
    // The column is set before the push, so the first request already carries its id. The row
    // count is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    Screen *open(const std::shared_ptr<JurvanClip> &clip, int rows)
    {
        auto *list = new Screen;
        list->setClip(clip);
        push(list);
        EXPECT_TRUE(rowsShown(list->tableView(), rows));
        return list;
    }
    // Null when the table has no shop cell for the row, so callers check the result before they
    // use it.
    JurvanFormShopCell *card(Screen *list, int row)
    {
        auto *shown = qobject_cast<JurvanFormShopRowCell *>(list->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
        return shown ? shown->card() : nullptr;
    }
    // Brings the row into view, then calls the table's delegate method directly in place of a
    // touch.
    void tapRow(Screen *list, int row)
    {
        list->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::Middle, false);
        list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, row));
        uitest::settle();
    }
};

} // namespace

TEST_F(ShopListViewControllerTest, AColumnShowsItsTagsAndPagesItsShopsToTheEnd)
{
    Screen *list = open(shopStreet(), kFirstRows);
    shoot(QStringLiteral("shop-list-column"));
    const auto first = requestsTo(QStringLiteral("order/shops"));
    // Opening the screen must load once, not once for the column and again for its tags.
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].param("clipId"), QStringLiteral("120"));
    EXPECT_FALSE(first[0].hasParam("tagId")) << "全部内容 sends no tag";
    EXPECT_FALSE(first[0].hasParam("offset"));
    EXPECT_EQ(first[0].param("size"), QStringLiteral("20"));

    EXPECT_EQ(list->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    EXPECT_FALSE(list->segmentedView()->isHidden());
    EXPECT_EQ(list->segmentedView()->frame(), QRectF(0, 64, 320, 40));
    EXPECT_EQ(list->segmentedView()->items().size(), 4);
    // The list starts under the bar and the segments, 64 + 40 = 104, and fills the rest of the 568
    // high window.
    EXPECT_EQ(list->tableView()->frame(), QRectF(0, 104, 320, 568 - 104));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("商业街"), QStringLiteral("全部内容"), QStringLiteral("美食"),
                                               QStringLiteral("新开的花店")}));
    EXPECT_NE(list->bar()->postButton(), nullptr) << "the column takes new shops";
    EXPECT_TRUE(list->header()->promptLabel()->isHidden());

    // The column holds 62 shops with the deleted one. The first page shows 19, two full pages
    // bring 39 and 59, and the last one adds the remaining two for 61.
    for (const int rows : {39, 59, 61}) {
        pullMore(list);
        ASSERT_TRUE(rowsShown(list->tableView(), rows));
    }
    EXPECT_TRUE(list->rules().paging().isNoMore());
    EXPECT_EQ(list->tableView()->tableFooterView(), nullptr);
    // One pull too many: the offsets below must still be four, the last being 60, as a request
    // after the end would bring shops twice.
    pullMore(list);
    uitest::settle();
    EXPECT_EQ(offsetsOf(QStringLiteral("order/shops")), (QStringList{"(none)", "20", "40", "60"}));
    for (const auto &shop : list->rules().shops())
        EXPECT_NE(shop->status, -1) << shop->formId.toStdString() << ": deleted shops are never listed";
}

TEST_F(ShopListViewControllerTest, ATagReloadsFromTheFirstPageAndALateOlderPageIsDropped)
{
    Screen *list = open(shopStreet(), kFirstRows);
    {
        // Replies on this path are held until the block ends, so the next page of the old choice
        // and the first page of the new tag are under way together.
        sample::ReplyHold held(server, QStringLiteral("/api/order/shops"));
        pullMore(list);
        // Waits until the older request has reached the server; only then does the tag change,
        // which fixes the order of the two.
        ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("order/shops")).size() == 2; }));
        list->segmentedView()->selectItemAtIndexPath(pf::IndexPath(0, 1));
        // Selecting the segment from code is followed by the delegate call that a tap would make;
        // that call starts the reload.
        list->segmentedViewDidSelectItemAtIndexPath(list->segmentedView(), pf::IndexPath(0, 1));
        ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("order/shops")).size() == 3; }));
    }
    // Both flags have to fall: the refresh of the new tag, and the fetch whose page is dropped. A
    // flag left set would block later pulls.
    ASSERT_TRUE(waitUntil([&] { return !list->isRefreshing() && !list->rules().paging().isFetchingMore(); }));
    uitest::settle();
    EXPECT_EQ(list->selectedTagId(), QStringLiteral("121"));
    EXPECT_EQ(requestsTo(QStringLiteral("order/shops")).last().param("tagId"), QStringLiteral("121"));
    // An old page that joined would push the count past 19. The ids tell as well: 6104 leaves 4 %
    // 3 = 1 and belongs to the tag, 6105 leaves 2 and does not.
    ASSERT_EQ(list->rules().count(), kFirstRows);
    // The shops of tag 121 are the kinds 1 and 4 of the generated six (ids 6100 + n, n % 3 == 1).
    for (const auto &shop : list->rules().shops())
        EXPECT_EQ((shop->formId.toInt() - 6100) % 3, 1) << shop->formId.toStdString() << ": the old tag's page never joins";
}

TEST_F(ShopListViewControllerTest, AFailedPageSaysSoAndKeepsRowsAndCursor)
{
    Screen *list = open(shopStreet(), kFirstRows);
    // An error from the server and a body that cannot be parsed take the same way out: the same
    // toast, and the footer is free again.
    for (const auto kind : {sample::Fault::Kind::ServerError, sample::Fault::Kind::MalformedJson}) {
        server.faults().inject("/api/order/shops", sample::Fault::of(kind));
        pullMore(list);
        ASSERT_TRUE(waitUntil([&] { return !list->rules().paging().isFetchingMore(); }));
        EXPECT_EQ(toastText(), Screen::FailedText);
        EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), kFirstRows);
        // The cursor stays at 20, so the next pull asks for the very page that failed.
        EXPECT_EQ(list->rules().paging().next(), QStringLiteral("20"));
    }
    // The same fault on a refresh, which goes through the first page's answer and could wrongly
    // empty the list.
    server.faults().inject("/api/order/shops", sample::Fault::of(sample::Fault::Kind::ServerError));
    list->pullTableViewToRefresh();
    ASSERT_TRUE(waitUntil([&] { return !list->isRefreshing(); }));
    EXPECT_EQ(toastText(), Screen::FailedText);
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), kFirstRows) << "a failed refresh keeps the rows";
    EXPECT_FALSE(list->bar()->refreshButton()->isHidden());
}

TEST_F(ShopListViewControllerTest, TheStatusBarTapHidesTheSearchBarAndAPullPastTheHeaderRefreshes)
{
    Screen *list = open(shopStreet(), kFirstRows);
    pf::TableView *table = list->tableView();
    table->setContentOffset(QPointF(0, 0));
    // False keeps the table from scrolling to 0 by itself; the screen scrolls to the height of the
    // search bar instead, which puts the first row at the top.
    EXPECT_FALSE(list->scrollViewShouldScrollToTop(table)) << "not to the very top";
    ASSERT_TRUE(waitUntil([table] { return table->contentOffset().y() == ColumnSearchBar::kHeight; }));

    // A negative offset is a pull below the top edge. Ten points past the trigger height is enough
    // for letting go to start a refresh.
    table->setContentOffset(QPointF(0, -JVDragRefreshTableHeaderView::triggerHeight() - 10));
    list->scrollViewDidEndDragging(table, false);
    EXPECT_TRUE(list->isRefreshing());
    ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("order/shops")).size() == 2 && !list->isRefreshing(); }));
    EXPECT_FALSE(requestsTo(QStringLiteral("order/shops"))[1].hasParam("offset")) << "from the first page";
}

TEST_F(ShopListViewControllerTest, AnEmptyColumnShowsThePromptUnderTheSearchBar)
{
    Screen *list = open(shopStreet(false, 999), 0);
    // Zero rows are also what the table shows before any reply, so open() may return early here.
    // The end of the refresh is what proves the column empty.
    ASSERT_TRUE(waitUntil([&] { return !list->isRefreshing(); }));
    uitest::settle();
    shoot(QStringLiteral("shop-list-empty"));
    EXPECT_TRUE(list->segmentedView()->isHidden());
    EXPECT_EQ(list->tableView()->frame(), QRectF(0, 64, 320, 568 - 64)) << "no tags: the list starts under the bar";
    EXPECT_FALSE(list->header()->promptLabel()->isHidden());
    EXPECT_EQ(list->header()->promptLabel()->superview(), list->header()->headerView());
    // The header grows to hold the prompt: the height of the search bar plus 40.
    EXPECT_EQ(list->header()->headerView()->frame().height(),
              list->header()->searchBar()->sizeThatFits(QSizeF()).height() + 40);
    EXPECT_EQ(list->tableView()->tableFooterView(), nullptr);
}

TEST_F(ShopListViewControllerTest, ARecordedCallRaisesTheCountOfTheFirstMatchingCard)
{
    // The opener then records the addresses it is given, so the call can be counted below. It is
    // shared by all tests, hence switched off at the end.
    pf::UrlOpener::shared().setRecording(true);
    Screen *list = open(shopStreet(), kFirstRows);
    // This record keeps the old count, as a call puts a new record in the list. The waits below
    // therefore read shopAt(0) anew each time.
    const auto shop = list->rules().shopAt(0);
    const int before = shop->times.toInt();
    JurvanFormShopCell *first = card(list, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->accessoryButton(), nullptr);
    ASSERT_FALSE(first->accessoryButton()->isHidden());
    first->accessoryButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    // The button on the card does not call at once; it first shows a sheet that asks.
    const auto sheets = window().findChildren<pf::ActionSheet *>();
    ASSERT_EQ(sheets.size(), 1);
    // The destructive button is the one that places the call. It leads to one opened address, one
    // user/click request with the shop's id, and a count raised by one.
    sheets.first()->dismissWithClickedButtonIndex(sheets.first()->destructiveButtonIndex(), false);
    ASSERT_TRUE(waitUntil([&] { return list->rules().shopAt(0)->times.toInt() == before + 1; }));
    ASSERT_EQ(requestsTo(QStringLiteral("user/click")).size(), 1);
    EXPECT_EQ(requestsTo(QStringLiteral("user/click"))[0].param("articleId"), shop->formId);
    EXPECT_EQ(pf::UrlOpener::shared().recordedUrls().size(), 1);
    // The card is looked up on every try, since the row is redrawn for the new record and an
    // earlier pointer might be out of date.
    ASSERT_TRUE(waitUntil([&] {
        JurvanFormShopCell *shown = card(list, 0);
        return shown && shown->accessoryTextLabel()->text() == QStringLiteral("拨打%1次").arg(before + 1);
    }));

    // Shop 777 is not in this list, so the notification finds no match and the count must stay at
    // before + 1.
    pf::NotificationCenter::defaultCenter().post(JurvanFormPhoneDidCallNotification, QStringLiteral("777"));
    uitest::settle();
    EXPECT_EQ(list->rules().shopAt(0)->times.toInt(), before + 1) << "another shop changes nothing";
    pf::UrlOpener::shared().setRecording(false);
}

TEST_F(ShopListViewControllerTest, ARowOpensTheShopPageAndASearchResultOpensItById)
{
    Screen *list = open(shopStreet(), kFirstRows);
    tapRow(list, 2);
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_EQ(lastOpened()->className, QStringLiteral("ShopDetailViewController"));
    EXPECT_EQ(lastOpened()->request.initializer, ScreenRequest::Initializer::WithForm);
    // The shop page is given the very record the row shows, so it need not look the shop up by id.
    EXPECT_EQ(lastOpened()->request.record, list->rules().shopAt(2));
    EXPECT_EQ(top(), lastOpened());
    stack->popViewController(false);
    uitest::settle();

    // A search result carries an article and no shop record, so the page has to be asked for with
    // the id alone.
    auto item = std::make_shared<JurvanSearchResultItem>();
    item->article = std::make_shared<JurvanArticle>();
    item->article->articleId = QStringLiteral("6001");
    item->article->title = QStringLiteral("溪口早餐铺");
    list->searchBarDidSelectSearchResultItem(list->header()->searchBar(), item);
    uitest::settle();
    EXPECT_EQ(lastOpened()->request.initializer, ScreenRequest::Initializer::WithFormId);
    EXPECT_EQ(lastOpened()->request.argument, QStringLiteral("6001"));
    // Searching from the list stays within its column.
    EXPECT_EQ(list->clipIdForSearchingWithSearchBar(list->header()->searchBar()), QStringLiteral("120"));
}

TEST_F(ShopListViewControllerTest, CreatingAShopNeedsAnAccountThenListsAPublishedShopAtTheTop)
{
    Screen *list = open(shopStreet(), kFirstRows);
    list->bar()->postButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    EXPECT_TRUE(opened.isEmpty()) << "nobody signed in: no editor";
    auto alerts = window().findChildren<pf::AlertView *>();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first()->title(), QStringLiteral("请先登录"));
    // The alert is closed first, so that it does not lie over the list for the rest of the test.
    alerts.first()->dismissWithClickedButtonIndex(alerts.first()->cancelButtonIndex(), false);
    uitest::settle();

    signInWithBoundPhone(QStringLiteral("aming"), QStringLiteral("13905760001"));
    // Index 2 is the second tag, 122, as index 0 is 全部内容. The editor must be handed this choice,
    // so that the new shop starts in the tag being viewed.
    list->segmentedViewDidSelectItemAtIndexPath(list->segmentedView(), pf::IndexPath(0, 2));
    ASSERT_TRUE(waitUntil([&] { return !list->isRefreshing(); }));
    list->contribButtonTapped();
    uitest::settle();
    ASSERT_NE(lastOpened(), nullptr) << "aming has a bound phone";
    shoplisttest::OpenedShopScreen *editor = lastOpened();
    EXPECT_EQ(editor->className, QStringLiteral("ShopEditViewController"));
    EXPECT_EQ(editor->flowType, Screen::CreationFlow);
    EXPECT_EQ(editor->tagId, QStringLiteral("122"));
    EXPECT_EQ(editor->postClip, list->clip());
    EXPECT_EQ(editor->title(), QStringLiteral("创建店铺"));

    auto published = JurvanShop::fromDictionary(QJsonObject{{"itemId", 7001}, {"title", QStringLiteral("刚开张的店")}, {"status", 1}});
    pf::NotificationCenter::defaultCenter().post(JurvanFormViewControllerDidCreateFormNotification,
                                                 QVariant::fromValue(pf::CodingPtr(published)),
                                                 {{"viewController", QVariant::fromValue<QObject *>(editor)}});
    uitest::settle();
    // The record from the notification itself is put at the top, without loading the list again.
    EXPECT_EQ(list->rules().shopAt(0), published);
    EXPECT_EQ(top(), list) << "back to the list";

    // Observed once: a second shop made elsewhere changes nothing.
    const int rows = list->rules().count();
    pf::NotificationCenter::defaultCenter().post(JurvanFormViewControllerDidCreateFormNotification,
                                                 QVariant::fromValue(pf::CodingPtr(published->copy())));
    EXPECT_EQ(list->rules().count(), rows);
}

TEST_F(ShopListViewControllerTest, AShopCreatedIntoReviewIsNotListedAndSaysSo)
{
    // The account needs a bound phone here too; without it the editor would not open and the list
    // would not be waiting for a new shop.
    signInWithBoundPhone(QStringLiteral("aming"), QStringLiteral("13905760001"));
    Screen *list = open(shopStreet(), kFirstRows);
    list->contribButtonTapped();
    uitest::settle();
    ASSERT_NE(lastOpened(), nullptr);
    // Status 11 is a shop in review. The rules would accept it at the top, so it is the screen
    // that has to keep it out and show the toast instead.
    auto inReview = JurvanShop::fromDictionary(QJsonObject{{"itemId", 7002}, {"title", QStringLiteral("待审的店")}, {"status", 11}});
    pf::NotificationCenter::defaultCenter().post(JurvanFormViewControllerDidCreateFormNotification,
                                                 QVariant::fromValue(pf::CodingPtr(inReview)));
    uitest::settle();
    EXPECT_EQ(toastText(), Screen::InReviewText);
    EXPECT_EQ(list->rules().count(), kFirstRows);
    EXPECT_NE(list->rules().shopAt(0), inReview);
}

TEST_F(ShopListViewControllerTest, TheTabRootShowsTheTabsColumn)
{
    auto *tab = new JurvanStoreListViewController;
    // The tab root gets its column through setTabClip and not setClip, so open() does not fit
    // here; clip() must then give the same column.
    tab->setTabClip(shopStreet());
    push(tab);
    ASSERT_TRUE(rowsShown(tab->tableView(), kFirstRows));
    EXPECT_EQ(tab->clip(), tab->tabClip());
    EXPECT_EQ(tab->title(), QStringLiteral("商业街"));
    // Being registered by name lets the tab root be created from its class name alone.
    EXPECT_TRUE(ViewControllerRegistry::containsClass(QStringLiteral("JurvanStoreListViewController")));
}
