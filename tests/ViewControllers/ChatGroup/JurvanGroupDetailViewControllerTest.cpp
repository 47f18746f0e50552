/*
 * Runs the group detail against the sample server and checks both what the screen shows and what
 * it sends. A typical test opens a group, taps a footer button or flips the switch, waits for the
 * reply to show, and then reads the request log, the toast and the notifications collected by the
 * fixture. Injected faults and held replies produce the failing and late answers. The log and the
 * faults belong to the server, so tests that go through several rounds reset them or count from a
 * known value.
 */
#include "ViewControllers/ChatGroup/GroupDetailTestSupport.h"

#include "Core/API/Community/JurvanSDLibraryDiscover.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "ViewControllers/ChatGroup/GroupDetailRules.h"
#include "ViewControllers/Shared/Chat/JurvanGroupDetailNotifications.h"
#include "ViewControllers/Shared/Chat/JurvanUBTHGroupView.h"
#include "ViewControllers/Shared/SettingsRows/ConversationPushSaver.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"
#include "sample/ReplyHold.h"

namespace {

using groupdetailtest::GroupDetailTest;
using Rules = GroupDetailRules;
using sample::Fault;

// Signs in before a screen is opened, so the first fetch already runs as that user. The observer
// gathers the groups posted during a test; a posted object that is not a group would be recorded
// as a null pointer and still count.
class JurvanGroupDetailViewControllerTest : public GroupDetailTest
{
protected:
    JurvanGroupDetailViewControllerTest()
    {
        signIn(QStringLiteral("aming"));
        pf::NotificationCenter::defaultCenter().addObserver(
            &m_observer, JurvanGroupDetailVisibleStateChangedNotification, [this](const pf::Notification &note) {
                posted.append(std::dynamic_pointer_cast<JurvanGroup>(note.object().value<pf::CodingPtr>()));
            });
    }

    // Sends the control event straight to the button, without a pointer event or a hit test, so
    // the button need not be scrolled into view. A null button ends this helper, not the calling
    // test.
    static void tap(pf::Button *button)
    {
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(pf::Control::TouchUpInside);
    }
    // Row 0 of section 1 is the push setting, a section shown to members. The new value is set
    // before the event goes out, so the handler reads the flipped state.
    static void flipSwitch(JurvanGroupDetailViewController *detail)
    {
        auto *cell = qobject_cast<JVSDSettingsViewCell *>(detail->tableView()->cellForRowAtIndexPath(pf::IndexPath(1, 0)));
        ASSERT_TRUE(cell && cell->switcher());
        cell->switcher()->setOn(!cell->switcher()->isOn());
        cell->switcher()->sendActionsForControlEvents(pf::Control::ValueChanged);
    }
    // A missing cell or switch also reads as off, so a true result proves that the row is there.
    static bool switchIsOn(JurvanGroupDetailViewController *detail)
    {
        auto *cell = qobject_cast<JVSDSettingsViewCell *>(detail->tableView()->cellForRowAtIndexPath(pf::IndexPath(1, 0)));
        return cell && cell->switcher() && cell->switcher()->isOn();
    }
    // Once a push in progress has ended.
    void pop()
    {
        EXPECT_TRUE(uitest::waitForRest(&window()));
        stack()->popViewController(false);
        uitest::settle();
    }
    // Gives -1 while no group is loaded, which spares the callers a null check inside their waits.
    static int standing(JurvanGroupDetailViewController *detail)
    {
        return detail->group() ? detail->group()->visibleState() : -1;
    }

    QList<std::shared_ptr<JurvanGroup>> posted;

private:
    // Declared after the list it feeds, and therefore destroyed before it.
    QObject m_observer;
};

TEST_F(JurvanGroupDetailViewControllerTest, FetchesTheGroupOfItsConversationAndShowsItInTheHeader)
{
    JurvanGroupDetailViewController *detail = open(QStringLiteral("g601"));
    const auto request = server.requests().lastTo(QStringLiteral("/api/mp/group"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param(QStringLiteral("groupId")), QStringLiteral("g601"));
    EXPECT_TRUE(detail->isMember());
    EXPECT_TRUE(detail->groupPushable());
    EXPECT_TRUE(switchIsOn(detail));
    ASSERT_NE(detail->headerView(), nullptr);
    EXPECT_EQ(detail->tableView()->tableHeaderView(), detail->headerView());
    EXPECT_EQ(detail->headerView()->textLabel()->text(), QStringLiteral("云溪新闻爆料群"));
    EXPECT_EQ(detail->headerView()->detailTextLabel()->text(), QStringLiteral("身边新鲜事，第一时间告诉小编。"));
    // Loading the group for the first time is not a change of standing, so nothing is posted.
    EXPECT_TRUE(posted.isEmpty());
}

// An error envelope used to become a nameless group in state 0 that offered "申请加入".
TEST_F(JurvanGroupDetailViewControllerTest, AnErrorReplyOrNoReplyIsNoGroup)
{
    // Without a fault the server answers by itself, here with an error envelope for an id it does
    // not know. The other two rounds ask for a group that exists and spoil the reply.
    struct Case
    {
        const char *taskId;
        std::optional<Fault::Kind> fault;
    };
    const Case cases[] = {
        {"g999", std::nullopt}, // {"code":1,"message":"群组不存在"}
        {"g601", Fault::Kind::ServerError},
        {"g601", Fault::Kind::MalformedJson},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.taskId);
        // Removes the fault of the round before, so that each round meets just its own.
        server.faults().clearAll();
        if (c.fault)
            server.faults().inject(QStringLiteral("/api/mp/group"), Fault::of(*c.fault));
        // open() takes down the old toast before pushing the screen, so the same failure text left
        // from the previous round cannot end the wait early.
        JurvanGroupDetailViewController *detail = open(QString::fromLatin1(c.taskId), false);
        EXPECT_EQ(toastText(), Rules::FetchFailedText);
        EXPECT_EQ(detail->group(), nullptr);
        EXPECT_FALSE(detail->isMember());
        EXPECT_EQ(detail->tableView()->numberOfSections(), 0);
        EXPECT_EQ(detail->tableView()->tableHeaderView(), nullptr);
        // Leaving is the moment a push setting would be sent, which gives the count after the loop
        // its meaning.
        pop();
    }
    EXPECT_EQ(requestsTo("/api/mp/setPush"), 0) << "no group, no push setting";
}

// The failure toast appears without a trip to the server: the request log stays empty.
TEST_F(JurvanGroupDetailViewControllerTest, WithoutATaskIdNothingIsAsked)
{
    JurvanGroupDetailViewController *detail = open(QString(), false);
    EXPECT_EQ(toastText(), Rules::FetchFailedText);
    EXPECT_EQ(detail->tableView()->numberOfSections(), 0);
    EXPECT_EQ(requestsTo("/api/mp/group"), 0);
}

// Applying again while an application waits sends a new one; the refetch decides the standing,
// and only a changed standing is posted (never the first group, whatever the opener thought).
TEST_F(JurvanGroupDetailViewControllerTest, ApplyingSendsAnApplicationThenShowsTheRefetchedStanding)
{
    // Whether a post is expected follows from the standing before: not a member or refused turns
    // into applied, which is a change, while applied stays applied and posts nothing.
    struct Case
    {
        const char *groupId;
        int before;
        bool posts;
    };
    const Case cases[] = {{"g604", Rules::NotMember, true}, {"g602", Rules::Applied, false}, {"g603", Rules::Refused, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.groupId);
        posted.clear();
        auto *detail = new JurvanGroupDetailViewController(QString::fromLatin1(c.groupId));
        // A wrong hint on purpose. The loaded group overrides it, as the check of isMember() below
        // shows, and the correction is not posted as a change.
        detail->setIsMember(true);
        push(detail);
        ASSERT_TRUE(waitUntil([detail] { return detail->group() != nullptr; }));
        uitest::settle();
        EXPECT_EQ(standing(detail), c.before);
        EXPECT_FALSE(detail->isMember());
        // The log runs on through all the rounds, so the refetch is measured against this count
        // instead of a fixed number.
        const int fetches = requestsTo("/api/mp/group");
        // Holding the first group keeps it alive, so its address cannot be reused and a different
        // pointer surely means a newly fetched group.
        const std::shared_ptr<JurvanGroup> first = detail->group();
        tap(footer(detail)->primaryButton());
        EXPECT_EQ(toastText(), Rules::ApplyingText);
        ASSERT_TRUE(waitUntil([&] { return detail->group() != first; })) << "the refetched group is shown";
        EXPECT_EQ(requestsTo("/api/mp/group"), fetches + 1);
        EXPECT_FALSE(toastText().startsWith(u"努力"));
        // The footer is replaced along with the group, so the wait allows for a moment in which
        // the footer or its label is missing.
        ASSERT_TRUE(waitUntil([detail] { return footer(detail) && footer(detail)->statusLabel(); }));
        EXPECT_EQ(standing(detail), Rules::Applied);
        EXPECT_EQ(footer(detail)->statusLabel()->text(), Rules::WaitingText);
        EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/mp/apply"))->param(QStringLiteral("groupId")),
                  QString::fromLatin1(c.groupId));
        ASSERT_EQ(posted.size(), c.posts ? 1 : 0);
        if (c.posts)
            EXPECT_EQ(posted.first()->groupId, QString::fromLatin1(c.groupId));
        pop();
    }
    // One application for each round, including the group whose application was already waiting.
    EXPECT_EQ(requestsTo("/api/mp/apply"), 3);
}

TEST_F(JurvanGroupDetailViewControllerTest, QuittingLeavesTheGroupAndDropsItsSettings)
{
    JurvanGroupDetailViewController *detail = open(QStringLiteral("g601"));
    ASSERT_EQ(sectionTitles(detail), (QStringList{Rules::MembersSectionText, Rules::SettingsSectionText}));
    // This pointer is used just around the tap. The refetch builds a new footer, so the later
    // checks ask for the footer again.
    pf::Button *quit = footer(detail)->quitButton();
    tap(quit);
    // The button is disabled at the tap itself, before the server has answered, which keeps a
    // second tap from sending another request.
    EXPECT_FALSE(quit->isEnabled());
    ASSERT_TRUE(waitUntil([detail] { return standing(detail) == Rules::NotMember; }));
    uitest::settle();
    const auto request = server.requests().lastTo(QStringLiteral("/api/mp/delete"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param(QStringLiteral("taskId")), QStringLiteral("g601"));
    EXPECT_EQ(request->param(QStringLiteral("type")), QStringLiteral("2"));
    // The settings section belongs to members, so it goes with the membership and leaves the
    // members section alone.
    EXPECT_EQ(sectionTitles(detail), QStringList{Rules::MembersSectionText});
    EXPECT_FALSE(detail->isMember());
    EXPECT_EQ(footer(detail)->primaryButton()->currentTitle(), Rules::JoinText);
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first()->visibleState(), Rules::NotMember);
}

// Covers both failing actions, one with a server error and one with a reply that cannot be parsed.
// In both cases the old standing stays and nothing is posted.
TEST_F(JurvanGroupDetailViewControllerTest, RefusedApplyOrQuitKeepsTheGroupWithItsToast)
{
    server.faults().inject(QStringLiteral("/api/mp/apply"), Fault::of(Fault::Kind::ServerError));
    JurvanGroupDetailViewController *applying = open(QStringLiteral("g604"));
    tap(footer(applying)->primaryButton());
    ASSERT_TRUE(waitUntil([this] { return toastText().startsWith(Rules::ApplyFailedText); }));
    uitest::settle();
    EXPECT_EQ(standing(applying), Rules::NotMember);
    EXPECT_TRUE(footer(applying)->primaryButton()->isEnabled()) << "the rebuilt footer offers the button again";
    pop();

    server.faults().inject(QStringLiteral("/api/mp/delete"), Fault::of(Fault::Kind::MalformedJson));
    JurvanGroupDetailViewController *quitting = open(QStringLiteral("g601"));
    tap(footer(quitting)->quitButton());
    ASSERT_TRUE(waitUntil([this] { return toastText() == Rules::QuitFailedText; }));
    EXPECT_EQ(standing(quitting), Rules::Member);
    // The two requests are the first fetches of the two screens opened here.
    EXPECT_EQ(requestsTo("/api/mp/group"), 2) << "no refetch after a failure";
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(JurvanGroupDetailViewControllerTest, ASignedOutUserIsAskedToSignInAndNothingIsSent)
{
    JurvanGroupDetailViewController *detail = open(QStringLiteral("g604"));
    // Signing out after the group is shown leaves the join button on the screen, so the tap itself
    // has to notice that there is no user.
    JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    pf::Button *join = footer(detail)->primaryButton();
    tap(join);
    uitest::settle();
    // Alerts are searched among all descendants of the window, and one that was created but is not
    // presented does not count.
    const auto alerts = window().findChildren<pf::AlertView *>();
    EXPECT_TRUE(std::any_of(alerts.begin(), alerts.end(), [](pf::AlertView *alert) { return alert->isPresented(); }));
    // The button stays usable, so the user can try again after signing in.
    EXPECT_TRUE(join->isEnabled());
    EXPECT_NE(toastText(), Rules::ApplyingText);
    // A later request answered: an application, had one gone out, would have arrived first.
    bool answered = false;
    JurvanSDLibraryDiscover::getGroupInfo(QStringLiteral("g602"), [&answered](const QJsonValue &, const auto &) { answered = true; });
    ASSERT_TRUE(waitUntil([&answered] { return answered; }));
    EXPECT_EQ(requestsTo("/api/mp/apply"), 0);
}

// The switch is sent whenever the screen goes away: popped, or covered by a screen it opens.
TEST_F(JurvanGroupDetailViewControllerTest, ThePushSettingIsSentAsTheScreenGoes)
{
    struct Case
    {
        int flips;
        const char *on;
    };
    // The switch starts on, so an even number of flips sends "1" and an odd number "0"; the value
    // goes out even when nothing was flipped. The last round starts on again although the one
    // before sent "0", since its two flips end at on.
    for (const Case &c : {Case{0, "1"}, Case{1, "0"}, Case{2, "1"}}) {
        SCOPED_TRACE(c.flips);
        // Clears the log so that the single setting awaited below belongs to this round.
        server.requests().clear();
        JurvanGroupDetailViewController *detail = open(QStringLiteral("g601"));
        for (int i = 0; i < c.flips; ++i)
            flipSwitch(detail);
        EXPECT_EQ(requestsTo("/api/mp/setPush"), 0) << "nothing while the screen shows";
        detail->tableView()->reloadData(); // cells made again take the flipped value
        uitest::settle();
        EXPECT_EQ(switchIsOn(detail), c.flips % 2 == 0);
        pop();
        ASSERT_TRUE(waitUntil([this] { return requestsTo("/api/mp/setPush") == 1; }));
        const auto request = server.requests().lastTo(QStringLiteral("/api/mp/setPush"));
        EXPECT_EQ(request->param(QStringLiteral("taskId")), QStringLiteral("g601"));
        EXPECT_EQ(request->param(QStringLiteral("on")), QString::fromLatin1(c.on));
    }
}

// A refused setting used to stay on the screen as if the server had taken it.
TEST_F(JurvanGroupDetailViewControllerTest, ARefusedPushSettingComesBackWithAToast)
{
    server.faults().inject(QStringLiteral("/api/mp/setPush"), Fault::of(Fault::Kind::ServerError));
    JurvanGroupDetailViewController *detail = open(QStringLiteral("g601"));
    flipSwitch(detail);
    // The flip is taken over locally at once, before the server has been asked.
    EXPECT_FALSE(detail->groupPushable());
    // Selecting the members row pushes another screen, and being covered sends the setting. The
    // screen stays alive underneath, so the refusal can still put its value back.
    detail->tableViewDidSelectRowAtIndexPath(detail->tableView(), pf::IndexPath(0, 0)); // the member list covers it
    ASSERT_TRUE(waitUntil([this] { return toastText() == ConversationPushSaver::FailedText; }));
    EXPECT_TRUE(detail->groupPushable());
    pop(); // back from the member list
    EXPECT_TRUE(switchIsOn(detail));
}

TEST_F(JurvanGroupDetailViewControllerTest, TheMemberListAndTheConversationOpenByName)
{
    // The manager is shared by the process, so the style is put back to 0 at the end of the test.
    WelmAppInfoManager::defaultManager().setNaviStyle(3);
    JurvanGroupDetailViewController *detail = open(QStringLiteral("g601"));
    EXPECT_EQ(detail->rows().rowDataSourceForIndexPath(pf::IndexPath(0, 0))->text, QStringLiteral("成员列表 4/200"));
    detail->tableViewDidSelectRowAtIndexPath(detail->tableView(), pf::IndexPath(0, 0));
    uitest::settle();
    OpenedChatScreen *members = lastOpened();
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->objectName(), QStringLiteral("JurvanGroupMemberListViewController"));
    EXPECT_EQ(members->groupId, QStringLiteral("g601"));
    EXPECT_EQ(members->title(), QStringLiteral("云溪新闻爆料群"));
    EXPECT_TRUE(members->hidesBottomBarWhenPushed());
    pop();

    // For a member the first button opens the conversation; for the other standings the same
    // button applies.
    tap(footer(detail)->primaryButton());
    uitest::settle();
    OpenedChatScreen *conversation = lastOpened();
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(conversation->objectName(), QStringLiteral("PublicViewController"));
    EXPECT_EQ(conversation->taskId, QStringLiteral("g601"));
    EXPECT_EQ(conversation->taskType, 2);
    EXPECT_EQ(conversation->leftNaviButtonType(), 1);
    EXPECT_EQ(conversation->title(), QStringLiteral("云溪新闻爆料群"));
    EXPECT_TRUE(conversation->hidesBottomBarWhenPushed());
    EXPECT_EQ(topClassName(), QStringLiteral("OpenedChatScreen"));
    // The member list and the conversation each covered the detail once, and each time the setting
    // was sent.
    ASSERT_TRUE(waitUntil([this] { return requestsTo("/api/mp/setPush") == 2; })) << "covered twice";
    WelmAppInfoManager::defaultManager().setNaviStyle(0);
}

TEST_F(JurvanGroupDetailViewControllerTest, AReplyAfterTheBackButtonLeavesTheScreenAlone)
{
    // The screen may be deleted while the reply is still on its way; the QPointer then turns null
    // instead of dangling.
    QPointer<JurvanGroupDetailViewController> detail;
    {
        // The reply is held for the length of this block, so the back button is pressed while the
        // fetch is surely unfinished.
        sample::ReplyHold holding(server, QStringLiteral("/api/mp/group"));
        detail = new JurvanGroupDetailViewController(QStringLiteral("g601"));
        push(detail.data());
        ASSERT_TRUE(waitUntil([this] { return requestsTo("/api/mp/group") == 1; }));
        EXPECT_EQ(toastText(), Rules::FetchingText);
        detail->navigationLeftButtonTapped();
        uitest::settle();
        // Leaving takes the busy toast down right away, without waiting for the reply.
        EXPECT_TRUE(toastText().isNull());
    }
    // A later request answered: the held reply has surely come and gone by then.
    bool answered = false;
    JurvanSDLibraryDiscover::getGroupInfo(QStringLiteral("g602"), [&answered](const QJsonValue &, const auto &) { answered = true; });
    ASSERT_TRUE(waitUntil([&answered] { return answered; }));
    uitest::settle();
    // Either outcome is fine: the screen is already gone, or it still exists and has taken nothing
    // from the late reply.
    EXPECT_TRUE(!detail || (!detail->group() && detail->tableView()->numberOfSections() == 0));
    EXPECT_TRUE(toastText().isNull());
    // No group was ever shown, so leaving has no push setting to send.
    EXPECT_EQ(requestsTo("/api/mp/setPush"), 0);
}

} // namespace
