/*
 * Drives the people list of the discover menu against the sample server, with position and
 * location permission simulated. The fixture writes a small NMEA track and points the user
 * defaults at it, so a screen that locates finds a known place. open() then pushes the screen for
 * a hand-made entry, and pullMore() plays the pull at the foot of the list. The tests judge by the
 * rows, the alerts, the top of the navigation stack and the requests the server recorded. Location
 * settings have to be in place before open(), because the screen acts on them as it is pushed.
 */
#include "ViewControllers/ChatGroup/ChatGroupTestSupport.h"

#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Device/LocationServices.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/Discover/DiscoverDetailViewController.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using Screen = DiscoverDetailViewController;
using Status = pf::LocationServices::AuthorizationStatus;

// The people entries of the sample portal; positions come from an NMEA track by West Lake.
class DiscoverDetailViewControllerTest : public chatgrouptest::ChatListScreenTest
{
protected:
    // Puts location into a known state before the test body runs: the source factory is emptied,
    // services are on and the track is the file named under NmeaFileKey. The authorization status
    // is left to the tests that depend on it.
    DiscoverDetailViewControllerTest()
    {
        pf::LocationServices::setSourceFactory({});
        pf::LocationServices::setLocationServicesEnabled(true);
        QFile file(m_folder.filePath(QStringLiteral("track.nmea")));
        file.open(QIODevice::WriteOnly);
        // NMEA writes degrees and minutes together, so 3015.0000 N is 30 + 15/60 = 30.25 and
        // 12009.0000 E is 120 + 9/60 = 120.15, the figures the nearby test expects in "loc". The
        // altitude, 12.0, stands in the GGA sentence alone. The two hex digits after the star are
        // the XOR of the characters between "$" and "*", so an edited sentence needs them worked
        // out anew.
        file.write("$GPRMC,020000.00,A,3015.0000,N,12009.0000,E,0.0,0.0,131226,,,A*54\r\n"
                   "$GPGGA,020000.00,3015.0000,N,12009.0000,E,1,08,0.9,12.0,M,0.0,M,,*61\r\n");
        file.close();
        pf::UserDefaults::standardUserDefaults().setObject(file.fileName(), pf::LocationServices::NmeaFileKey);
    }
    ~DiscoverDetailViewControllerTest() override
    {
        // Overlays go first: an alert that a failed assertion left open would otherwise still be
        // up while the base fixture is taken down.
        pf::OverlayDialog::dismissAllAsCancelled();
        // The settings live in the program's user defaults: later tests find the phone's defaults.
        auto &defaults = pf::UserDefaults::standardUserDefaults();
        for (const QString &key : {pf::LocationServices::EnabledKey, pf::LocationServices::AuthorizationKey,
                                   pf::LocationServices::AnswerKey, pf::LocationServices::NmeaFileKey})
            defaults.removeObjectForKey(key);
    }

    // Takes the part of the menu by making the entry from the three values and setting the title
    // before the push. With showType 0 further pages append, with 1 they replace the batch.
    Screen *open(const QString &typeId, const QString &name, std::optional<double> showType)
    {
        auto entry = std::make_shared<JurvanDiscover>();
        entry->typeId = typeId;
        entry->name = name;
        entry->showType = showType;
        auto *people = new Screen(entry);
        people->setTitle(name);
        return push(people);
    }
    // Scrolls to the last row and calls the footer's delegate method directly, so no drag is
    // simulated. At least one row has to be there, since an empty list would give row -1. The
    // footer handed over is the screen's own, which is not always the one attached to the table.
    static void pullMore(Screen *people)
    {
        people->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, people->list().count() - 1),
                                                    pf::TableView::ScrollPosition::Bottom, false);
        uitest::settle();
        people->refreshFooterDidTriggerRefresh(people->tableFooterView());
    }
    QStringList userIds(Screen *people)
    {
        QStringList ids;
        for (const auto &user : people->list().users())
            ids << user->userId;
        return ids;
    }
    // Searches the whole window, so it also finds an alert the screen does not report through
    // activeAlertView(); null if there is none.
    pf::AlertView *shownAlert() { return window().findChild<pf::AlertView *>(); }
    // Closes without animation and settles, so that the screen has reacted to the button by the
    // time this returns.
    static void answer(pf::AlertView *alert, int button)
    {
        alert->dismissWithClickedButtonIndex(button, false);
        uitest::settle();
    }

private:
    QTemporaryDir m_folder;
};

} // namespace

// 兴趣推荐 shows five people a batch, never the user himself; "换一批" replaces the batch and
// shows it from the top.
TEST_F(DiscoverDetailViewControllerTest, ABatchEntryReplacesItsBatchFromTheTop)
{
    signIn(QStringLiteral("aming"));
    Screen *people = open(QStringLiteral("1"), QStringLiteral("兴趣推荐"), 1);
    ASSERT_TRUE(rowsShown(people->tableView(), 5));
    EXPECT_EQ(userIds(people), (QStringList{"2002", "2003", "2004", "2005", "2006"}));
    // The footer lies below the last row, so the fifth row is brought to the bottom before the
    // picture and the check for "换一批".
    people->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, 4), pf::TableView::ScrollPosition::Bottom, false);
    uitest::settle();
    EXPECT_EQ(people->tableView()->tableFooterView(), people->tableFooterView());
    shoot(QStringLiteral("discover-people"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("兴趣推荐"), QStringLiteral("绿萝妈妈"),
                                               QStringLiteral("发消息"), QStringLiteral("换一批")}));
    EXPECT_EQ(people->tableFooterView()->statusLabel()->textColor(), Screen::FooterTextColor);
    EXPECT_EQ(people->tableFooterView()->frame().height(), 65);

    pullMore(people);
    // Waits for the first id to change rather than for a number of rows: the old batch stays until
    // the reply is there, and the new one is shorter, four rows (2007 to 2010) after five.
    ASSERT_TRUE(waitUntil([&] { return userIds(people).first() == QStringLiteral("2007"); }));
    uitest::settle();
    EXPECT_EQ(userIds(people), (QStringList{"2007", "2008", "2009", "2010"}));
    // The top of a table is minus its upper inset, not zero: with an inset of 64 the topmost
    // offset would be -64.
    EXPECT_EQ(people->tableView()->contentOffset().y(), -people->tableView()->contentInset().top());
    const auto requests = requestsTo(QStringLiteral("discover/users"));
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].param("type"), QStringLiteral("1"));
    EXPECT_EQ(requests[0].param("offset"), QString(""));
    // Comparing QString values does not tell null from empty, so the presence of the parameter is
    // checked apart from its value.
    EXPECT_TRUE(requests[0].hasParam("offset"));
    EXPECT_FALSE(requests[0].hasParam("loc"));
    EXPECT_EQ(requests[1].param("offset"), QStringLiteral("5"));

}

// No one writes to himself: one's own row, should a list hold it, has no "发消息" and opens no
// home. The server leaves the signed-in user out, so the application takes 小鱼 (2002) for its
// user here while the session stays aming's.
TEST_F(DiscoverDetailViewControllerTest, OnesOwnRowOffersNeitherAConversationNorAHome)
{
    signIn(QStringLiteral("aming"));
    auto xiaoyu = std::make_shared<JurvanUser>();
    xiaoyu->userId = QStringLiteral("2002");
    JurvanSDLibraryAccount::setCurrentUser(xiaoyu, false);
    Screen *people = open(QStringLiteral("1"), QStringLiteral("兴趣推荐"), 1);
    ASSERT_TRUE(rowsShown(people->tableView(), 5));
    ASSERT_EQ(userIds(people).first(), QStringLiteral("2002"));
    // Row 0 is 2002, whom the application now takes for its user, so selecting it must push
    // nothing.
    people->tableViewDidSelectRowAtIndexPath(people->tableView(), pf::IndexPath(0, 0));
    uitest::settle();
    EXPECT_TRUE(opened.isEmpty());
    // Gives null when the row has no cell at the moment or a cell of another class, hence the
    // ASSERT_NE before a cell is used.
    const auto cellAt = [people](int row) {
        return qobject_cast<JVSDSettingsViewCell *>(people->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
    };
    ASSERT_NE(cellAt(0), nullptr);
    EXPECT_EQ(cellAt(0)->accessoryView(), nullptr);
    EXPECT_FALSE(uitest::showsTexts(cellAt(0), {QStringLiteral("发消息")}));

    // Row 1, user 2003, is the counterpart: the button is there, so row 0 lacks it because of its
    // user and not because of the list.
    ASSERT_NE(cellAt(1), nullptr);
    auto *button = qobject_cast<pf::Button *>(cellAt(1)->accessoryView());
    ASSERT_NE(button, nullptr);
    // The finger works in window coordinates, so the button's centre is mapped to the window
    // first.
    uitest::Finger(window()).tap(button->mapTo(&window(), button->rect().center()));
    uitest::settle();
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_EQ(lastOpened()->className, QStringLiteral("PublicViewController"));
    EXPECT_EQ(lastOpened()->taskId, QStringLiteral("2003"));
    EXPECT_EQ(lastOpened()->taskType, 1);
    EXPECT_EQ(lastOpened()->title(), QStringLiteral("老街茶客"));
    // Popping brings the list back to the top before the next selection. lastOpened() then has to
    // name another class, which tells the two openings apart.
    stack->popViewController(false);
    uitest::settle();

    people->tableViewDidSelectRowAtIndexPath(people->tableView(), pf::IndexPath(0, 1));
    uitest::settle();
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_EQ(lastOpened()->className, QStringLiteral("OtherUserHomeViewController"));
    EXPECT_EQ(lastOpened()->userId, QStringLiteral("2003"));
}

// A reply without "next" ends the list instead of asking for the first page again.
TEST_F(DiscoverDetailViewControllerTest, APageWithoutACursorEndsTheList)
{
    Screen *people = open(QStringLiteral("9"), QStringLiteral("新朋友"), 0);
    ASSERT_TRUE(rowsShown(people->tableView(), 5));
    // Five rows came and paging is closed all the same: the missing cursor decides, not the number
    // of rows.
    EXPECT_TRUE(people->list().paging().isNoMore());
    pullMore(people);
    EXPECT_EQ(people->activeOperation(), nullptr) << "no page asked for";
    EXPECT_EQ(people->tableView()->tableFooterView(), nullptr);
    EXPECT_EQ(requestsTo(QStringLiteral("discover/users")).size(), 1);
}

// The nearby entry on a first visit: the screen asks, waits for the answer and takes
// while-in-use permission as enough; a refusal leaves.
TEST_F(DiscoverDetailViewControllerTest, TheNearbyEntryWaitsForTheAnswerAndTakesWhileInUse)
{
    // The first field is what the user replies to the system's question, the second whether the
    // screen then loads its list or leaves.
    const struct {
        Status answer;
        bool lists;
    } cases[] = {{Status::AuthorizedWhenInUse, true}, {Status::AuthorizedAlways, true}, {Status::Denied, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.answer));
        // Reset for each pass: the request counts below are per case, and only an undetermined
        // status makes the screen ask at all.
        server.requests().clear();
        pf::LocationServices::setAuthorizationStatus(Status::NotDetermined);
        pf::LocationServices::setAnswerToRequest(c.answer);
        Screen *people = open(QStringLiteral("2"), QStringLiteral("附近的人"), 0);
        EXPECT_EQ(people->activeAlertView(), nullptr) << "no alert of the screen's own beside the system's question";
        EXPECT_EQ(shownAlert(), nullptr);
        if (!c.lists) {
            // Leaving takes a few turns of the event loop. The pointer is only compared here,
            // since a screen that was popped may be gone.
            EXPECT_TRUE(waitUntil([&] {
                uitest::settle();
                return top() != people;
            }));
            EXPECT_TRUE(requestsTo(QStringLiteral("discover/users")).isEmpty());
            continue;
        }
        ASSERT_TRUE(rowsShown(people->tableView(), 5));
        EXPECT_EQ(shownAlert(), nullptr);
        const auto requests = requestsTo(QStringLiteral("discover/users"));
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests[0].param("type"), QStringLiteral("2"));
        // Latitude and longitude are pinned to the track's figures with six decimals; the altitude
        // may have any value, but has to be there in the same format.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^30\\.250000,120\\.150000,-?\\d+\\.\\d{6}$"))
                        .match(requests[0].param("loc"))
                        .hasMatch())
            << requests[0].param("loc").toStdString();
        // Show type 0 appends, so 5 + 5 = 10 rows stand after the pull.
        pullMore(people);
        ASSERT_TRUE(rowsShown(people->tableView(), 10));
        EXPECT_EQ(requestsTo(QStringLiteral("discover/users")).last().param("loc"), requests[0].param("loc"))
            << "one position for every page";
    }
}

// Location services off, or this application not allowed: the screen's alert, whose "好的"
// leaves; nothing is asked of the server.
TEST_F(DiscoverDetailViewControllerTest, WithoutLeaveToLocateTheAlertSaysWhereToAllowIt)
{
    // In the first case the permission is granted while services are off, so the message about the
    // services has to win over the status. Denied and restricted share one message.
    const struct {
        bool enabled;
        Status status;
        QString message;
    } cases[] = {
        {false, Status::AuthorizedWhenInUse, QStringLiteral("请到设置->隐私中开启定位服务")},
        {true, Status::Denied, QStringLiteral("请到设置->隐私->定位服务中允许本应用获取位置信息后继续")},
        {true, Status::Restricted, QStringLiteral("请到设置->隐私->定位服务中允许本应用获取位置信息后继续")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        pf::LocationServices::setLocationServicesEnabled(c.enabled);
        pf::LocationServices::setAuthorizationStatus(c.status);
        Screen *people = open(QStringLiteral("2"), QStringLiteral("附近的人"), 0);
        // Read without waiting: these obstacles are known as the screen starts, so its alert is up
        // when open() returns.
        pf::AlertView *alert = people->activeAlertView();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), QStringLiteral("获取“附近的人”数据必须提供地理位置信息"));
        EXPECT_EQ(alert->message(), c.message);
        EXPECT_EQ(alert->tag(), Screen::kLocationAlertTag);
        answer(alert, 0);
        EXPECT_TRUE(waitUntil([&] {
            uitest::settle();
            return top() != people;
        }));
        // The recorded requests need no clearing between the cases, as a single one from any of
        // them is a failure.
        EXPECT_TRUE(requestsTo(QStringLiteral("discover/users")).isEmpty());
    }
}

// No position (an unreadable track): the warning; "好的" tries again, "取消" leaves.
TEST_F(DiscoverDetailViewControllerTest, WithoutAPositionTheWarningOffersAnotherTry)
{
    // Permission is granted so that the screen gets as far as locating. The path below replaces
    // the fixture's track and therefore has to be set before open().
    pf::LocationServices::setAuthorizationStatus(Status::AuthorizedWhenInUse);
    pf::UserDefaults::standardUserDefaults().setObject(QStringLiteral("/nonexistent/track.nmea"),
                                                      pf::LocationServices::NmeaFileKey);
    Screen *people = open(QStringLiteral("2"), QStringLiteral("附近的人"), 0);
    // Failing to locate takes time, unlike the refusals known at the start, so the warning is
    // waited for.
    ASSERT_TRUE(waitUntil([&] { return people->activeAlertView() != nullptr; }));
    pf::AlertView *warning = people->activeAlertView();
    EXPECT_EQ(warning->title(), QStringLiteral("警告"));
    EXPECT_EQ(warning->message(), QStringLiteral("无法获取位置信息，是否重新获取"));
    EXPECT_TRUE(toastText().isNull()) << "the locating toast gave way";
    answer(warning, warning->firstOtherButtonIndex());
    ASSERT_TRUE(waitUntil([&] { return people->activeAlertView() != nullptr; })) << "tried again, failed again";
    answer(people->activeAlertView(), people->activeAlertView()->cancelButtonIndex());
    EXPECT_TRUE(waitUntil([&] {
        uitest::settle();
        return top() != people;
    }));
    EXPECT_TRUE(requestsTo(QStringLiteral("discover/users")).isEmpty());
}
