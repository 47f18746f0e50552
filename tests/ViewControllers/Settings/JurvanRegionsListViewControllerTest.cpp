/*
 * Drives the region chooser against a local server and fixed positions: locating, paging,
 * searching, failing and confirming a choice. The chooser shows either the nearby list or a
 * search, each with its own rows and its own end. A tapped row raises a question, a yes sends
 * setRegion, and the delegate hears of the region only after a good reply. Most tests go through
 * the screen and count the requests that arrive; some hand made-up replies straight to the dispose
 * methods to reach cases the server does not give.
 */
#include "ViewControllers/Share/ShareTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/PerAppSettings.h"
#include "Core/Config/StartupNotifications.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Device/FixedPositionSource.h"
#include "Platform/Device/LocationManager.h"
#include "Platform/Device/LocationServices.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Settings/JurvanRegionsListViewController.h"
#include "ViewControllers/Settings/JurvanRegionsListViewControllerDelegate.h"
#include "ViewControllers/SingleCheckList/JurvanSelectedTableViewCell.h"
#include "ViewControllers/SingleCheckList/SearchBarView.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QJsonArray>
#include <QJsonObject>

#include <chrono>

namespace {

using Status = pf::LocationServices::AuthorizationStatus;

// The application delegate's part: the regions the chooser handed over.
class RecordingDelegate : public QObject, public JurvanRegionsListViewControllerDelegate
{
public:
    // Appends instead of overwriting, so a test can tell no call, one call and a repeated call
    // apart.
    void regionsListViewControllerDidSelectRegion(pf::ViewController *,
                                                  const std::shared_ptr<JurvanRegion> &region) override
    {
        chosen << region;
    }
    QList<std::shared_ptr<JurvanRegion>> chosen;
};

class JurvanRegionsListViewControllerTest : public sharetest::ShareTest
{
protected:
    JurvanRegionsListViewControllerTest()
    {
        JurvanHttpClient::setAPIHost(server.host());
        // Locating is allowed by default, and this has to be settled before open(), since the
        // first page is asked for with the position. A test that wants it refused changes the
        // status before opening.
        pf::LocationServices::setLocationServicesEnabled(true);
        pf::LocationServices::setAuthorizationStatus(Status::AuthorizedWhenInUse);
        // The factory holds a pointer to this fixture, so the destructor has to take it out again
        // before the positions are gone.
        pf::LocationServices::setSourceFactory([this] {
            return std::make_unique<pf::FixedPositionSource>(positions);
        });
    }
    ~JurvanRegionsListViewControllerTest() override
    {
        // Dialogs and toasts would outlive the test that raised them. They are removed and the
        // events settled here, while the server, the delegate and the positions still exist, as
        // members are destroyed only after this body.
        pf::OverlayDialog::dismissAllAsCancelled();
        JVSDUtilitiesToast::removeToastFromParentView();
        uitest::settle();
        pf::LocationServices::setSourceFactory({});
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }

    // Pushed as the More tab does, and waited for until the first page is in.
    JurvanRegionsListViewController *open()
    {
        auto made = ScreenByName::make(QStringLiteral("JurvanRegionsListViewController"));
        // The pointer is only borrowed; ownership stays with made until the push releases it. The
        // early return therefore frees the screen, and callers check for null.
        auto *chooser = qobject_cast<JurvanRegionsListViewController *>(made.get());
        if (!chooser)
            return nullptr;
        // Set by name before the push, so that the delegate is in place when the page starts.
        ScreenByName::set(chooser, "delegate", QVariant::fromValue<QObject *>(&delegate));
        auto *navigation = new pf::NavigationController(new pf::ViewController);
        window().rootViewController()->presentViewController(navigation, false);
        navigation->pushViewController(made.release(), false);
        // A first page ends in rows or in the retry view. Waiting for rows alone would time out in
        // the tests where that page fails.
        settleUntil([chooser] { return !chooser->data().isEmpty() || !chooser->backView()->isHidden(); });
        return chooser;
    }
    template <typename Condition>
    void settleUntil(Condition condition)
    {
        // Pending events are worked off on each round before the condition is looked at, and once
        // more at the end for whatever the change itself set going. A timeout is recorded as a
        // failure but does not stop the test.
        EXPECT_TRUE(waitUntil([&] {
            uitest::settle();
            return condition();
        }));
        uitest::settle();
    }
    void pullMore(JurvanRegionsListViewController *chooser)
    {
        const int before = int(chooser->data().size());
        // Calls what the footer calls when it is pulled, without a drag.
        chooser->refreshFooterDidTriggerRefresh(chooser->tableFooterView());
        // A page that adds nothing leaves the count as it was, so the end of the loading counts as
        // well.
        settleUntil([chooser, before] { return chooser->data().size() != before || !chooser->isFetchingMore(); });
    }
    QList<sample::RecordedRequest> requestsTo(const QString &path)
    {
        return server.requests().to(QStringLiteral("/api/portal/") + path);
    }
    void tapRow(JurvanRegionsListViewController *chooser, int row)
    {
        pf::TableView *table = chooser->tableView();
        // A row out of sight may have no cell to tap, so it is brought to the middle first.
        table->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::Middle, false);
        uitest::settle();
        pf::TableViewCell *cell = table->cellForRowAtIndexPath(pf::IndexPath(0, row));
        // An assertion in a helper leaves only the helper. The test goes on, which is why the
        // callers look for the alert themselves.
        ASSERT_NE(cell, nullptr);
        // A touch in the window at the cell's centre, so the tap takes the way a user's would
        // instead of calling the selection directly.
        uitest::Finger(window()).tap(cell->mapTo(&window(), cell->rect().center()));
        uitest::settle();
    }
    // Null when no question is up, which some tests rely on to show that a tap did nothing.
    pf::AlertView *shownAlert() { return window().findChild<pf::AlertView *>(); }
    bool hasToast(JurvanRegionsListViewController *chooser) const
    {
        return chooser->view()->viewWithTag(JVSDUtilitiesToast::kToastLabelTag) != nullptr;
    }
    // Answers the shown question with its cancel button (0) or its other one (1).
    void answer(int button)
    {
        pf::AlertView *alert = shownAlert();
        ASSERT_NE(alert, nullptr);
        alert->dismissWithClickedButtonIndex(button, false);
        uitest::settle();
    }
    QList<int> selectedRows(JurvanRegionsListViewController *chooser) const
    {
        // Gives row numbers alone, which is enough as the tests use section 0 throughout.
        QList<int> rows;
        for (const pf::IndexPath &path : chooser->tableView()->indexPathsForSelectedRows())
            rows << path.row();
        return rows;
    }

    uitest::ImmediateAnimations immediate;
    LocalServer server;
    RecordingDelegate delegate;
    // The first position is the one the chooser is expected to use; the last serves as a later fix
    // that has to be ignored.
    QList<pf::Location> positions{{27.33, 117.99, 0, {}}, {28.5, 119.0, 0, {}}};
};

} // namespace

TEST_F(JurvanRegionsListViewControllerTest, AcceptsOnlyAsciiDigitsAsAnApplicationId)
{
    // Only the digits 0 to 9 count. The full-width, Arabic and Devanagari digits are there because
    // a general Unicode test for digits would let them through, and "../12" because digits at the
    // end are not enough.
    const struct {
        QString appId;
        bool accepted;
    } cases[] = {{"1203", true},
                 {"0", true},
                 {"", false},
                 {QStringLiteral("１２"), false},
                 {QStringLiteral("١٢"), false},
                 {QStringLiteral("१२"), false},
                 {"12a", false},
                 {" 12", false},
                 {"-12", false},
                 {"../12", false},
                 {"yunxi-xikou", false}};
    for (const auto &c : cases)
        EXPECT_EQ(JurvanRegionsListViewController::isDecimalAppId(c.appId), c.accepted) << c.appId.toStdString();
}

TEST_F(JurvanRegionsListViewControllerTest, LocatesOnceThenPullsTheNearbyPagesToTheEnd)
{
    JurvanRegionsListViewController *chooser = open();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->navigationBar()->title(), QStringLiteral("选择小区"));
    // Latitude 27.33 and longitude 117.99 turn into text with six decimals and the longitude in
    // front, the form in which the requests carry it.
    EXPECT_EQ(chooser->locationStr(), QStringLiteral("117.990000,27.330000")) << "longitude first";
    EXPECT_EQ(chooser->data().size(), 30);
    EXPECT_FALSE(chooser->tableView()->isHidden());
    EXPECT_TRUE(chooser->backView()->isHidden());
    shoot(QStringLiteral("settings_regions_list.png"));
    // Row 29 is the last of the 30; the footer is looked at with the list scrolled to its end.
    chooser->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, 29), pf::TableView::ScrollPosition::Bottom, false);
    uitest::settle();
    EXPECT_EQ(chooser->tableView()->tableFooterView(), chooser->tableFooterView()) << "more to pull";

    pullMore(chooser);
    EXPECT_EQ(chooser->data().size(), 60);
    pullMore(chooser);
    // The third page brings 10 rows instead of 30, and with it the list knows its end.
    EXPECT_EQ(chooser->data().size(), 70);
    EXPECT_TRUE(chooser->isNoMore());

    pf::LocationManager other;
    chooser->locationManagerDidUpdateLocations(&other, {positions.last()});
    uitest::settle();
    EXPECT_EQ(chooser->locationStr(), QStringLiteral("117.990000,27.330000")) << "a later fix changes nothing";

    const auto pages = requestsTo(QStringLiteral("regions"));
    ASSERT_EQ(pages.size(), 3);
    // The offset is the number of rows already there: 30 for the second page and 60 for the third.
    // The first page leaves the parameter out, and as a missing one reads like an empty one,
    // hasParam below tells the two apart.
    const QStringList offsets{pages[0].param("offset"), pages[1].param("offset"), pages[2].param("offset")};
    EXPECT_EQ(offsets, (QStringList{"", "30", "60"}));
    EXPECT_FALSE(pages[0].hasParam("offset"));
    for (const auto &page : pages) {
        EXPECT_EQ(page.param("lbs"), QStringLiteral("117.990000,27.330000"));
        EXPECT_EQ(page.param("size"), QStringLiteral("30"));
    }

    chooser->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, 69), pf::TableView::ScrollPosition::Bottom, false);
    uitest::settle();
    EXPECT_EQ(chooser->tableView()->tableFooterView(), nullptr) << "no load-more footer after the last page";
    // No request is running, yet the answer is yes: after the last page the chooser reports itself
    // as loading, so the footer has nothing to trigger.
    EXPECT_TRUE(chooser->refreshFooterDataSourceIsLoading(chooser->tableFooterView()));
}

TEST_F(JurvanRegionsListViewControllerTest, WithoutLeaveToLocateAsksWithoutALocation)
{
    // Replaces the leave given in the constructor, and must come before open(), which already
    // sends the first request.
    pf::LocationServices::setAuthorizationStatus(Status::Denied);
    JurvanRegionsListViewController *chooser = open();
    ASSERT_NE(chooser, nullptr);
    const auto pages = requestsTo(QStringLiteral("regions"));
    ASSERT_EQ(pages.size(), 1);
    // The parameter is missing, not sent empty, and the server still gives a full page.
    EXPECT_FALSE(pages[0].hasParam("lbs"));
    EXPECT_TRUE(chooser->locationStr().isNull());
    EXPECT_EQ(chooser->data().size(), 30);
}

TEST_F(JurvanRegionsListViewControllerTest, SearchesPageByPageAndGoesBackToTheNearbyList)
{
    JurvanRegionsListViewController *chooser = open();
    ASSERT_NE(chooser, nullptr);
    chooser->reloadTableViewWithText(QStringLiteral("村"));
    // Waits on the search's own rows. The shown data already has 30 nearby rows, so its size could
    // not tell whether the search has arrived.
    settleUntil([chooser] { return chooser->searchData().size() == 30; });
    EXPECT_TRUE(chooser->isSearching());
    EXPECT_EQ(chooser->data().size(), 30);
    pullMore(chooser);
    pullMore(chooser);
    // 30, 30 and 2 rows; the short third page ends the search.
    EXPECT_EQ(chooser->data().size(), 62);
    EXPECT_TRUE(chooser->isNoMore());
    const auto searches = requestsTo(QStringLiteral("search"));
    ASSERT_EQ(searches.size(), 3);
    EXPECT_EQ(searches[2].param("keyword"), QStringLiteral("村"));
    EXPECT_EQ(searches[2].param("offset"), QStringLiteral("60"));
    EXPECT_EQ(searches[2].param("lbs"), chooser->locationStr());

    // An empty text leaves the search. The nearby rows come back from originalData, and its end is
    // judged anew: the search had reached its own, the nearby list has not.
    chooser->singleCheckListViewControllerDidSearchWithText(chooser, QString());
    uitest::settle();
    EXPECT_FALSE(chooser->isSearching());
    EXPECT_EQ(chooser->data(), chooser->originalData());
    EXPECT_FALSE(chooser->isNoMore()) << "the nearby list keeps its own further pages";

    chooser->reloadTableViewWithText(QStringLiteral("无此地"));
    // First the fourth search must reach the server, then its empty result must replace the nearby
    // rows shown until then.
    settleUntil([this] { return requestsTo(QStringLiteral("search")).size() == 4; });
    settleUntil([chooser] { return chooser->data().isEmpty(); });
    EXPECT_FALSE(chooser->tableView()->isHidden()) << "an empty result is an empty list";
    EXPECT_FALSE(chooser->searchBarView()->isHidden());
    EXPECT_TRUE(chooser->backView()->isHidden());

    chooser->reloadTableViewWithText(QString());
    // Stands for a reply that arrives after the search was left. Its "next" of -1 means the last
    // page, and that must not mark the nearby list as ended.
    chooser->disposeSearchRegionsData(QJsonObject{{"items", QJsonArray()}, {"next", "-1"}}, std::nullopt);
    uitest::settle();
    EXPECT_TRUE(chooser->backView()->isHidden()) << "a late page of a search left is not shown";
    EXPECT_EQ(chooser->data(), chooser->originalData());
    EXPECT_FALSE(chooser->isNoMore());
}

// The nearby list and the search page apart: a nearby page landing while the search's next page
// is on its way leaves that load-more running, so the footer cannot ask for the search page twice.
TEST_F(JurvanRegionsListViewControllerTest, EachListPagesOnItsOwn)
{
    JurvanRegionsListViewController *chooser = open();
    ASSERT_NE(chooser, nullptr);
    // Only one request is held back. The first nearby page is already in, so the delay falls on
    // the second, which the next line asks for.
    server.faults().inject(QStringLiteral("/api/portal/regions"),
                           sample::Fault::delayed(std::chrono::milliseconds(800)).limitedTo(1));
    chooser->refreshFooterDidTriggerRefresh(chooser->tableFooterView());
    ASSERT_TRUE(chooser->isFetchingMore());
    chooser->reloadTableViewWithText(QStringLiteral("村"));
    settleUntil([chooser] { return chooser->searchData().size() == 30; });
    // Longer than the nearby delay and started later, so the nearby page lands first, while the
    // search's second page is still out. That order is the point of the test.
    server.faults().inject(QStringLiteral("/api/portal/search"),
                           sample::Fault::delayed(std::chrono::milliseconds(1500)).limitedTo(1));
    chooser->refreshFooterDidTriggerRefresh(chooser->tableFooterView());
    ASSERT_TRUE(chooser->isFetchingMore());

    settleUntil([chooser] { return chooser->originalData().size() == 60; });
    // Stops the test if both pages have landed, because the checks on the running load would then
    // say nothing.
    ASSERT_EQ(chooser->searchData().size(), 30) << "the search's next page is still on its way";
    EXPECT_TRUE(chooser->isFetchingMore());
    EXPECT_TRUE(chooser->refreshFooterDataSourceIsLoading(chooser->tableFooterView()));
    settleUntil([chooser] { return chooser->searchData().size() == 60; });
    // One request for the first page and one for the second; a footer let loose by the nearby page
    // would have made it three.
    EXPECT_EQ(requestsTo(QStringLiteral("search")).size(), 2);
    EXPECT_EQ(chooser->data(), chooser->searchData()) << "the nearby page is not shown over the search";
}

TEST_F(JurvanRegionsListViewControllerTest, AFailedFirstPageShowsTheRetryViewUntilARetryLoads)
{
    // An error status and a reply that is not JSON have to end in the same retry view.
    for (const auto kind : {sample::Fault::Kind::ServerError, sample::Fault::Kind::MalformedJson}) {
        server.faults().inject(QStringLiteral("/api/portal/regions"), sample::Fault::of(kind));
        JurvanRegionsListViewController *chooser = open();
        ASSERT_NE(chooser, nullptr);
        EXPECT_FALSE(chooser->backView()->isHidden());
        EXPECT_TRUE(chooser->tableView()->isHidden());
        EXPECT_TRUE(chooser->searchBarView()->isHidden());
        if (kind == sample::Fault::Kind::ServerError)
            shoot(QStringLiteral("settings_regions_failure.png"));

        // The fault goes before the retry, so that the button meets a server that answers.
        server.faults().clearAll();
        chooser->buttonClick();
        settleUntil([chooser] { return chooser->data().size() == 30; });
        EXPECT_EQ(chooser->originalData().size(), 30);
        EXPECT_TRUE(chooser->backView()->isHidden());
        // The chooser is closed so that the next kind of failure starts with a new one and no
        // rows.
        window().rootViewController()->dismissViewController(false);
        uitest::settle();
    }
}

TEST_F(JurvanRegionsListViewControllerTest, MalformedPagesSkipWhatIsNotARegionAndKeepTheRows)
{
    JurvanRegionsListViewController *chooser = open();
    ASSERT_NE(chooser, nullptr);
    const QJsonObject region{{"id", "r900"}, {"name", QStringLiteral("新村")}, {"appId", "1900"}, {"distance", "0"}};
    // Of the four items only the first is a region; the number, the empty object and the string
    // are passed over, which makes 30 + 1 = 31. The "next" of -1 ends the list.
    chooser->disposeRegionsData(QJsonObject{{"items", QJsonArray{region, 7, QJsonObject(), "x"}}, {"next", "-1"}},
                                std::nullopt);
    uitest::settle();
    EXPECT_EQ(chooser->data().size(), 31) << "only the one region is added";
    EXPECT_TRUE(chooser->isNoMore());

    // Items of the wrong type, a bare string and a null reply. With rows already there, none of
    // them may clear the list or bring up the retry view.
    for (const QJsonValue &reply : {QJsonValue(QJsonObject{{"items", "x"}}), QJsonValue("oops"), QJsonValue()}) {
        chooser->disposeRegionsData(reply, std::nullopt);
        uitest::settle();
        EXPECT_EQ(chooser->data().size(), 31);
        EXPECT_FALSE(chooser->tableView()->isHidden());
    }
}

TEST_F(JurvanRegionsListViewControllerTest, AConfirmedRegionGoesToTheDelegateAndTheToastWaitsForTheStartUp)
{
    JurvanRegionsListViewController *chooser = open();
    ASSERT_NE(chooser, nullptr);
    // Row 1 is region r702 of application 1202, which is not the running one, so the question is
    // the warning about another application.
    tapRow(chooser, 1);
    ASSERT_NE(shownAlert(), nullptr);
    EXPECT_EQ(shownAlert()->message(), JurvanRegionsListViewController::OtherAppWarning) << "app 12 runs now";
    answer(1);
    EXPECT_TRUE(hasToast(chooser));
    // The toast is up right after the answer, but the delegate is called only when the server has
    // confirmed, so that call is waited for.
    settleUntil([this] { return !delegate.chosen.isEmpty(); });
    ASSERT_EQ(delegate.chosen.size(), 1);
    EXPECT_EQ(delegate.chosen.first()->appId, QStringLiteral("1202"));
    // The request names the region by its own id, not by its application id.
    EXPECT_EQ(requestsTo(QStringLiteral("setRegion")).first().param("region"), QStringLiteral("r702"));

    pf::NotificationCenter::defaultCenter().post(JurvanAppDelegateDidFinishStartupNotification);
    uitest::settle();
    EXPECT_FALSE(hasToast(chooser));
}

TEST_F(JurvanRegionsListViewControllerTest, AsksThePlainQuestionForTheRunningAppAndACancelSendsNothing)
{
    // All three cases tap row 0. Running 1201 gives the plain question, and so does a null id; an
    // id that is empty but not null counts as another application. Null and empty must therefore
    // not be swapped here.
    const struct {
        QString runningAppId;
        QString question;
    } cases[] = {{QStringLiteral("1201"), JurvanRegionsListViewController::SameAppQuestion},
                 {QString(), JurvanRegionsListViewController::SameAppQuestion},
                 {QStringLiteral(""), JurvanRegionsListViewController::OtherAppWarning}};
    JurvanRegionsListViewController *chooser = open();
    ASSERT_NE(chooser, nullptr);
    for (const auto &c : cases) {
        WelmAppInfoManager::defaultManager().setAppId(c.runningAppId);
        tapRow(chooser, 0);
        ASSERT_NE(shownAlert(), nullptr);
        EXPECT_EQ(shownAlert()->message(), c.question);
        answer(0);
        EXPECT_TRUE(selectedRows(chooser).isEmpty()) << "a first run selects no row";
    }
    EXPECT_TRUE(requestsTo(QStringLiteral("setRegion")).isEmpty());
}

TEST_F(JurvanRegionsListViewControllerTest, ARefusedOrForeignConfirmationFailsAndKeepsTheTappedRow)
{
    JurvanRegionsListViewController *chooser = open();
    ASSERT_NE(chooser, nullptr);
    server.faults().inject(QStringLiteral("/api/portal/setRegion"), sample::Fault::of(sample::Fault::Kind::ServerError));
    tapRow(chooser, 2);
    answer(1);
    // The question just answered is an alert too, so the failure is recognised by its title and
    // not by an alert merely being there.
    settleUntil([this] { return shownAlert() && shownAlert()->title() == JurvanRegionsListViewController::SetFailedText; });
    EXPECT_FALSE(hasToast(chooser));
    // The refused row stays selected, which is also why the next tap on it does nothing.
    EXPECT_EQ(selectedRows(chooser), QList<int>{2});
    answer(0);

    tapRow(chooser, 2);
    EXPECT_EQ(shownAlert(), nullptr) << "the row already selected takes no tap";

    // Another region, or this one under an application id that is not a plain number.
    const std::shared_ptr<JurvanRegion> tapped = chooser->data().at(2);
    const QJsonObject same{{"id", tapped->regionId}, {"name", tapped->name}, {"appId", tapped->appId}};
    QJsonObject other = same;
    other["id"] = "r701";
    // Reply and tapped region carry the same odd id here, so comparing them finds no difference
    // and only the check for plain digits can refuse.
    for (const QString &appId : {QStringLiteral("１２"), QStringLiteral("../1")}) {
        auto foreign = std::make_shared<JurvanRegion>(*tapped);
        foreign->appId = appId;
        QJsonObject reply = same;
        reply["appId"] = appId;
        chooser->disposeSetRegionData(ReplyReading::record<JurvanRegion>(reply, std::nullopt), foreign);
        // This is a check as well: answer() fails when no alert is up, so each reply has to have
        // raised one.
        answer(0);
    }
    // Here the application id is fine, but the reply confirms r701 instead of the tapped region.
    chooser->disposeSetRegionData(ReplyReading::record<JurvanRegion>(other, std::nullopt), tapped);
    answer(0);
    // A null reply holds no region at all and has to fail in the same way.
    chooser->disposeSetRegionData(ReplyReading::record<JurvanRegion>(QJsonValue(), std::nullopt), tapped);
    answer(0);
    EXPECT_TRUE(delegate.chosen.isEmpty());
}

TEST_F(JurvanRegionsListViewControllerTest, AReturningUserSeesTheirRegionCheckedAndACancelPutsTheCheckBack)
{
    // Marks this as no first run, and like the user below it must be set before open(), because
    // the row is checked once the first page is in. On a first run no row is selected.
    PerAppSettings::setHasUsedApp();
    auto user = std::make_shared<JurvanUser>();
    user->region = JurvanRegion::fromDictionary(QJsonObject{{"id", "r702"}, {"name", QStringLiteral("溪口镇")}, {"appId", "1202"}});
    JurvanSDLibraryAccount::setCurrentUser(user, false);
    JurvanRegionsListViewController *chooser = open();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(selectedRows(chooser), QList<int>{1});

    tapRow(chooser, 1);
    EXPECT_EQ(shownAlert(), nullptr) << "the current region takes no tap";
    tapRow(chooser, 3);
    answer(0);
    // The tap had moved the selection to row 3; cancelling returns it to the user's region instead
    // of leaving nothing selected.
    EXPECT_EQ(selectedRows(chooser), QList<int>{1});
    // The current user is shared beyond this test, so it is taken out again.
    JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
}
