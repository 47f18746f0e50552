/*
 * Exercises the provider list screen against the sample portal: the first load, the map above a
 * positioned category, the archive fallback, both ways of refreshing, the call count and creation
 * by name. A test builds a category, pushes the screen and waits for a known number of rows. It
 * then acts through delegate calls or control events, and reads back rows, rules, recorded
 * requests and opened screens. Loading is asynchronous, so results are waited for before they are
 * checked, and the cache is read or the screen opened after the serial queues have drained.
 */
#include "ViewControllers/SPDirectory/SPDirectoryTestSupport.h"

#include "Core/API/Catalog/JurvanSDLibraryServiceProviders.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanSPCategory.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/SerialQueues.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Vendors/MapService/MAAnnotationView.h"
#include "Vendors/MapService/MAMapView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/ServiceProvider/JurvanSPAnnotation.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanSPDetailViewController.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanServiceProviderListViewController.h"
#include "ViewControllers/ServiceProvider/SPDirectory/SPShopRowCell.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardBar.h"

namespace {

using ProviderListScreen = JurvanServiceProviderListViewController;

// The id goes into the request and keys the cache, the name becomes the title, and lbs decides
// whether the list gets a map.
std::shared_ptr<JurvanSPCategory> category(const char *id, const char *name, bool lbs)
{
    auto made = std::make_shared<JurvanSPCategory>();
    made->catId = QString::fromLatin1(id);
    made->catName = QString::fromUtf8(name);
    made->lbs = lbs;
    return made;
}

class JurvanServiceProviderListViewControllerTest : public spdirectorytest::SPDirectoryScreenTest
{
protected:
    // The row check is an EXPECT because a fatal assertion needs a void function. The screen is
    // therefore returned even when the rows did not arrive, and the failure is reported with the
    // calling test.
    ProviderListScreen *open(const char *id, const char *name, bool lbs, int rows)
    {
        ProviderListScreen *list = push(new ProviderListScreen(category(id, name, lbs)));
        EXPECT_TRUE(rowsShown(list->tableView(), rows));
        return list;
    }
    // Gives nullptr when the row has no cell of the expected type, so callers check the result
    // before they use it.
    static JurvanSPShopCell *card(ProviderListScreen *list, int row)
    {
        // The scroll and the settle come before the lookup, so that the row is on screen and laid
        // out when its cell is asked for.
        list->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::Middle, false);
        uitest::settle();
        auto *cell = qobject_cast<SPShopRowCell *>(list->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
        return cell ? cell->card() : nullptr;
    }
    // Calls the selection delegate directly, so the row need not be visible; the settle lets the
    // pushed screen take its place before top() or lastOpened() is read.
    static void tapRow(ProviderListScreen *list, int row)
    {
        list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, row));
        uitest::settle();
    }
};

} // namespace

TEST_F(JurvanServiceProviderListViewControllerTest, ACategoryWithoutPositionsListsItsWholeListWithoutAMap)
{
    ProviderListScreen *list = open("11", "保洁", false, 2);
    shoot(QStringLiteral("sp-provider-list"));
    const auto requests = requestsTo(QStringLiteral("sp/list"));
    // Asserted before indexing, since requests[0] needs an entry. Exactly one also shows that
    // opening the screen does not load twice.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].param("id"), QStringLiteral("11"));
    EXPECT_FALSE(requests[0].hasParam("offset") || requests[0].hasParam("size")) << "the whole list";
    EXPECT_EQ(list->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    EXPECT_EQ(list->tableView()->tableHeaderView(), nullptr);
    EXPECT_EQ(list->tableView()->tableFooterView(), nullptr) << "next -1: no load-more footer";
    EXPECT_EQ(list->tableView()->rectForRowAtIndexPath(pf::IndexPath(0, 1)).height(), 75);
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("保洁"), QStringLiteral("滨河家政保洁"),
                                               QStringLiteral("洁净到家"), QStringLiteral("拨打128次")}));
    // The queues are drained first, so that a cache write started by the load has finished before
    // the archive is read under the same category id.
    pf::SerialQueues::waitForAll();
    EXPECT_EQ(JurvanSDLibraryServiceProviders::serviceProvidersFromCacheOfCategoryId(QStringLiteral("11"))->size(), 2);

    // Row 1 is the second provider, 902. Its id is checked on the opened page, so a page for the
    // wrong row would fail.
    tapRow(list, 1);
    auto *page = qobject_cast<JurvanSPDetailViewController *>(top());
    ASSERT_NE(page, nullptr) << "no map: every row opens the page";
    EXPECT_EQ(page->serviceProvider()->spId, QStringLiteral("902"));
}

// 500 providers, each kind of the sample's fourth without a position.
TEST_F(JurvanServiceProviderListViewControllerTest, APositionedCategoryPutsTheMapAboveTheListAndOpensTheDetailMap)
{
    ProviderListScreen *list = open("51", "快递网点", true, 500);
    ASSERT_NE(list->mapView(), nullptr);
    // The pins are waited for separately from the rows. With every fourth provider lacking a
    // position, 500 rows leave 500 - 125 = 375 pins.
    ASSERT_TRUE(waitUntil([&] { return list->annotations().size() == 375; })) << list->annotations().size();
    shoot(QStringLiteral("sp-provider-list-map"));
    // The part of the map left inside the fitting padding, against which the spread of the pins is
    // measured.
    const QRectF inner = list->mapView()->bounds().marginsRemoved(MAMapView::kFittingPadding);
    // The starting corners lie far beyond any screen point, so the first pin replaces both and the
    // loop ends with the box around the pins.
    QPointF least(1e9, 1e9);
    QPointF most(-1e9, -1e9);
    for (const auto &annotation : list->annotations()) {
        const QPointF point = list->mapView()->convertCoordinate(annotation->coordinate());
        least = QPointF(std::min(least.x(), point.x()), std::min(least.y(), point.y()));
        most = QPointF(std::max(most.x(), point.x()), std::max(most.y(), point.y()));
        // A pin may have no view; its point still counts towards the spread, and only the check of
        // its frame is skipped.
        if (MAAnnotationView *pin = list->mapView()->viewForAnnotation(annotation))
            EXPECT_TRUE(list->mapView()->bounds().contains(pin->frame())) << "every pin shows whole";
    }
    // Were the inner area 300 by 100, the outermost pins would have to lie more than 150 apart
    // across and more than 90 apart down.
    EXPECT_GT(most.x() - least.x(), inner.width() / 2) << "the pins spread over the map rather than piling up";
    EXPECT_GT(most.y() - least.y(), inner.height() * 0.9);
    EXPECT_EQ(list->tableView()->tableHeaderView(), list->mapView());
    EXPECT_EQ(list->mapView()->frame().size(), QSizeF(320, ProviderListScreen::kMapHeight));
    EXPECT_TRUE(list->mapView()->showsUserLocation());
    auto *first = qobject_cast<SPShopRowCell *>(list->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
    ASSERT_NE(first, nullptr);
    pf::Label *firstTitle = first->card()->textLabel();
    // The title's bounds are converted to the table's coordinates, where the header's frame also
    // lies. Comparing the label's own frame would measure from its card instead.
    EXPECT_GT(list->tableView()->convertRectFrom(firstTitle->bounds(), firstTitle).top(), list->mapView()->frame().bottom())
        << "the first title keeps off the map";

    // The first provider has a position, so its row leads to the detail map. That screen receives
    // the tapped provider and the whole list of 500, including those that have no pin.
    tapRow(list, 0);
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_EQ(lastOpened()->className, QStringLiteral("JurvanSPDetailMapViewController"));
    EXPECT_EQ(lastOpened()->serviceProvider, list->rules().providerAt(0));
    EXPECT_EQ(lastOpened()->spArray.size(), 500);
    EXPECT_EQ(lastOpened()->title(), ProviderListScreen::MapTitle);
    // Going back makes the list the top screen again, so the next tap starts from the same state.
    stack->popViewController(false);
    uitest::settle();

    // Guards the sample data: the next tap proves something only if the third provider really
    // lacks a position.
    ASSERT_TRUE(list->rules().providerAt(2)->lat.isEmpty());
    tapRow(list, 2);
    EXPECT_NE(qobject_cast<JurvanSPDetailViewController *>(top()), nullptr) << "no position: the page";
    stack->popViewController(false);
    uitest::settle();

    // Two requests are the first load and this one. Waiting for the refresh to end as well keeps
    // the pin counts from being read halfway.
    list->pullTableViewToRefresh();
    ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("sp/list")).size() == 2 && !list->isRefreshing(); }));
    uitest::settle();
    EXPECT_EQ(list->annotations().size(), 375) << "a refresh replaces the pins";
    // Counts on the map itself, besides the screen's own list: pins left over from the first load
    // would bring the number to 750. The cast leaves out annotations of other kinds.
    qsizetype pins = 0;
    for (const auto &annotation : list->mapView()->annotations())
        pins += std::dynamic_pointer_cast<JurvanSPAnnotation>(annotation) ? 1 : 0;
    EXPECT_EQ(pins, 375);

    // Stands for a tap on a pin. A different provider from the one tapped in row 0 is used, so
    // that an earlier recorded screen cannot satisfy the check.
    list->mapViewControllerDidSelectData(list, list->rules().providerAt(4));
    uitest::settle();
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_EQ(lastOpened()->serviceProvider, list->rules().providerAt(4)) << "a pin opens the detail map";
}

TEST_F(JurvanServiceProviderListViewControllerTest, AFailedFirstPageFallsBackToTheArchiveOrThePrompt)
{
    // One archived provider against the two the server lists for category 11, so a single row can
    // only come from the archive.
    auto archived = JurvanServiceProvider::fromDictionary(QJsonObject{{"id", "901"}, {"name", "滨河家政保洁"}});
    JurvanSDLibraryServiceProviders::setServiceProvidersToCache({archived}, QStringLiteral("11"));
    // The archive must be stored before the screen opens, since the failed load falls back to it.
    pf::SerialQueues::waitForAll();
    // The fault is spent on the first request, so the second screen below gets a real answer.
    server.faults().inject(QStringLiteral("/api/sp/list"), sample::Fault::of(sample::Fault::Kind::ServerError).limitedTo(1));
    ProviderListScreen *list = open("11", "保洁", false, 1);
    EXPECT_EQ(toastText(), ProviderListScreen::FailedText);
    EXPECT_EQ(list->rules().providerAt(0)->spName, QStringLiteral("滨河家政保洁"));

    // A category the server has no providers for: the empty list replaces the archive.
    ProviderListScreen *empty = push(new ProviderListScreen(category("1", "家政服务", false)));
    // The label may not exist yet while the load runs, so the pointer is tested before its
    // visibility.
    ASSERT_TRUE(waitUntil([&] { return empty->promptLabel() && !empty->promptLabel()->isHidden(); }));
    EXPECT_EQ(empty->promptLabel()->text(), QStringLiteral("该栏目暂无内容"));
    // The prompt starts at 64, right below the navigation bar, and takes the full width.
    EXPECT_EQ(empty->promptLabel()->frame(), QRectF(0, 64, 320, 40));
}

// Before any row there is no pull-to-refresh header; the button still loads and comes back.
TEST_F(JurvanServiceProviderListViewControllerTest, TheRefreshButtonLoadsAndComesBackBeforeAnyRowWasShown)
{
    server.faults().inject(QStringLiteral("/api/sp/list"), sample::Fault::of(sample::Fault::Kind::ServerError).limitedTo(1));
    // Pushed without open(), because no rows are expected: the load fails and this test has
    // archived nothing. The toast marks the end of the failed load instead.
    ProviderListScreen *list = push(new ProviderListScreen(category("11", "保洁", false)));
    ASSERT_TRUE(waitUntil([&] { return toastText() == ProviderListScreen::FailedText; }));
    EXPECT_EQ(list->tableRefreshSubview(), nullptr);

    list->bar()->refreshButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    // Read right after the event, before the loop runs again, so it shows that the refreshing
    // state begins with the tap and not with the reply.
    EXPECT_TRUE(list->isRefreshing());
    ASSERT_TRUE(rowsShown(list->tableView(), 2));
    // The failed first load and the button's load make two.
    EXPECT_EQ(requestsTo(QStringLiteral("sp/list")).size(), 2);
    EXPECT_FALSE(list->isRefreshing());
    EXPECT_FALSE(list->bar()->refreshButton()->isHidden());
    EXPECT_FALSE(list->bar()->activityIndicator()->isAnimating());

    // Rows exist by now, so pulling works as well and makes the third request. Appending instead
    // of replacing would give 4 rows.
    list->pullTableViewToRefresh();
    ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("sp/list")).size() == 3 && !list->isRefreshing(); }));
    EXPECT_EQ(list->rules().count(), 2) << "the first page replaces the rows";
}

TEST_F(JurvanServiceProviderListViewControllerTest, ACallIsRecordedAndRaisesTheCountOfTheListedProvider)
{
    // The opener is shared by the whole process, so recording is switched off again at the end of
    // the test.
    pf::UrlOpener::shared().setRecording(true);
    ProviderListScreen *list = open("11", "保洁", false, 2);
    JurvanSPShopCell *first = card(list, 0);
    ASSERT_TRUE(first && first->accessoryButton());
    first->accessoryButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    const auto sheets = window().findChildren<pf::ActionSheet *>();
    ASSERT_EQ(sheets.size(), 1);
    // The destructive button is the one that confirms the call; the recorded click and the higher
    // count follow from it.
    sheets.first()->dismissWithClickedButtonIndex(sheets.first()->destructiveButtonIndex(), false);
    // The sample starts this provider at 128, so one call must give 129. The model is checked
    // first and the label of its row afterwards.
    ASSERT_TRUE(waitUntil([&] { return list->rules().providerAt(0)->spTimes == QStringLiteral("129"); }));
    ASSERT_EQ(requestsTo(QStringLiteral("user/click")).size(), 1);
    EXPECT_EQ(requestsTo(QStringLiteral("user/click"))[0].param("articleId"), QStringLiteral("901"));
    // The card is looked up anew on each pass, so the text is read from whichever cell shows row 0
    // at that moment.
    ASSERT_TRUE(waitUntil([&] { return card(list, 0)->accessoryTextLabel()->text() == QStringLiteral("拨打129次"); }));

    // The notification carries a provider id. 777 is not among the two listed, so the count must
    // stay at 129 and not reach 130.
    pf::NotificationCenter::defaultCenter().post(JurvanSDLibraryServiceProviders::JurvanServiceProviderPhoneDidCallNotification,
                                                 QStringLiteral("777"));
    uitest::settle();
    EXPECT_EQ(list->rules().providerAt(0)->spTimes, QStringLiteral("129")) << "another provider changes nothing";
    pf::UrlOpener::shared().setRecording(false);
}

// The columns of sub-type 2 make the list by name; as a tab it is plain and takes its tab column.
TEST_F(JurvanServiceProviderListViewControllerTest, ColumnsAndTabsMakeTheListOfTheirCategory)
{
    // Type 0 with sub 2 is the column kind that leads to this list. The clip's id serves as the
    // category id and its name as the title.
    auto column = std::make_shared<JurvanClip>();
    column->clipId = QStringLiteral("11");
    column->name = QStringLiteral("保洁");
    column->type = 0;
    column->sub = 2;
    auto byColumn = ScreenByName::makeWithRecord(QStringLiteral("JurvanServiceProviderListViewController"),
                                                 ScreenRequest::Initializer::WithSPCategory,
                                                 JurvanSPCategory::fromClip(*column));
    ASSERT_NE(qobject_cast<ProviderListScreen *>(byColumn.get()), nullptr);
    EXPECT_EQ(byColumn->title(), QStringLiteral("保洁"));

    // Made without a record: the category has to come from the tab column, which is set before the
    // screen is pushed and loads.
    auto tab = ScreenByName::make(QStringLiteral("JurvanServiceProviderListViewController"));
    auto *list = qobject_cast<ProviderListScreen *>(tab.get());
    ASSERT_NE(list, nullptr);
    list->setTabClip(column);
    list->setShowAsTabbedView(true);
    // release() hands the screen over to the stack, and list keeps pointing to the same object.
    // The cast is sound because the qobject_cast above has already succeeded.
    push(static_cast<ProviderListScreen *>(tab.release()));
    ASSERT_TRUE(rowsShown(list->tableView(), 2));
    // push() puts a root screen underneath, so the missing left button comes from the tabbed mode
    // and not from an empty stack.
    EXPECT_EQ(list->navigationBar()->leftButton(), nullptr);
    EXPECT_EQ(list->title(), QStringLiteral("保洁"));
}
