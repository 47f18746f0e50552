// The commerce columns and a user's group buys against the sample portal: the requests by sort
// with and without a location (saved, located late, services off, refused), the 5-second wait on a
// manual clock, failures that keep the rows, the group column's sections and state cursor, the
// one-time tooltip. Main states drawn offscreen at 320 × 568 to build/tests/screenshots/.
#include "ViewControllers/PersonalDetail/MessagesListTestSupport.h"

#include "Core/API/Community/JurvanSDLibraryMapLocation.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Device/LocationServices.h"
#include "Platform/Device/PositionSource.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Labels/JurvanActionLabel.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "Vendors/MapService/MapWebServiceCoordinateConverter.h"
#include "ViewControllers/Commerce/CommercialColumnGroupProductViewController.h"
#include "ViewControllers/Commerce/CommercialColumnHeader.h"
#include "ViewControllers/Commerce/CommercialColumnLocator.h"
#include "ViewControllers/Commerce/CommercialColumnViewController.h"
#include "ViewControllers/Commerce/CreatedGroupProductCell.h"
#include "ViewControllers/Commerce/TooltipCellView.h"
#include "ViewControllers/Commerce/UserCreatedGroupProductsViewController.h"
#include "ViewControllers/Shared/ProductParts/CommercialCellView.h"
#include "ViewControllers/Shared/ProductParts/CommercialTableViewCell.h"

namespace {

using Column = CommercialColumnViewController;
using GroupColumn = CommercialColumnGroupProductViewController;
using Status = pf::LocationServices::AuthorizationStatus;
using Fault = sample::Fault;

// The requests are counted and the faults injected under the same path, for the plain and the
// group columns alike.
const QString clipPath = QStringLiteral("/api/product/clip");

// The device's position when the test says so: a fix that takes its time.
class HeldPositionSource : public pf::PositionSource
{
    Q_OBJECT

public:
    // Starting delivers nothing, so a locating screen goes on waiting until the test calls
    // deliver.
    void startUpdates() override {}
    void stopUpdates() override {}
    // Latitude comes first here, while the location text sent to the portal has the longitude
    // first, as in 119.650000,27.830000.
    void deliver(double latitude, double longitude)
    {
        pf::Location fix;
        fix.latitude = latitude;
        fix.longitude = longitude;
        emit positionUpdated(fix);
    }
};

// A page opened by name from a list: its class and what it was made with.
class OpenedProductPage : public JVBaseViewController
{
    Q_OBJECT

public:
    // One stub class stands for three product pages, so it has to remember the name under which it
    // was made.
    QString className;
    QString argument;
};

// Skin, clock, location services, converter, saved location and tooltip flag are shared by the
// whole process. The constructor brings them to a known state before a screen is opened, and the
// destructor undoes what would disturb other tests.
class CommercialColumnTest : public messageslisttest::MessagesListTest
{
protected:
    CommercialColumnTest()
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        // Timers now run only when a test advances them, so five seconds of waiting cost no real
        // time and end at an exact moment.
        pf::Timer::setManualTime(true);
        pf::LocationServices::setLocationServicesEnabled(true);
        pf::LocationServices::setAuthorizationStatus(Status::AuthorizedAlways);
        // Each source is noted before ownership passes to the caller. The QPointer tells a test
        // whether the source is still alive when it wants to deliver a position.
        pf::LocationServices::setSourceFactory([this] {
            auto source = std::make_unique<HeldPositionSource>();
            sources.append(source.get());
            return source;
        });
        // Conversion goes to the sample portal, so a delivered position is turned into a place
        // without leaving the test's own server.
        JurvanSDLibraryMapLocation::setCoordinateConverter(
            std::make_shared<MapWebServiceCoordinateConverter>(QUrl(server.baseUrl()), QStringLiteral("sample-key")));
        // A location saved by an earlier test would otherwise go out with the first request.
        JurvanAppStatus::sharedInstance().clearLocation();
        // The tooltip counts as already shown, so it stays out of the other tests and their
        // pictures; the test about it resets the flag.
        TooltipCellView::setHasShown(true, Column::TooltipKey);
        for (const QString &name : {QStringLiteral("BuyerProductDetailViewController"),
                                    QStringLiteral("BuyerFlashSaleProductDetailViewController"),
                                    QStringLiteral("BuyerGroupProductDetailViewController")})
            registrations.registerClass(name, [this, name](const ScreenRequest &request) {
                // The registered name and the request's argument are all a test needs to tell
                // which page a tap opened and for which product.
                auto page = std::make_unique<OpenedProductPage>();
                page->className = name;
                page->argument = request.argument;
                products.append(page.get());
                return page;
            });
    }
    ~CommercialColumnTest() override
    {
        // The converter points at this test's server and the source factory captures this fixture,
        // so both have to be taken away before the fixture is gone.
        JurvanSDLibraryMapLocation::setCoordinateConverter(nullptr);
        JurvanAppStatus::sharedInstance().clearLocation();
        pf::LocationServices::setSourceFactory({});
        pf::LocationServices::setLocationServicesEnabled(true);
        // Real time comes back, or timers in later tests would stand still.
        pf::Timer::setManualTime(false);
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }

    // Opens a column the way a list does, by class name and with a clip record. The template
    // parameter and the class name have to agree, because the cast gives null for another class.
    template <class Screen = Column>
    Screen *open(const QString &clipId, const QString &className = Column::ClassName, bool barHidden = false)
    {
        auto clip = std::make_shared<JurvanClip>();
        clip->clipId = clipId;
        clip->name = QStringLiteral("县城好物");
        auto made = ScreenByName::makeWithRecord(className, ScreenRequest::Initializer::WithClip, clip);
        // Set before the push, because the column decides while loading whether to make its sort
        // bar.
        EXPECT_TRUE(ScreenByName::set(made.get(), "segmentedBarHidden", barHidden));
        auto *column = push(qobject_cast<Screen *>(made.release()));
        EXPECT_NE(column, nullptr);
        return column;
    }
    // The count runs over all the screens of a test, as the log is not cleared between them. The
    // count alone is not enough: a request is recorded before its reply has been handled, so the
    // refresh must be over too.
    bool answered(Column *column, qsizetype requests)
    {
        return waitUntil([&] { return clipRequests().size() >= requests && !column->isRefreshing(); });
    }
    QList<sample::RecordedRequest> clipRequests() { return server.requests().to(clipPath); }
    // Picks a sort by calling the bar's own callback as its scroll view would. Rows count from 0
    // and match the order parameter: row 3 sends order 3, nearest first.
    static void select(Column *column, int row)
    {
        column->segmentedView()->jurvanSimpleScrollViewDidSelectItemAtIndexPath(column->segmentedView()->scrollView(),
                                                                              pf::IndexPath(0, row));
    }
    // Null when the table has no cell for the path or the cell is of another class.
    static CommercialCellView *cellViewAt(Column *column, const pf::IndexPath &indexPath)
    {
        auto *cell = qobject_cast<CommercialTableViewCell *>(column->tableView()->cellForRowAtIndexPath(indexPath));
        return cell ? cell->cellView() : nullptr;
    }
    // A hidden label and one taken out of the view hierarchy both read as an empty text, so a
    // check for no prompt covers either way of removing it.
    QString prompt(Column *column)
    {
        JurvanActionLabel *label = column->header()->promptLabel();
        return label->isHidden() || !label->superview() ? QString() : label->text();
    }
    bool shows(const QStringList &texts) { return uitest::showsTexts<RLBAttributedLabel>(&window(), texts); }

    // In the order they were made, so the last is the one most recently asked for a position.
    QList<QPointer<HeldPositionSource>> sources;
    // The product pages opened by taps, in order. A list screen's own products() is something
    // else.
    QList<QPointer<OpenedProductPage>> products;
};

TEST_F(CommercialColumnTest, PagesTheColumnAndOpensAProduct)
{
    Column *column = open(QStringLiteral("140"));
    ASSERT_TRUE(answered(column, 1));
    ASSERT_EQ(column->rules().products().size(), 20);
    const sample::RecordedRequest first = clipRequests().last();
    EXPECT_EQ(first.queryValue(QStringLiteral("clipId")), QStringLiteral("140"));
    EXPECT_EQ(first.queryValue(QStringLiteral("order")), QStringLiteral("0"));
    EXPECT_EQ(first.queryValue(QStringLiteral("type")), QStringLiteral("1"));
    EXPECT_EQ(first.queryValue(QStringLiteral("size")), QStringLiteral("20"));
    // The fixture cleared the saved location, so there is none to send.
    EXPECT_FALSE(first.hasParam(QStringLiteral("lbs")));
    EXPECT_EQ(column->tableView()->rectForRowAtIndexPath(pf::IndexPath(0, 0)).height(), 95);
    EXPECT_TRUE(cellViewAt(column, pf::IndexPath(0, 0))->distanceLabel()->isHidden()) << "no distances but nearest first";

    dragPastTheEnd(column);
    // The second page is added to the first: 20 + 20 rows. Its offset is the cursor of the first
    // reply.
    ASSERT_TRUE(waitUntil([&] { return column->rules().products().size() == 40 && !column->isFetchingMore(); }));
    EXPECT_EQ(clipRequests().last().queryValue(QStringLiteral("offset")), QStringLiteral("20"));

    tapRow(column, 3); // the fourth kind: a flash sale
    ASSERT_EQ(products.size(), 1);
    EXPECT_EQ(products[0]->className, QStringLiteral("BuyerFlashSaleProductDetailViewController"));
}

TEST_F(CommercialColumnTest, AFailedPageKeepsTheRowsAndAnErrorEnvelopeIsNoEmptyList)
{
    Column *column = open(QStringLiteral("140"));
    ASSERT_TRUE(answered(column, 1));
    // The fault hits a single request, so the column opened further down gets the portal's own
    // answer.
    server.faults().inject(clipPath, Fault::of(Fault::Kind::ServerError).limitedTo(1));
    column->refreshList();
    ASSERT_TRUE(answered(column, 2));
    EXPECT_EQ(toastText(), Column::FailedText);
    EXPECT_EQ(column->rules().products().size(), 20);

    Column *closed = open(QStringLiteral("149"));
    // The third request in the log is the first of this second screen.
    ASSERT_TRUE(answered(closed, 3));
    EXPECT_EQ(toastText(), Column::FailedText);
    EXPECT_TRUE(prompt(closed).isEmpty()) << "never 暂无内容 for a refusal";
}

TEST_F(CommercialColumnTest, NearestFirstWithASavedLocationAsksOnceWithItAndShowsDistances)
{
    // Saved before the column opens, so that even its first request carries it.
    JurvanAppStatus::sharedInstance().saveLocation(QStringLiteral("119.650000,27.830000"));
    Column *column = open(QStringLiteral("140"));
    ASSERT_TRUE(answered(column, 1));
    EXPECT_EQ(clipRequests().last().queryValue(QStringLiteral("lbs")), QStringLiteral("119.650000,27.830000"))
        << "every sort sends a known location";
    EXPECT_TRUE(sources.isEmpty()) << "a saved location needs no locating";

    select(column, 3);
    ASSERT_TRUE(answered(column, 2));
    // Exactly two: with the place known, the nearest sort asks at once and has no second request
    // to make.
    EXPECT_EQ(clipRequests().size(), 2);
    EXPECT_EQ(clipRequests().last().queryValue(QStringLiteral("order")), QStringLiteral("3"));
    EXPECT_EQ(clipRequests().last().queryValue(QStringLiteral("lbs")), QStringLiteral("119.650000,27.830000"));
    // Distances appear with the sort and not with the location: the saved place was also sent
    // before, but now the label must be visible.
    CommercialCellView *first = cellViewAt(column, pf::IndexPath(0, 0));
    EXPECT_FALSE(first->distanceLabel()->isHidden());
    EXPECT_EQ(first->distanceLabel()->text(), QStringLiteral("60米"));
    EXPECT_TRUE(prompt(column).isEmpty());
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("commerce-column-nearest"));
    EXPECT_TRUE(shows({QStringLiteral("位置最近"), QStringLiteral("60米"), QStringLiteral("第1号好物：本地土蜂蜜一斤")}));
}

TEST_F(CommercialColumnTest, NearestFirstWithoutLocationServicesAsksWithoutALocationAndSaysSo)
{
    // Switched off before the sort is chosen, so the column learns that no position can come.
    pf::LocationServices::setLocationServicesEnabled(false);
    Column *column = open(QStringLiteral("140"));
    ASSERT_TRUE(answered(column, 1));
    select(column, 3);
    // The manual clock has not moved, so this reply also proves that the column does not wait when
    // the services are off.
    ASSERT_TRUE(answered(column, 2));
    EXPECT_EQ(clipRequests().last().queryValue(QStringLiteral("order")), QStringLiteral("3"));
    EXPECT_FALSE(clipRequests().last().hasParam(QStringLiteral("lbs")));
    EXPECT_EQ(prompt(column), QString::fromUtf8(CommercialColumnRules::LocatingFailedText));
    // Failing to locate changes the prompt, not the list: the products still come, just without a
    // location to sort by.
    EXPECT_FALSE(column->rules().products().isEmpty());
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("commerce-column-no-location"));
    EXPECT_TRUE(shows({QStringLiteral("无法获取您的位置"), QStringLiteral("综合排序")}));
}

TEST_F(CommercialColumnTest, ASlowFixAsksWithoutALocationAfterFiveSecondsThenAgainWithIt)
{
    Column *column = open(QStringLiteral("140"));
    ASSERT_TRUE(answered(column, 1));
    select(column, 3);
    uitest::settle();
    // Choosing the sort has not sent anything yet; the request is held back until there is a
    // position or the time is up.
    EXPECT_EQ(clipRequests().size(), 1) << "waiting for a fix";
    EXPECT_TRUE(column->isWaitingForLocation());

    // The two steps add up to 5000 ms, with a check at 4900, so a wait that ends early is caught
    // as well as one that ends late.
    pf::Timer::advance(std::chrono::milliseconds(4900));
    uitest::settle();
    EXPECT_EQ(clipRequests().size(), 1);
    pf::Timer::advance(std::chrono::milliseconds(100));
    ASSERT_TRUE(answered(column, 2));
    EXPECT_FALSE(clipRequests().last().hasParam(QStringLiteral("lbs")));
    EXPECT_EQ(prompt(column), QString::fromUtf8(CommercialColumnRules::LocatingFailedText));

    // Giving up the wait does not stop the locating: the source must still be there, and a late
    // position leads to a third request.
    ASSERT_FALSE(sources.isEmpty());
    ASSERT_TRUE(sources.last());
    sources.last()->deliver(27.83, 119.65);
    ASSERT_TRUE(waitUntil([&] { return clipRequests().size() == 3 && !column->isRefreshing(); }));
    // The text is checked against the saved location and not against the delivered numbers,
    // because the position is converted first.
    const QString lbs = clipRequests().last().queryValue(QStringLiteral("lbs"));
    EXPECT_FALSE(lbs.isEmpty());
    EXPECT_EQ(JurvanAppStatus::sharedInstance().locationStr(), lbs) << "the converted place is saved";
    // The prompt goes away once a location has been found, even though it came after the time was
    // up.
    EXPECT_TRUE(waitUntil([&] { return prompt(column).isEmpty(); }));
}

TEST_F(CommercialColumnTest, ARefusalOrLeavingEndsTheWaitWithoutAStrayRequest)
{
    pf::LocationServices::setAuthorizationStatus(Status::Denied);
    Column *refused = open(QStringLiteral("140"));
    ASSERT_TRUE(answered(refused, 1));
    select(refused, 3);
    // The clock has not been advanced here either, so a refusal must end the wait by itself.
    ASSERT_TRUE(answered(refused, 2)) << "no five seconds for a refusal";
    EXPECT_FALSE(clipRequests().last().hasParam(QStringLiteral("lbs")));

    pf::LocationServices::setAuthorizationStatus(Status::AuthorizedAlways);
    Column *leaving = open(QStringLiteral("140"));
    ASSERT_TRUE(answered(leaving, 3));
    select(leaving, 3);
    uitest::settle();
    // Called directly to stand for leaving the screen, while the column is still waiting for a
    // position.
    leaving->prepareForPopover();
    // Six seconds are past the limit of five, so a timer left running would have sent a fourth
    // request by now.
    pf::Timer::advance(std::chrono::seconds(6));
    uitest::settle();
    EXPECT_EQ(clipRequests().size(), 3);
}

TEST_F(CommercialColumnTest, TheTooltipShowsOncePerInstallationAndGoesWithTheSecondReply)
{
    // Takes back the flag the fixture set, as on a fresh installation.
    TooltipCellView::setHasShown(false, Column::TooltipKey);
    Column *column = open(QStringLiteral("140"));
    TooltipCellView *tip = TooltipCellView::sharedInstance();
    EXPECT_EQ(tip->superview(), column->view());
    EXPECT_EQ(tip->frame().top(), column->segmentedView()->frame().bottom());
    // The flag is set on showing, before any reply, so leaving at once still counts as having seen
    // it.
    EXPECT_TRUE(TooltipCellView::hasShowForKey(Column::TooltipKey));
    ASSERT_TRUE(answered(column, 1));
    ASSERT_TRUE(uitest::waitForRest(&window()));
    EXPECT_FALSE(tip->isHidden()) << "the first reply leaves it";
    writeShot(QStringLiteral("commerce-column-tooltip"));
    EXPECT_TRUE(shows({Column::TooltipText, QStringLiteral("综合排序"), QStringLiteral("最受好评"), QStringLiteral("成交最多")}));
    // The text is measured at 320 - 16 = 304 points and rounded up, with 16 points added: a text
    // of 33.4 points would give 34 + 16 = 50.
    EXPECT_EQ(tip->frame().height(), std::ceil(tip->textLabel()->sizeThatFits(QSizeF(320 - 16, 1e6)).height()) + 16);

    select(column, 1);
    ASSERT_TRUE(answered(column, 2));
    EXPECT_EQ(clipRequests().last().queryValue(QStringLiteral("order")), QStringLiteral("1"));
    // Removal comes at the end of the fade, so it has to be waited for.
    EXPECT_TRUE(waitUntil([&] { return !tip->superview(); })) << "faded out and taken away";

    Column *again = open(QStringLiteral("140"));
    // The instance is shared by all columns, so its superview shows whether the second column took
    // it; the flag keeps it away.
    EXPECT_NE(TooltipCellView::sharedInstance()->superview(), again->view());
}

TEST_F(CommercialColumnTest, TheGroupColumnListsItsPhasesInSections)
{
    auto *column = open<GroupColumn>(QStringLiteral("142"), GroupColumn::ClassName);
    ASSERT_TRUE(answered(column, 1));
    const sample::RecordedRequest first = clipRequests().last();
    EXPECT_EQ(first.queryValue(QStringLiteral("type")), QStringLiteral("2"));
    // The state cursor is sent even when it is empty, as on the first page; hasParam tells that
    // from leaving it out.
    EXPECT_TRUE(first.hasParam(QStringLiteral("nextStatus")));
    EXPECT_TRUE(first.queryValue(QStringLiteral("nextStatus")).isEmpty());
    // Running group buys come first, then those not started, then the ended ones.
    ASSERT_EQ(column->sections().size(), 3);
    EXPECT_EQ(column->sections()[0].products.size(), 2);
    EXPECT_EQ(column->sections()[1].products.size(), 2) << "phases 0 and 1";
    EXPECT_EQ(column->sections()[2].products.size(), 1);
    EXPECT_EQ(column->tableView()->style(), pf::TableView::Style::Grouped);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("commerce-group-column"));
    EXPECT_TRUE(shows({QStringLiteral("即将开团的商品"), QStringLiteral("东魁杨梅团购（两箱）")}));
}

TEST_F(CommercialColumnTest, TheGroupColumnSendsItsStateCursorBackAndKeepsItWhenAPageFails)
{
    // The last argument hides the sort bar before the screen loads.
    auto *column = open<GroupColumn>(QStringLiteral("140"), GroupColumn::ClassName, true);
    ASSERT_TRUE(answered(column, 1));
    EXPECT_EQ(column->segmentedView(), nullptr) << "hidden before it loaded: never made";
    // The first reply leaves a state cursor of 2 besides its offset, and the next page must send
    // both.
    EXPECT_EQ(column->nextStatus(), QStringLiteral("2"));
    server.faults().inject(clipPath, Fault::of(Fault::Kind::ServerError).limitedTo(1));
    dragPastTheEnd(column);
    // The failed request is in the log as well, so the end of the fetch is what shows that its
    // failure has been handled.
    ASSERT_TRUE(waitUntil([&] { return clipRequests().size() == 2 && !column->isFetchingMore(); }));
    EXPECT_EQ(column->nextStatus(), QStringLiteral("2"));
    dragPastTheEnd(column);
    ASSERT_TRUE(waitUntil([&] { return clipRequests().size() == 3 && !column->isFetchingMore(); }));
    // The retry asks for the very page that failed, state 2 at offset 20. A cursor moved or
    // cleared by the failure would skip or repeat products.
    EXPECT_EQ(clipRequests().last().queryValue(QStringLiteral("nextStatus")), QStringLiteral("2"));
    EXPECT_EQ(clipRequests().last().queryValue(QStringLiteral("offset")), QStringLiteral("20"));
}

TEST_F(CommercialColumnTest, AUsersGroupBuysPageAndOpenTheGroupPage)
{
    auto made = ScreenByName::make(UserCreatedGroupProductsViewController::ClassName);
    // This screen gets its user by property and not by an initializer argument, so the id must be
    // set before the push loads the list.
    ASSERT_TRUE(ScreenByName::set(made.get(), "userId", QStringLiteral("2002")));
    auto *list = push(qobject_cast<UserCreatedGroupProductsViewController *>(made.release()));
    ASSERT_TRUE(waitUntil([&] { return settled(list) && !list->products().isEmpty(); }));
    const sample::RecordedRequest first = *server.requests().lastTo(QStringLiteral("/api/product/list"));
    // The first element spells out the pair, which gives the list its type; the others can then be
    // written in plain braces.
    for (const auto &[key, value] : {std::pair{"itemId", "0"}, {"type", "2"}, {"status", "0"}, {"userId", "2002"}, {"size", "20"}})
        EXPECT_EQ(first.queryValue(QString::fromLatin1(key)), QString::fromLatin1(value)) << key;
    EXPECT_EQ(list->products().size(), 20);
    // The picture of 90 points with 10 above and 10 below makes 110.
    EXPECT_EQ(list->tableView()->rectForRowAtIndexPath(pf::IndexPath(0, 0)).height(), 110);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("user-group-buys"));
    EXPECT_TRUE(shows({UserCreatedGroupProductsViewController::Title}));
    auto *cell = qobject_cast<CreatedGroupProductCell *>(cellAt(list, 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->pictureView()->frame(), QRectF(10, 10, 90, 90));
    // The badge starts at the same point as the picture, unlike in the commerce row, where it
    // sticks out beyond the corner.
    EXPECT_EQ(cell->statusIndicator()->frame(), QRectF(10, 10, 50, 46));
    EXPECT_EQ(cell->priceLabel()->frame().bottom(), cell->contentView()->bounds().bottom() - 10);

    dragPastTheEnd(list);
    ASSERT_TRUE(waitUntil([&] { return settled(list) && list->products().size() == 40; }));
    tapRow(list, 1);
    ASSERT_EQ(products.size(), 1);
    EXPECT_EQ(products[0]->className, QStringLiteral("BuyerGroupProductDetailViewController"));
    // The tap hands over the product's id, so the argument has to be that of the second row, index
    // 1.
    EXPECT_EQ(products[0]->argument, list->products().at(1)->productId);

    auto refused = ScreenByName::make(UserCreatedGroupProductsViewController::ClassName);
    ScreenByName::set(refused.get(), "userId", QStringLiteral("2099"));
    auto *missing = push(qobject_cast<UserCreatedGroupProductsViewController *>(refused.release()));
    // The toast is part of the condition: a list that has not yet heard the refusal must not be
    // taken for one that has.
    ASSERT_TRUE(waitUntil([&] { return settled(missing) && toastText() == UserCreatedGroupProductsViewController::FailedText; }));
    EXPECT_TRUE(missing->products().isEmpty());
}

} // namespace

#include "CommercialColumnViewControllerTest.moc"
