/*
 * Drives a conversation screen against a sample server and checks what it stores, shows, requests
 * and opens. The fixture opens the screen; the tests act through taps, notifications or direct
 * calls, let events settle, and read the result from the screen, the navigation stack or the
 * server's request log. Polling hangs on pf::Timer, which the tests move forward by ten seconds
 * instead of waiting. Replies arrive later through the event loop, so checks that need one sit
 * behind waitUntil or waitUntilIdle. State that outlives a test, such as cached user details or
 * the upload host, is reset where a test relies on it.
 */
#include "ViewControllers/Public/PublicViewControllerTestSupport.h"

#include "Core/API/Community/JurvanSDLibraryConversationSends.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/Public/JurvanPublicSettingsViewController.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"

#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace {

using publictest::PublicViewControllerTest;

// Searches the key window's whole tree and takes the last alert in child order, or null when there
// is none. Callers assert on the result before they use it.
pf::AlertView *shownAlert()
{
    const auto alerts = pf::Window::keyWindow()->findChildren<pf::AlertView *>();
    return alerts.isEmpty() ? nullptr : alerts.last();
}
using ConversationRules = PublicConversationRules;

TEST_F(PublicViewControllerTest, OpensWithTheNewestMessagesAndPollsOnTheClock)
{
    // Counted before the screen opens, so a poll sent while the first page is still loading would
    // show up as a difference.
    const int before = polls();
    PublicViewController *screen = open(QStringLiteral("2003"));
    EXPECT_EQ(polls(), before) << "the first tick waits for the first page";
    ASSERT_FALSE(screen->storedMessages().isEmpty());
    EXPECT_EQ(screen->storedMessages().last()->publicId, QStringLiteral("9514"));
    EXPECT_EQ(pf::UserDefaults::standardUserDefaults().stringForKey(ConversationRules::LastIdKey), QStringLiteral("9514"));
    // The messages are in the last section whether or not the tip is there: section 1 with the
    // tip, section 0 without it.
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(screen->numberOfSections() - 1),
              screen->storedMessages().size());
    pf::Timer::advance(10s);
    waitUntilIdle(screen);
    EXPECT_EQ(polls(), before + 1);
}

// A message stored on the server after the screen opened comes with the next poll: merged once,
// its id kept as the last one, the conversation marked read and the badges told.
TEST_F(PublicViewControllerTest, NewsFoundByThePollAreShownOnceAndMarkedRead)
{
    PublicViewController *screen = open(QStringLiteral("2003"));
    const qsizetype rows = screen->storedMessages().size();
    QVariantMap told;
    QObject observer;
    pf::NotificationCenter::defaultCenter().addObserver(&observer, ClipCountsDidChangeNotification,
                                                        [&](const pf::Notification &note) {
                                                            // Notes without user info are passed over, so one
                                                            // that follows the expected note can't wipe the task
                                                            // id already caught.
                                                            if (!note.userInfo().isEmpty())
                                                                told = note.userInfo();
                                                        });
    // Set when the reply comes, whether it is a success or an error. That the message was really
    // stored shows only in the row the next poll adds.
    bool sent = false;
    JurvanSDLibraryConversationSends::sendPublicText(QStringLiteral("来自另一台手机"), QStringLiteral("2003"), QString(),
                                                     [&](const QJsonValue &, const std::optional<pf::Error> &) { sent = true; });
    ASSERT_TRUE(waitUntil([&] { return sent; }));

    // Nothing is polled until the clock moves, so the message sent above is already on the server
    // when this tick asks for news.
    pf::Timer::advance(10s);
    ASSERT_TRUE(waitUntil([screen, rows] { return screen->storedMessages().size() == rows + 1; }));
    waitUntilIdle(screen);
    // The poll's news are fetched from the last id known before it, 9514, which is why only the
    // one new message comes back.
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/mp/list"))->queryValue("after"), QStringLiteral("9514"));
    EXPECT_EQ(screen->storedMessages().last()->message, QStringLiteral("来自另一台手机"));
    EXPECT_EQ(pf::UserDefaults::standardUserDefaults().stringForKey(ConversationRules::LastIdKey),
              screen->storedMessages().last()->publicId);
    EXPECT_EQ(told.value(QStringLiteral("taskId")).toString(), QStringLiteral("2003"));

    pf::Timer::advance(10s);
    waitUntilIdle(screen);
    EXPECT_EQ(screen->storedMessages().size(), rows + 1) << "the next poll finds nothing new";
}

// Pulling past the top inserts the screenful before the first message and keeps the same rows in view.
TEST_F(PublicViewControllerTest, PullingPastTheTopLoadsEarlierMessagesInPlace)
{
    PublicViewController *screen = open(QStringLiteral("2010"), ConversationRules::Person, QStringLiteral("二手达人老陈"));
    pf::TableView *table = screen->tableView();
    const QString first = screen->storedMessages().first()->publicId;
    const int lists = requestsTo(QStringLiteral("/api/mp/list"));
    // The table first rests at offset 0, so the row count and the row position taken next describe
    // the moment just before the pull.
    table->setContentOffset(QPointF(0, 0));
    uitest::settle();
    const qsizetype rows = screen->storedMessages().size();
    const qreal top = table->rectForRowAtIndexPath(pf::IndexPath(screen->numberOfSections() - 1, 0)).top();
    table->setContentOffset(QPointF(0, -10));
    ASSERT_TRUE(waitUntil([screen, rows] { return screen->storedMessages().size() > rows; }));
    uitest::settle();
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/mp/list"))->queryValue("before"), first);
    EXPECT_GT(requestsTo(QStringLiteral("/api/mp/list")), lists);
    // Earlier messages go in front, so the old first message moves to the index equal to the
    // number added: with 20 added it is found at index 20.
    const qsizetype added = screen->storedMessages().size() - rows;
    EXPECT_EQ(screen->storedMessages().at(added)->publicId, first);
    // On screen a row sits at its top minus the offset. At the pull that was top + 10; with a top
    // of 0 and 900 points of rows inserted above, the row is now at 900 and the offset has to be
    // about 890 to leave it there.
    const qreal moved = table->rectForRowAtIndexPath(pf::IndexPath(screen->numberOfSections() - 1, int(added))).top();
    EXPECT_NEAR(moved - table->contentOffset().y(), top - (-10), 1) << "the first message stays where it was";
}

// Each way out stops the poll, before the popped screen is gone: the clock runs on and no
// "mp/last" follows.
TEST_F(PublicViewControllerTest, EveryExitPathStopsThePoll)
{
    uitest::ImmediateAnimations immediate;
    struct Case {
        const char *name;
        std::function<void(PublicViewController *)> leave;
    };
    const Case cases[] = {
        {"back button", [](PublicViewController *screen) {
             screen->navigationBar()->leftButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
         }},
        {"swipe back", [this](PublicViewController *) {
             // A drag of 220 points to the right in the 320-point window. The short first step
             // comes before the long one, so the movement arrives as a drag in progress and not as
             // a single jump.
             uitest::Finger finger(window());
             finger.down(QPointF(40, 100));
             finger.moveTo(QPointF(60, 100));
             finger.moveTo(QPointF(260, 100));
             finger.up();
         }},
        {"a user home returns to the root", [this](PublicViewController *) {
             // Another screen is pushed on top first, so the conversation is not the visible one
             // when the notification sends the stack back to its root.
             push(new pf::ViewController);
             pf::NotificationCenter::defaultCenter().post(OtherUserHomeViewController::WillPopToRootNotification);
         }},
    };
    for (const Case &c : cases) {
        // A QPointer turns null when the screen is deleted, so the check after leaving can tell a
        // living screen from a destroyed one without touching freed memory.
        QPointer<PublicViewController> screen = open(QStringLiteral("2003"));
        ASSERT_TRUE(screen->feed()->poller().isRunning()) << c.name;
        // Taken for each case after its screen has opened, so polls from earlier cases don't count
        // against this one.
        const int before = polls();
        c.leave(screen);
        ASSERT_TRUE(screen) << c.name << ": still there to be asked";
        // Read straight after leaving, with no events run in between: the poll has to stop as part
        // of the exit itself, not later when the screen is destroyed.
        EXPECT_FALSE(screen->feed()->poller().isRunning()) << c.name;
        pf::Timer::advance(10s);
        EXPECT_FALSE(screen->feed()->poller().isPolling()) << c.name;
        // Clears the stack for the next case, whichever way this one left. The short run of the
        // event loop then gives a late request time to reach the server before the count is
        // compared.
        stack()->popToRootViewController(false);
        processEventsFor(50);
        EXPECT_EQ(polls(), before) << c.name;
    }
}

TEST_F(PublicViewControllerTest, ASwipeThatStartsOnAButtonStaysOnTheScreen)
{
    uitest::ImmediateAnimations immediate;
    QPointer<PublicViewController> screen = open(QStringLiteral("2003"));
    // The point lies inside the mode button and is converted to window coordinates, the ones the
    // finger works in.
    const QPointF modeButton = screen->inputBar()->modeButton()->convertPointTo(QPointF(10, 20), nullptr);
    uitest::Finger finger(window());
    finger.down(modeButton);
    finger.moveTo(modeButton + QPointF(20, 0));
    // The same 20 and 220 points of travel as the swipe that does go back, so what differs is
    // where the finger starts, not how far it moves.
    finger.moveTo(modeButton + QPointF(220, 0));
    finger.up();
    uitest::settle();
    ASSERT_TRUE(screen);
    EXPECT_EQ(stack()->topViewController(), screen.data());
    EXPECT_TRUE(screen->feed()->poller().isRunning());
}

TEST_F(PublicViewControllerTest, CloseDismissesThePresentedConversationAndStopsThePoll)
{
    // Made but not pushed: this conversation is the root of its own navigation controller, shown
    // modally, so its left button has to dismiss instead of pop.
    PublicViewController *screen = made(QStringLiteral("2003"), ConversationRules::PublicAccount, QStringLiteral("交流平台"));
    screen->setLeftNaviButtonType(0);
    auto *modal = new JurvanNavigationController(screen);
    stack()->topViewController()->presentViewController(modal, false);
    uitest::settle();
    waitUntilIdle(screen);
    // Dismissal may delete both controllers, so they are watched through QPointers. The wait below
    // accepts either end: the modal controller deleted, or alive but no longer presented.
    QPointer<pf::ViewController> presented(modal);
    QPointer<PublicViewController> closing(screen);
    const int before = polls();
    EXPECT_EQ(screen->navigationBar()->leftButton()->title(pf::Button::Normal), QStringLiteral("关闭"));
    screen->navigationBar()->leftButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    // Checked before events are run again, while the screen still exists, so it is the tap that
    // must have stopped the poll.
    ASSERT_TRUE(closing);
    EXPECT_FALSE(closing->feed()->poller().isRunning());
    uitest::settle();
    EXPECT_TRUE(waitUntil([&] { return !presented || !presented->presentingViewController(); }));
    pf::Timer::advance(10s);
    processEventsFor(50);
    EXPECT_EQ(polls(), before);
}

TEST_F(PublicViewControllerTest, TheTipShowsOnTheFirstOpeningOfEachConversation)
{
    struct Case {
        const char *taskId;
        int sections;
    };
    // The order matters. The second opening of 2003 finds the tip already seen and has one
    // section; 2009 then shows it again, which proves that the memory is kept for each
    // conversation and not once for all.
    const Case cases[] = {{"2003", 2}, {"2003", 1}, {"2009", 2}, {"2009", 1}};
    for (const Case &c : cases) {
        PublicViewController *screen = open(QString::fromLatin1(c.taskId));
        EXPECT_EQ(screen->numberOfSections(), c.sections) << c.taskId;
        EXPECT_EQ(screen->tableView()->numberOfSections(), c.sections) << c.taskId;
        screen->tableView()->setContentOffset(QPointF(0, 0));
        uitest::settle();
        // One comparison covers both directions: the tip's title must be found when there are two
        // sections and must be absent when there is one.
        EXPECT_EQ(uitest::showsTexts(screen->tableView(), {QStringLiteral("管理员提示")}), c.sections == 2) << c.taskId;
        stack()->popViewController(false);
        uitest::settle();
    }
}

TEST_F(PublicViewControllerTest, TheRightButtonFollowsTheKindOfConversation)
{
    PublicViewController *account = open(QStringLiteral("0"), ConversationRules::PublicAccount, QStringLiteral("交流平台"));
    EXPECT_EQ(account->navigationBar()->rightButton(), nullptr);
    stack()->popViewController(false);
    uitest::settle();

    PublicViewController *person = open(QStringLiteral("2003"), ConversationRules::Person);
    // The task is given to the conversation by hand, so that the settings can be checked for
    // holding this very object: comparing shared pointers compares addresses, not contents.
    auto task = std::make_shared<JurvanPublicTask>();
    task->taskId = QStringLiteral("2003");
    person->setTask(task);
    person->navigationBar()->rightButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    auto *settings = qobject_cast<JurvanPublicSettingsViewController *>(stack()->topViewController());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->task(), task);
    // The cast gives the address of the delegate part of the screen, which is the pointer type the
    // settings hold. Through it the settings report back to the conversation.
    EXPECT_EQ(settings->delegate(), static_cast<JurvanPublicSettingsViewControllerDelegate *>(person));
    stack()->popToRootViewController(false);
    uitest::settle();

    PublicViewController *group = open(QStringLiteral("g601"), ConversationRules::Group, QStringLiteral("云溪新闻爆料群"));
    group->navigationRightButtonTapped();
    uitest::settle();
    auto *menu = qobject_cast<JurvanPopoverView *>(group->view()->viewWithTag(PublicViewController::kGroupMenuTag));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->titles(), QStringList({"群成员", "清空"}));
    // Row 0 is the first title, the member list. The choice is handed straight to the delegate
    // method, without a touch on the menu.
    group->jurvanPopoverViewDidSelectRowAtIndexPath(menu, pf::IndexPath(0, 0));
    uitest::settle();
    // The fixture keeps the screens opened by name in opened, so the values the conversation set
    // on the member list can be read back.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.last()->objectName(), QStringLiteral("JurvanGroupMemberListViewController"));
    EXPECT_EQ(opened.last()->groupId, QStringLiteral("g601"));
    EXPECT_EQ(opened.last()->title(), QStringLiteral("云溪新闻爆料群"));
}

// "清空" of the group menu and of the settings asks first; "是" clears on the server.
TEST_F(PublicViewControllerTest, ClearingAsksFirst)
{
    uitest::ImmediateAnimations immediate;
    PublicViewController *group = open(QStringLiteral("g601"), ConversationRules::Group, QStringLiteral("云溪新闻爆料群"));
    group->navigationRightButtonTapped();
    uitest::settle();
    auto *menu = qobject_cast<JurvanPopoverView *>(group->view()->viewWithTag(PublicViewController::kGroupMenuTag));
    ASSERT_NE(menu, nullptr);
    // Row 1 is "清空", the second of the menu's two titles.
    group->jurvanPopoverViewDidSelectRowAtIndexPath(menu, pf::IndexPath(0, 1));
    uitest::settle();
    pf::AlertView *alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), QStringLiteral("确认清空所有消息吗？"));
    alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
    uitest::settle();
    // Checked before the second half of the test, which does clear: the count has to be zero while
    // "否" is the only answer given so far.
    EXPECT_EQ(requestsTo(QStringLiteral("/api/mp/clear")), 0) << "否 keeps the messages";
    stack()->popToRootViewController(false);
    uitest::settle();

    PublicViewController *person = open(QStringLiteral("2003"));
    person->navigationRightButtonTapped();
    uitest::settle();
    auto *settings = qobject_cast<JurvanPublicSettingsViewController *>(stack()->topViewController());
    ASSERT_NE(settings, nullptr);
    // Called the way the settings would call their delegate, while they are still on top of the
    // stack. The conversation has to pop them before its question is of use.
    person->publicSettingsViewControllerPerformedCleanup(settings);
    uitest::settle();
    EXPECT_EQ(stack()->topViewController(), person) << "the settings close first";
    alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    alert->dismissWithClickedButtonIndex(alert->firstOtherButtonIndex(), false);
    // The list empties only after the answer, so the wait comes before the request is looked up in
    // the server's log.
    ASSERT_TRUE(waitUntil([person] { return person->storedMessages().isEmpty(); }));
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/mp/clear"))->queryValue("taskId"), QStringLiteral("2003"));
}

// A failed send shows its retry mark; the sheet offers "重试", "删除" and "取消".
TEST_F(PublicViewControllerTest, TheRetrySheetSendsAgainOrKeepsTheFailedMessage)
{
    PublicViewController *screen = open(QStringLiteral("2003"));
    // The fault is in place before the tap on send and is lifted only once the message has failed,
    // so the first attempt fails and the retry can succeed.
    server.faults().inject(QStringLiteral("/api/mp/text"), sample::Fault::of(sample::Fault::Kind::ServerError));
    screen->inputBar()->textView()->setText(QStringLiteral("这条先失败"));
    screen->inputBar()->sendButtonTapped();
    ASSERT_TRUE(waitUntil([screen] {
        const auto pending = screen->pendingMessages();
        // Status 2 is the failed state. Waiting for it, and not just for one pending message,
        // keeps the test from going on while the send is still under way.
        return pending.size() == 1 && pending.first()->performingStatus == 2;
    }));
    // The field is emptied although the send failed; the text lives on in the pending message,
    // from which the retry sends it.
    EXPECT_TRUE(screen->inputBar()->textView()->text().isEmpty());
    server.faults().clear(QStringLiteral("/api/mp/text"));
    // Until the server has stored it, the message goes by this local id. Cancelling leaves the id
    // alone, so the same one finds the cell for both taps.
    const QString localId = screen->pendingMessages().first()->publicId;

    // The cell is wrapped explicitly as a QObject pointer. A QVariant remembers the type it was
    // made with, so wrapping the cell's own type would store a different payload.
    post(PublicCellRetryTappedNotification, QVariant::fromValue<QObject *>(cellOf(screen, localId)));
    pf::ActionSheet *sheet = shownSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(titlesOf(sheet), (QStringList{"重试", "删除", "取消"}));
    sheet->dismissWithClickedButtonIndex(sheet->cancelButtonIndex(), false);
    uitest::settle();
    EXPECT_EQ(screen->pendingMessages().size(), 1) << "取消 keeps it failed";

    post(PublicCellRetryTappedNotification, QVariant::fromValue<QObject *>(cellOf(screen, localId)));
    sheet = shownSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->dismissWithClickedButtonIndex(sheet->firstOtherButtonIndex(), false);
    ASSERT_TRUE(waitUntil([screen] { return screen->pendingMessages().isEmpty(); }));
    EXPECT_EQ(screen->storedMessages().last()->message, QStringLiteral("这条先失败"));
    // The sent message could enter the list twice, once from the send's own reply and once from a
    // fetch, so the copies are counted and not merely looked for.
    int copies = 0;
    for (const auto &message : screen->storedMessages())
        copies += message->message == QStringLiteral("这条先失败") ? 1 : 0;
    EXPECT_EQ(copies, 1);
}

TEST_F(PublicViewControllerTest, ASecondTapOnTheGroupButtonClosesTheMenu)
{
    uitest::ImmediateAnimations immediate;
    PublicViewController *group = open(QStringLiteral("g601"), ConversationRules::Group, QStringLiteral("云溪新闻爆料群"));
    group->navigationRightButtonTapped();
    uitest::settle();
    ASSERT_NE(group->view()->viewWithTag(PublicViewController::kGroupMenuTag), nullptr);
    group->navigationRightButtonTapped();
    uitest::settle();
    // The menu need not be gone as soon as the events settle, so its absence is waited for and not
    // checked once.
    EXPECT_TRUE(waitUntil([group] { return group->view()->viewWithTag(PublicViewController::kGroupMenuTag) == nullptr; }));
}

TEST_F(PublicViewControllerTest, AGroupNamesItsMembersOnceTheirInfoArrives)
{
    // With details left from an earlier test there would be no need to ask the server, and neither
    // the request nor the refresh below would be certain.
    JurvanAppStatus::sharedInstance().userInfos.clear();
    int refreshed = 0;
    QObject observer;
    // Registered before the screen opens, so a refresh sent during the opening is counted too.
    pf::NotificationCenter::defaultCenter().addObserver(&observer, PublicCellRefreshUserNameNotification,
                                                        [&](const pf::Notification &) { ++refreshed; });
    PublicViewController *group = open(QStringLiteral("g601"), ConversationRules::Group, QStringLiteral("云溪新闻爆料群"));
    ASSERT_TRUE(waitUntil([&] { return JurvanAppStatus::sharedInstance().userInfos.contains(QStringLiteral("2004")); }));
    EXPECT_GE(requestsTo(QStringLiteral("/api/user/info")), 1);
    EXPECT_GE(refreshed, 1);
    PublicMessageCell *cell = cellOf(group, QStringLiteral("9507"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->nameLabel()->text(), QStringLiteral("南山骑行者"));
    PublicMessageCell *own = cellOf(group, QStringLiteral("9516"));
    ASSERT_NE(own, nullptr);
    // The name must be null, not just empty: QString tells the two apart, and an empty string that
    // isn't null would fail here.
    EXPECT_TRUE(own->name().isNull()) << "one's own message names nobody";
}

TEST_F(PublicViewControllerTest, TouchesOnMessagesOpenWhatTheyShow)
{
    uitest::ImmediateAnimations immediate;
    PublicViewController *screen = open(QStringLiteral("2003"));

    // Each notification carries its own payload: the picture tap a message, the link tap a URL,
    // the phone tap the number as text and the copy tap the cell.
    post(PublicMessageCellImageTappedNotification, QVariant::fromValue(pf::CodingPtr(messageOf(screen, "9509"))));
    auto *album = qobject_cast<CommonAlbumViewController *>(stack()->topViewController());
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->currentImageId(), QStringLiteral("portal.640.480.0.205"));
    stack()->popViewController(false);
    uitest::settle();

    post(PublicMessageCellLinkTappedNotification, QUrl(QStringLiteral("javascript:alert(1)")));
    // The refused link goes first, while the conversation is on top. An opened page would have
    // taken its place in the stack.
    EXPECT_EQ(stack()->topViewController(), screen) << "only web links open";
    post(PublicMessageCellLinkTappedNotification, QUrl(QStringLiteral("https://yunxi.example.com/tea")));
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(stack()->topViewController(), opened.last().data());
    EXPECT_EQ(opened.last()->orginURL, QStringLiteral("https://yunxi.example.com/tea"));
    stack()->popViewController(false);
    uitest::settle();

    post(PublicMessageCellTelTappedNotification, QStringLiteral("13800000000"));
    pf::ActionSheet *sheet = shownSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(titlesOf(sheet).contains(QStringLiteral("拨打电话")));
    sheet->dismissWithClickedButtonIndex(sheet->cancelButtonIndex(), false);
    uitest::settle();

    // Emptied first, so text copied by an earlier test can't pass for the result of this one.
    pf::Pasteboard::general().setString(QString());
    post(PublicCellCopyMenuTappedNotification, QVariant::fromValue<QObject *>(cellOf(screen, "9503")));
    EXPECT_EQ(pf::Pasteboard::general().string(), QStringLiteral("周六一起去茶文化节吧"));
    EXPECT_EQ(toastText(), QStringLiteral("复制成功"));
}

TEST_F(PublicViewControllerTest, OnlyAnotherUsersAvatarOpensTheirHome)
{
    PublicViewController *screen = open(QStringLiteral("2003"));
    // Message 9502 is one's own and 9503 the other person's. The refused tap comes first, so the
    // stack still shows the conversation when it is checked.
    post(kPublicCellAvatarTappedNotification, QVariant::fromValue<QObject *>(cellOf(screen, "9502")));
    EXPECT_EQ(stack()->topViewController(), screen) << "one's own avatar";
    post(kPublicCellAvatarTappedNotification, QVariant::fromValue<QObject *>(cellOf(screen, "9503")));
    auto *home = qobject_cast<OtherUserHomeViewController *>(stack()->topViewController());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->userId(), QStringLiteral("2003"));
    // The home is told that it was reached from this conversation, so its message button can lead
    // back here instead of opening a second one.
    EXPECT_EQ(home->sendMessageType(), ConversationRules::BackToConversation);
}

TEST_F(PublicViewControllerTest, ThePicturePanelOffersItsTilesAndSaysWhenThereIsNoCamera)
{
    PublicViewController *screen = open(QStringLiteral("2003"));
    PublicInputBar *bar = screen->inputBar();
    bar->albumButtonTapped();
    uitest::settle();
    EXPECT_TRUE(waitUntil([bar] { return bar->isIconActionSheetVisible(); }));
    EXPECT_EQ(bar->state().panel(), PublicInputState::Panel::Icons);
    EXPECT_TRUE(uitest::showsTexts(bar->iconActionSheet(), {"表情", "相机", "相册"}));
    bar->iconActionSheetSubviewTapped(PublicIconActionSheet::Camera);
    uitest::settle();
    // The tap on the camera tile ends in a message, with no picker opened and the conversation
    // still on top.
    EXPECT_EQ(toastText(), PublicViewController::NoDeviceText);
    EXPECT_EQ(stack()->topViewController(), screen);
}

// The tip sends a harassed user to the bottom of the other one's home: it names the button there
// as the button reads.
TEST_F(PublicViewControllerTest, TheTipNamesTheBlockButtonOfTheOthersHome)
{
    PublicViewController *screen = open(QStringLiteral("2003"));
    ASSERT_EQ(screen->numberOfSections(), 2) << "the first opening shows the tip";
    post(kPublicCellAvatarTappedNotification, QVariant::fromValue<QObject *>(cellOf(screen, "9503")));
    auto *home = qobject_cast<OtherUserHomeViewController *>(stack()->topViewController());
    ASSERT_NE(home, nullptr);
    // The footer button may be missing or untitled until the home has loaded, so the wait asks for
    // the button first and only then for its text.
    ASSERT_TRUE(waitUntil([home] {
        return home->footerButton(1) && !home->footerButton(1)->titleLabel()->text().isEmpty();
    }));
    // Copied out before the pop, since the home and its button may be deleted once it leaves the
    // stack.
    const QString blockButton = home->footerButton(1)->titleLabel()->text();
    stack()->popViewController(false);
    uitest::settle();

    // The tip is the header of the first section, so the table goes back to the top before its
    // text is looked for.
    screen->tableView()->setContentOffset(QPointF(0, 0));
    uitest::settle();
    EXPECT_TRUE(uitest::showsTexts(screen->tableView(), {QStringLiteral("在页面底端点击\"%1\"").arg(blockButton)}));
}

// The bar rides up on the picture tiles; the picker covers the screen, and once a picture is
// picked the tiles go down and the bar with them, to the bottom of the screen.
TEST_F(PublicViewControllerTest, PickingAPictureBringsTheBarBackDown)
{
    uitest::ImmediateAnimations immediate;
    QTemporaryDir photos;
    pf::PhotoLibrary::setFolder(photos.path());
    const QString uploadHost = WelmAppHostInfo::info().qnImageUploadHost();
    WelmAppHostInfo::info().setQnImageUploadHost(server.host());
    // Puts the shared settings back when the test ends, even when an ASSERT returns early. Locals
    // are destroyed in reverse order, so the photo folder is let go before QTemporaryDir deletes
    // the directory.
    const struct Afterwards {
        QString uploadHost;
        ~Afterwards()
        {
            pf::PhotoLibrary::setFolder(QString());
            WelmAppHostInfo::info().setQnImageUploadHost(uploadHost);
        }
    } restore{uploadHost};
    PublicViewController *screen = open(QStringLiteral("2003"));
    PublicInputBar *bar = screen->inputBar();
    const QRectF resting = bar->textView()->frame();
    ASSERT_EQ(resting.bottom(), 568);
    bar->albumButtonTapped();
    uitest::settle();
    ASSERT_TRUE(waitUntil([bar] { return bar->isIconActionSheetVisible(); }));
    uitest::settle();
    // The bar has to have risen by more than 100 points, to above 468. Without this the final
    // check could pass on a bar that never moved.
    ASSERT_LT(bar->textView()->frame().bottom(), 568 - 100) << "up on the tiles";

    bar->iconActionSheetSubviewTapped(PublicIconActionSheet::Album);
    uitest::settle();
    // The picker is presented by the outermost controller, not by the conversation itself, so the
    // parents are followed up to the one that has none.
    pf::ViewController *presenter = screen;
    while (presenter->parentViewController())
        presenter = presenter->parentViewController();
    auto *picker = qobject_cast<pf::ImagePickerController *>(presenter->presentedViewController());
    ASSERT_NE(picker, nullptr);
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picker->finishPicking(picture);
    // The picture goes to the server's store; a token an earlier test's server gave the shared
    // upload service may have it refused, which is no matter here.
    ASSERT_TRUE(waitUntil([screen, presenter] {
        // Three things must hold together: the picker gone, the sender idle, and the message
        // either stored or marked as failed. Events are run on each try, since the upload and the
        // dismissal both move on through them.
        uitest::settle();
        const auto pending = screen->pendingMessages();
        return !presenter->presentedViewController() && !screen->sending()->isBusy()
               && (pending.isEmpty() || pending.first()->performingStatus == JurvanPublic::FailedStatus);
    })) << "the picker gone and the picture sent";

    EXPECT_FALSE(bar->isIconActionSheetVisible());
    EXPECT_EQ(bar->textView()->frame().bottom(), resting.bottom()) << "back at the bottom of the screen";
}

// A conversation opened with "发消息" has no record of the list: its settings start with
// do-not-disturb off, and the switch goes to the server both ways.
TEST_F(PublicViewControllerTest, TheSettingsOfANewChatSwitchDoNotDisturbBothWays)
{
    PublicViewController *screen = open(QStringLiteral("2005"), ConversationRules::Person, QStringLiteral("绿萝妈妈"));
    // The value is what the server should receive, the reverse of the switch. First pass: the
    // switch starts off, is turned on, and "0" is sent. Second pass: it starts on, as the first
    // left it, is turned off, and "1" is sent.
    for (const char *on : {"0", "1"}) {
        SCOPED_TRACE(on);
        ASSERT_NE(screen->navigationBar()->rightButton(), nullptr);
        screen->navigationBar()->rightButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
        auto *settings = qobject_cast<JurvanPublicSettingsViewController *>(stack()->topViewController());
        ASSERT_NE(settings, nullptr);
        auto *row = qobject_cast<JVSDSettingsViewCell *>(settings->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
        ASSERT_TRUE(row && row->switcher());
        const bool doNotDisturb = QByteArray(on) == "1";
        EXPECT_EQ(row->switcher()->isOn(), doNotDisturb) << "as last set";
        row->switcher()->setOn(!doNotDisturb);
        // The event is sent by hand after the value is set, standing in for the flip of a finger.
        row->switcher()->sendActionsForControlEvents(pf::Control::ValueChanged);
        // Counted after the flip and before leaving, so exactly one more request has to follow as
        // the settings close. One sent at the flip itself would already be in this count and the
        // wait would fail.
        const int sent = requestsTo(QStringLiteral("/api/mp/setPush"));
        stack()->popViewController(false);
        uitest::settle();
        ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("/api/mp/setPush")) == sent + 1; }));
        const auto request = server.requests().lastTo(QStringLiteral("/api/mp/setPush"));
        EXPECT_EQ(request->param(QStringLiteral("taskId")), QStringLiteral("2005"));
        EXPECT_EQ(request->param(QStringLiteral("on")), QString::fromLatin1(on));
    }
}

} // namespace
