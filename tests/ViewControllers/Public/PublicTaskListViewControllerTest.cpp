// The conversation list against the sample portal, signed in as aming: the stored list, then the
// server's, with unread marks from the counts; the conversation a push names; deletes the server
// refuses; the reports of other screens; icon and row taps; leaving. Screens it opens are
// stand-ins that keep what they were given. Screenshots (320 × 568) go to build/tests/screenshots/.
#include "ViewControllers/PostDetail/PostDetailTestSupport.h"

#include "Core/API/Community/JurvanSDLibraryPublics.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/VIPStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Platform/Foundation/JsonReader.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Public/PublicTaskListCell.h"
#include "ViewControllers/Public/PublicTaskListViewController.h"
#include "ViewControllers/ScreenHandOffs/UserHomeOpening.h"
#include "sample/ReplyHold.h"
#include "support/ScopedScreenRegistrations.h"

#include <QJsonArray>
#include <QPointer>

namespace {

using Screen = PublicTaskListViewController;
using Rules = PublicTaskListRules;
using Fault = sample::Fault;

const QString listPath = QStringLiteral("/api/mp/list");
const QString deletePath = QStringLiteral("/api/mp/delete");

// A screen the list opens, keeping what it was given or handed.
class TaskListOpenedScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString taskId MEMBER taskId)
    Q_PROPERTY(int taskType MEMBER taskType)
    Q_PROPERTY(pf::CodingPtr task MEMBER task)
    Q_PROPERTY(QVariant discovers MEMBER discovers)
    Q_PROPERTY(QVariant groups MEMBER groups)

public:
    QString className;
    QString taskId;
    // Starts outside the types 0, 1 and 2 that the conversations here use, so a list that hands
    // over no type cannot pass for one that does.
    int taskType = -1;
    pf::CodingPtr task;
    // Not a property, unlike taskId: it is filled by takeHandOff alone, so a value here shows that
    // the home was opened through a UserHomeOpening.
    QString userId;
    QVariant discovers;
    QVariant groups;

    // Q_INVOKABLE lets this be called by name through Qt's meta-object system, by code that does
    // not know this class.
    Q_INVOKABLE void takeHandOff(const UserHomeOpening &opening) { userId = opening.userId; }
};

// Signs in as aming and puts TaskListOpenedScreen in the place of four screens the list can open,
// so the tests look at what was handed over without building the real screens.
// DiscoverSettingsViewController is not replaced, which is why the settings tap is checked by
// class name and title.
class PublicTaskListViewControllerTest : public posttest::DetailPageTest
{
protected:
    PublicTaskListViewControllerTest()
    {
        for (const QString &name : {QStringLiteral("PublicViewController"), QStringLiteral("OtherUserHomeViewController"),
                                    QStringLiteral("JurvanGroupDetailViewController"),
                                    QStringLiteral("DiscoverViewController")})
            registrations.registerClass(name, [this, name](const ScreenRequest &) {
                auto screen = std::make_unique<TaskListOpenedScreen>();
                screen->className = name;
                // opened watches without owning, as the returned pointer passes the screen on.
                // When a popped screen is deleted its QPointer turns null but the entry stays, so
                // opened.size() counts how many screens were opened so far, not how many still
                // exist.
                opened.append(screen.get());
                return screen;
            });
        me = signIn(QStringLiteral("aming"));
    }

    // The counts of aming as the server has them now: 2003 and g601 have unread messages.
    void fetchUnreadCounts()
    {
        auto &counts = JurvanNotificationCenter::defaultCenter();
        // As a sign-in does: the counts start again from this user's (empty) store, so the first
        // reply becomes the base and no reply is still on its way when the list opens.
        pf::NotificationCenter::defaultCenter().post(VIPStatus::ChangedNotification);
        // An ASSERT in this helper ends the helper alone; the test that called it goes on.
        ASSERT_TRUE(counts.baseCountsInfo().isEmpty());
        counts.getLatestServerInfo();
        ASSERT_TRUE(waitUntil([&counts] { return !counts.baseCountsInfo().isEmpty(); }));
        // Asked once the base is in, so that this reply counts as the latest and not as the base.
        // The wait on 2003 shows that the marks can be read from it.
        counts.getLatestServerInfo();
        ASSERT_TRUE(waitUntil([&counts] { return counts.hasNewMessageOfTask(QStringLiteral("2003")); }));
    }
    // The list as the drawer opens it: pushed, its first reply awaited.
    Screen *openList(const QString &showTaskId = QString())
    {
        auto made = ScreenByName::make(QStringLiteral("PublicTaskListViewController"));
        made->setTitle(QStringLiteral("私信"));
        // The default argument is a null string and leaves the property untouched, whereas an
        // empty but non-null string would be set.
        if (!showTaskId.isNull())
            EXPECT_TRUE(ScreenByName::set(made.get(), "showTaskId", showTaskId));
        auto *list = push(qobject_cast<Screen *>(made.release()));
        // A list that has not asked yet is not running a request either, so the wait for a
        // recorded request comes first. The record covers the whole test, so this wait means
        // something just for the first list a test opens.
        EXPECT_TRUE(waitUntil([this] { return listRequests().size() > 0; }));
        EXPECT_TRUE(waitUntil([list] { return !list->isListRequestRunning(); }));
        uitest::settle();
        return list;
    }
    // Goes through the server's record again on each call, so it can be polled inside waitUntil.
    // The result is in the order of the record, which lets first() and last() name the oldest and
    // newest request.
    QList<sample::RecordedRequest> requestsTo(const QString &path)
    {
        QList<sample::RecordedRequest> asked;
        for (const auto &request : server.requests().all())
            if (request.path == path)
                asked.append(request);
        return asked;
    }
    QList<sample::RecordedRequest> listRequests() { return requestsTo(listPath); }
    // The taskId must belong to a row the list holds, since the path is used unchecked. The row is
    // scrolled to the middle so its cell is in sight for taps; this moves the table, and a test
    // that takes a screenshot afterwards has to scroll back to the top.
    static PublicTaskListCell *cellOf(Screen *list, const QString &taskId)
    {
        const pf::IndexPath path = list->rules().indexPathOfTask(taskId);
        list->tableView()->scrollToRowAtIndexPath(path, pf::TableView::ScrollPosition::Middle, false);
        uitest::settle();
        return qobject_cast<PublicTaskListCell *>(list->tableView()->cellForRowAtIndexPath(path));
    }
    static QStringList ids(const Rules::TaskList &tasks)
    {
        QStringList taskIds;
        for (const auto &task : tasks)
            taskIds.append(task->taskId);
        return taskIds;
    }
    static std::shared_ptr<JurvanPublicTask> storedTask(const QString &taskId, const QString &title)
    {
        auto task = std::make_shared<JurvanPublicTask>();
        task->taskId = taskId;
        task->title = title;
        // Type 0 is a public account's. A test that needs a person's entry sets type 1 on the
        // result.
        task->type = 0;
        return task;
    }
    // A leftward stroke across the row, as a finger swipes.
    void swipeLeft(PublicTaskListCell *cell)
    {
        uitest::Finger finger(window());
        // The stroke runs from x 280 to x 160 at y 32 of the cell, so both ends lie well inside
        // the 320-point width and it starts near the edge where the delete button appears.
        const QPointF start = cell->mapTo(&window(), QPointF(280, 32));
        finger.down(start);
        finger.dragBy(QPointF(-120, 0), 4);
        finger.up();
        uitest::settle();
    }
    void tap(pf::View *view)
    {
        // The touch goes to a point of the window and not to the view itself, so the view must be
        // scrolled into sight and uncovered. Cells therefore come from cellOf just before a tap.
        uitest::Finger(window()).tap(view->mapTo(&window(), view->rect().center()));
        uitest::settle();
    }
    // Null when nothing was opened and also when the last screen opened has been deleted since, so
    // what it kept has to be read before the pop.
    TaskListOpenedScreen *lastOpened() const { return opened.isEmpty() ? nullptr : opened.last().data(); }

    // Pushes and pops end as they start, so a screen is back on top when the test goes on.
    uitest::ImmediateAnimations immediate;
    // The factories registered here capture this and append to opened, so they depend on the
    // fixture being alive.
    ScopedScreenRegistrations registrations;
    QList<QPointer<TaskListOpenedScreen>> opened;
    std::shared_ptr<JurvanUser> me;
};

TEST_F(PublicTaskListViewControllerTest, ShowsTheStoredListAtOnceThenTheServersWithUnreadMarks)
{
    // The counts are fetched before the list exists, because a change of the counts makes the list
    // ask again and this test expects exactly one request.
    fetchUnreadCounts();
    JurvanAppStatus::sharedInstance().setPublicTaskList({storedTask(QStringLiteral("2003"), QStringLiteral("旧的标题"))});
    auto made = ScreenByName::make(QStringLiteral("PublicTaskListViewController"));
    made->setTitle(QStringLiteral("私信"));
    auto *list = qobject_cast<Screen *>(made.get());
    // Asking for the view is enough to fill the rows, with no push and no reply. Until release()
    // below, made still owns the screen.
    list->view();
    EXPECT_EQ(ids(list->rules().userTasks()), QStringList({"2003"})) << "the stored list before any reply";
    push(made.release());
    // The stored list holds no group, so a group among the rows proves that the server's reply has
    // been taken in, not merely that no request is running.
    ASSERT_TRUE(waitUntil([list] { return !list->isListRequestRunning() && !list->rules().groupTasks().isEmpty(); }));
    uitest::settle();

    const auto asked = listRequests();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().param("task"), QStringLiteral("-1"));
    EXPECT_FALSE(asked.first().hasParam("size")) << "no column badge, no size";
    EXPECT_EQ(ids(list->rules().groupTasks()), QStringList({"g601"}));
    EXPECT_EQ(ids(list->rules().userTasks()), QStringList({"2003", "2009", "2010", "2004"}));
    // The application's list keeps the order of the reply, with g601 between 2009 and 2010, while
    // the rules split the same conversations into one group and four people.
    EXPECT_EQ(ids(JurvanAppStatus::sharedInstance().publicTaskList()),
              QStringList({"2003", "2009", "g601", "2010", "2004"}))
        << "the reply's list is the application's";
    EXPECT_FALSE(list->settingsButton()->isHidden()) << "people and group entries";

    pf::TableView *table = list->tableView();
    EXPECT_EQ(table->numberOfRowsInSection(Rules::DiscoverSection), 1);
    EXPECT_EQ(table->frame().top(), list->navigationBar()->frame().bottom());
    struct Row
    {
        const char *taskId;
        bool unread;
    };
    // 2003 and g601 cover an unread mark in both sections, and 2009 is the counterexample: without
    // it, marks shown on all rows would pass.
    for (const Row &row : {Row{"2003", true}, Row{"g601", true}, Row{"2009", false}}) {
        PublicTaskListCell *cell = cellOf(list, QString::fromLatin1(row.taskId));
        ASSERT_TRUE(cell) << row.taskId;
        EXPECT_EQ(!cell->indicatorView()->isHidden(), row.unread) << row.taskId;
        EXPECT_NEAR(cell->frame().height(), Rules::kRowHeight, 1e-9); // rows start at the 0.1-point header
        // The 60 is the icon's left edge of 10, its width of 40 and a gap of 10. The time ends at
        // 310, which leaves the same 10 at the right of the 320-point screen.
        EXPECT_EQ(cell->titleLabel()->frame().topLeft(), QPointF(60, 15));
        EXPECT_EQ(cell->messageLabel()->frame().top(), cell->titleLabel()->frame().bottom() + 5);
        EXPECT_EQ(cell->timeLabel()->frame().right(), 310);
        EXPECT_EQ(cell->iconView()->frame().size(), QSizeF(40, 40));
        EXPECT_EQ(cell->iconView()->frame().left(), 10);
        EXPECT_EQ(cell->iconView()->frame().center().y(), cell->contentView()->bounds().center().y()) << "kept centred";
        EXPECT_FALSE(cell->timeLabel()->text().isEmpty());
    }
    // cellOf has scrolled the table to 2009, so the top rows are brought back before the
    // screenshot and the check of the visible texts.
    table->scrollToRowAtIndexPath(pf::IndexPath(0, 0), pf::TableView::ScrollPosition::Top, false);
    ASSERT_TRUE(uitest::waitForRest(list->view()));
    writeShot(QStringLiteral("conversation-list"));
    EXPECT_TRUE(uitest::showsTexts(list->view(), {"私信", "设置", Rules::DiscoverTitle, Rules::DiscoverMessage,
                                                  Rules::GroupsTitle, "云溪新闻爆料群", Rules::PeopleTitle, "老街茶客",
                                                  "周六一起去茶文化节吧"}));
}

TEST_F(PublicTaskListViewControllerTest, WithoutConversationsOnlyTheDiscoveryRowShows)
{
    // Takes the place of aming, signed in by the fixture. The field me still holds aming here.
    signIn(QStringLiteral("chake"));
    Screen *list = openList();
    EXPECT_TRUE(list->rules().groupTasks().isEmpty());
    EXPECT_TRUE(list->rules().userTasks().isEmpty());
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(Rules::DiscoverSection), 1);
    // An empty section keeps a small gap as its header, so its height is compared with that gap
    // and not with 0.
    EXPECT_EQ(list->tableView()->rectForHeaderInSection(Rules::GroupSection).height(), Rules::kEmptySectionGap);
    ASSERT_TRUE(uitest::waitForRest(list->view()));
    writeShot(QStringLiteral("conversation-list-empty"));
    EXPECT_TRUE(uitest::showsTexts(list->view(), {Rules::DiscoverTitle, Rules::DiscoverMessage}));
    // showsTexts can confirm that texts are there; to show that the two section titles are absent,
    // the visible texts are searched directly.
    const QStringList texts = uitest::visibleTexts(list->view());
    EXPECT_FALSE(texts.contains(Rules::GroupsTitle));
    EXPECT_FALSE(texts.contains(Rules::PeopleTitle));
}

// The first request asks for as many conversations as the column's badge counts; a change of the
// counts asks again, without a size.
TEST_F(PublicTaskListViewControllerTest, TheColumnsBadgeSizesTheFirstRequest)
{
    auto clip = std::make_shared<JurvanClip>();
    // The badge is text and goes into the request as size=2. Of aming's conversations the reply
    // then holds the first two, 2003 and 2009.
    clip->badgeCount = QStringLiteral("2");
    auto made = ScreenByName::make(QStringLiteral("PublicTaskListViewController"));
    ASSERT_TRUE(ScreenByName::set(made.get(), "clip", QVariant::fromValue(pf::CodingPtr(clip))));
    auto *list = push(qobject_cast<Screen *>(made.release()));
    ASSERT_TRUE(waitUntil([this, list] { return listRequests().size() == 1 && !list->isListRequestRunning(); }));
    EXPECT_EQ(listRequests().first().param("size"), QStringLiteral("2"));
    EXPECT_EQ(ids(list->rules().userTasks()), QStringList({"2003", "2009"}));

    // The second request carries no size, so all four people arrive and replace the two rows of
    // the shortened list.
    pf::NotificationCenter::defaultCenter().post(ClipCountsDidChangeNotification);
    ASSERT_TRUE(waitUntil([this, list] { return listRequests().size() == 2 && !list->isListRequestRunning(); }));
    EXPECT_FALSE(listRequests().last().hasParam("size"));
    EXPECT_EQ(list->rules().userTasks().size(), 4);
}

// Someone's first message arrives as a push: the conversation is in the new list only.
TEST_F(PublicTaskListViewControllerTest, APushOpensTheConversationTheNewListHolds)
{
    fetchUnreadCounts();
    // The stored list holds 2003 alone, so a conversation opened for 2004 must have come from the
    // reply.
    JurvanAppStatus::sharedInstance().setPublicTaskList({storedTask(QStringLiteral("2003"), QStringLiteral("老街茶客"))});
    Screen *list = openList(QStringLiteral("2004"));
    // The conversation opens some time after the list's reply has been handled, so openList
    // returning does not yet mean that it is there.
    ASSERT_TRUE(waitUntil([this] { return lastOpened() != nullptr; }));
    TaskListOpenedScreen *conversation = lastOpened();
    EXPECT_EQ(conversation->className, QStringLiteral("PublicViewController"));
    EXPECT_EQ(conversation->taskId, QStringLiteral("2004"));
    EXPECT_EQ(conversation->taskType, 1);
    EXPECT_EQ(conversation->title(), QStringLiteral("南山骑行者"));
    EXPECT_EQ(conversation->leftNaviButtonType(), int(JVNavigationBar::Back));
    const auto task = std::dynamic_pointer_cast<JurvanPublicTask>(conversation->task);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->taskId, QStringLiteral("2004"));
    EXPECT_TRUE(conversation->hidesBottomBarWhenPushed());
    EXPECT_EQ(stack()->topViewController(), conversation);
    // The id is used up by the opening. Were it kept, a later reply could open the same
    // conversation again.
    EXPECT_EQ(list->showTaskId(), QString());

    stack()->popViewController(false);
    uitest::settle();
    list->setShowTaskId(QStringLiteral("404"));
    list->showTask();
    ASSERT_TRUE(waitUntil([list] { return list->showTaskId().isEmpty(); }));
    // That nothing opens can be shown just by waiting longer than the delay before an opening,
    // here by 100 ms. The count stays at 1 because the entry of the popped screen remains in
    // opened.
    processEventsFor(Screen::kShowTaskDelayMs + 100);
    EXPECT_EQ(opened.size(), 1) << "a conversation the list lacks opens nothing";
}

// A refused delete brings the row back where it was, with its stored messages; an accepted one
// removes both, and the conversation from the application's list.
TEST_F(PublicTaskListViewControllerTest, ADeleteTheServerRefusesBringsTheRowBack)
{
    // Stores one message for 2003, so there is something that a refused delete could wrongly take
    // away.
    JurvanSDLibraryPublics::publicsWithArray(
        pf::JsonReader::read(R"([{"id": 9501, "taskId": "2003", "dir": 1, "type": 0, "message": "在吗"}])").value(),
        QStringLiteral("2003"));
    Screen *list = openList();
    const auto stored = [] { return JurvanSDLibraryPublics::publicsWithFirstId(QString(), QStringLiteral("2003")); };
    ASSERT_TRUE(stored());

    // An error from the server, an unreadable reply and a lost connection reach the list in
    // different ways, but all must end in the same restored row, toast and stored messages.
    for (const Fault::Kind kind : {Fault::Kind::ServerError, Fault::Kind::MalformedJson, Fault::Kind::DropConnection}) {
        SCOPED_TRACE(int(kind));
        server.faults().inject(deletePath, Fault::of(kind));
        PublicTaskListCell *cell = cellOf(list, QStringLiteral("2003"));
        ASSERT_TRUE(cell);
        cell->setShowsDeleteConfirmation(true);
        uitest::settle();
        EXPECT_EQ(cell->deleteButton()->currentTitle(), Rules::DeleteTitle);
        {
            // Holds back the reply to the delete until the end of this block. Otherwise the
            // refusal could come in and restore the row before the check that it is gone.
            sample::ReplyHold deleting(server, deletePath);
            tap(cell->deleteButton());
            EXPECT_FALSE(list->rules().indexPathOfTask(QStringLiteral("2003")).isValid()) << "gone at once";
        }
        ASSERT_TRUE(waitUntil([list] { return list->rules().indexPathOfTask(QStringLiteral("2003")).isValid(); }));
        EXPECT_EQ(list->rules().indexPathOfTask(QStringLiteral("2003")), pf::IndexPath(Rules::PeopleSection, 0));
        EXPECT_EQ(toastText(), Rules::DeleteFailedText);
        EXPECT_TRUE(stored()) << "the messages stay";
        EXPECT_EQ(ids(JurvanAppStatus::sharedInstance().publicTaskList()).count("2003"), 1);
        // Takes the toast away so that the next round cannot pass on the text left by this one.
        JVSDUtilitiesToast::removeToastFromParentView();
        uitest::settle();
    }

    // From here on the server accepts, which the delete of the group needs.
    server.faults().clearAll();
    PublicTaskListCell *group = cellOf(list, QStringLiteral("g601"));
    group->setShowsDeleteConfirmation(true);
    uitest::settle();
    EXPECT_EQ(group->deleteButton()->currentTitle(), Rules::QuitTitle);
    tap(group->deleteButton());
    ASSERT_TRUE(waitUntil([this] { return !requestsTo(deletePath).isEmpty() && requestsTo(deletePath).last().param("taskId") == "g601"; }));
    // The row goes before the server has answered, so its absence proves nothing. The
    // application's list loses g601 when the delete is accepted, and is therefore what the test
    // waits for.
    ASSERT_TRUE(waitUntil([] { return !ids(JurvanAppStatus::sharedInstance().publicTaskList()).contains("g601"); }));
    EXPECT_EQ(requestsTo(deletePath).last().param("type"), QStringLiteral("2"));
    EXPECT_FALSE(ids(JurvanSDLibraryPublics::publicTaskList()).contains("g601")) << "stored without it";
    EXPECT_TRUE(list->rules().groupTasks().isEmpty());
}

TEST_F(PublicTaskListViewControllerTest, ALeftSwipeOffersTheDeleteATapTakesItBack)
{
    Screen *list = openList();
    PublicTaskListCell *cell = cellOf(list, QStringLiteral("2009"));
    ASSERT_TRUE(cell);
    swipeLeft(cell);
    ASSERT_TRUE(cell->isShowingDeleteConfirmation());
    EXPECT_EQ(cell->deleteButton()->frame(), QRectF(320 - PublicTaskListCell::kDeleteButtonWidth, 0,
                                                     PublicTaskListCell::kDeleteButtonWidth, cell->bounds().height()));
    EXPECT_EQ(stack()->topViewController(), list) << "a leftward stroke is no swipe back";
    EXPECT_TRUE(uitest::showsTexts(cell, {Rules::DeleteTitle}));

    // This point is on the row and not on its delete button; had it hit the button, a request to
    // deletePath would be recorded below.
    uitest::Finger(window()).tap(cell->mapTo(&window(), QPointF(150, 32)));
    uitest::settle();
    EXPECT_FALSE(cell->isShowingDeleteConfirmation()) << "a tap on the row takes it back";
    EXPECT_TRUE(opened.isEmpty()) << "and opens nothing";
    EXPECT_TRUE(requestsTo(deletePath).isEmpty());
}

TEST_F(PublicTaskListViewControllerTest, AnAnonymousUserCannotSwipeToDelete)
{
    Screen *list = openList();
    // The user is removed after the list has loaded, so the rows of aming are still there to be
    // swiped. The reload makes the table set up its cells under the new state.
    JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    list->tableView()->reloadData();
    uitest::settle();
    PublicTaskListCell *cell = cellOf(list, QStringLiteral("2009"));
    ASSERT_TRUE(cell);
    swipeLeft(cell);
    EXPECT_FALSE(cell->isShowingDeleteConfirmation());
    EXPECT_TRUE(requestsTo(deletePath).isEmpty());
}

TEST_F(PublicTaskListViewControllerTest, TapsOpenTheConversationTheHomeTheGroupAndDiscovery)
{
    fetchUnreadCounts();
    Screen *list = openList();
    int countChanges = 0;
    QObject observer;
    // Added after the counts were fetched, so countChanges starts at 0 and the 1 expected below
    // belongs to the tap on 2003 alone.
    pf::NotificationCenter::defaultCenter().addObserver(&observer, ClipCountsDidChangeNotification,
                                                        [&countChanges](const pf::Notification &) { ++countChanges; });

    // The middle of the cell is the row itself and opens the conversation; the cases further down
    // tap the icon and lead elsewhere.
    tap(cellOf(list, QStringLiteral("2003")));
    ASSERT_TRUE(lastOpened());
    EXPECT_EQ(lastOpened()->taskId, QStringLiteral("2003"));
    EXPECT_EQ(lastOpened()->title(), QStringLiteral("老街茶客"));
    EXPECT_FALSE(JurvanNotificationCenter::defaultCenter().hasNewMessageOfTask(QStringLiteral("2003")));
    EXPECT_EQ(countChanges, 1) << "badges follow";
    stack()->popToViewController(list, false);
    uitest::settle();
    // The cell is looked up anew, as the table may have replaced it while the conversation was on
    // top.
    EXPECT_TRUE(cellOf(list, QStringLiteral("2003"))->indicatorView()->isHidden());

    struct Case
    {
        const char *taskId;
        const char *opens;
    };
    // Read before the pop: a popped screen is deleted a few turns later, which a settle may or may
    // not reach.
    QString lastTitle;
    for (const Case &c : {Case{"2004", "OtherUserHomeViewController"}, Case{"2009", "OtherUserHomeViewController"},
                          Case{"g601", "JurvanGroupDetailViewController"}}) {
        SCOPED_TRACE(c.taskId);
        const qsizetype before = opened.size();
        tap(cellOf(list, QString::fromLatin1(c.taskId))->iconView());
        ASSERT_EQ(opened.size(), before + 1);
        EXPECT_EQ(lastOpened()->className, QString::fromLatin1(c.opens));
        // A home gets its id through the hand-off as userId, a group's detail screen as the
        // property taskId, so the field to compare depends on the class.
        EXPECT_EQ(lastOpened()->className == "OtherUserHomeViewController" ? lastOpened()->userId : lastOpened()->taskId,
                  QString::fromLatin1(c.taskId));
        lastTitle = lastOpened()->title();
        stack()->popToViewController(list, false);
        uitest::settle();
    }
    // g601 is the last case, so lastTitle holds the title of the group's screen. A case added
    // after it would break this check.
    EXPECT_EQ(lastTitle, Screen::GroupDetailTitle);

    list->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, 0), pf::TableView::ScrollPosition::Top, false);
    // Calls the table's delegate method directly, so this step checks what a selection opens and
    // not how a touch reaches the row.
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(Rules::DiscoverSection, 0));
    uitest::settle();
    ASSERT_EQ(lastOpened()->className, QStringLiteral("DiscoverViewController"));
    EXPECT_EQ(lastOpened()->title(), Rules::DiscoverTitle);
    // QVariant::value gives an empty list when the stored type does not convert, so a size of 2
    // also shows that the lists were passed as a DiscoverList.
    EXPECT_EQ(lastOpened()->discovers.value<Rules::DiscoverList>().size(), 2);
    EXPECT_EQ(lastOpened()->groups.value<Rules::DiscoverList>().size(), 2);
    stack()->popToViewController(list, false);
    uitest::settle();

    tap(list->settingsButton());
    EXPECT_EQ(topClassName(), QStringLiteral("DiscoverSettingsViewController"));
    EXPECT_EQ(stack()->topViewController()->title(), Screen::PrivacyTitle);
}

// The user's own entry and a public account's (type 0) have no home to open; a failed list reply
// keeps the stored rows and says so.
TEST_F(PublicTaskListViewControllerTest, IconsOfTheUsersOwnEntryAndOfAPublicAccountOpenNothing)
{
    // With the reply failing, the two stored entries made below stay as the rows; a good reply
    // would replace them with the server's.
    server.faults().inject(listPath, Fault::of(Fault::Kind::ServerError));
    auto own = storedTask(me->userId, QStringLiteral("我自己"));
    // Type 1 is a person's, so nothing but the match with the signed-in user's id can keep this
    // icon from opening a home. The other entry is the reverse: 2004 is someone else's id, and its
    // type 0 is what stops it. With the server's type 1 the same id does open a home in the test
    // above.
    own->type = 1;
    auto official = storedTask(QStringLiteral("2004"), QStringLiteral("公众号"));
    JurvanAppStatus::sharedInstance().setPublicTaskList({own, official});
    Screen *list = openList();
    EXPECT_EQ(toastText(), Rules::FailedText);
    ASSERT_EQ(ids(list->rules().userTasks()), QStringList({me->userId, "2004"}));
    for (const QString &taskId : {me->userId, QStringLiteral("2004")})
        tap(cellOf(list, taskId)->iconView());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(PublicTaskListViewControllerTest, OtherScreensReportsUpdateTheRows)
{
    fetchUnreadCounts();
    Screen *list = openList();
    auto &center = pf::NotificationCenter::defaultCenter();

    center.post(QStringLiteral("TaskPublicMessagesClearSuccessNotification"), QStringLiteral("2003"));
    PublicTaskListCell *cleared = cellOf(list, QStringLiteral("2003"));
    EXPECT_EQ(cleared->messageLabel()->text(), QString());
    EXPECT_TRUE(cleared->indicatorView()->isHidden());
    // Storing the list takes its own time after the row has changed, hence the wait. Entry 0 is
    // 2003, the first in the order of the reply.
    EXPECT_TRUE(waitUntil([] { return JurvanSDLibraryPublics::publicTaskList().value(0)->message.isEmpty(); }))
        << "the list is stored with it";

    auto sent = std::make_shared<JurvanPublic>();
    sent->message = QStringLiteral("明天见");
    sent->postTime = QDateTime::currentDateTimeUtc();
    // The message goes into the application's list first and the notification, which carries no id
    // or text, comes second: the list screen has to fetch the change from there.
    JurvanAppStatus::sharedInstance().updatePublicTask(QStringLiteral("2010"), sent);
    center.post(QStringLiteral("PublicTaskListUpdatedNotification"));
    uitest::settle();
    // 2010 is third among the people, after 2003 and 2009, and stays at index 2 although its
    // message is now the newest.
    EXPECT_EQ(list->rules().indexPathOfTask(QStringLiteral("2010")), pf::IndexPath(Rules::PeopleSection, 2))
        << "rows keep their places";
    EXPECT_EQ(cellOf(list, QStringLiteral("2010"))->messageLabel()->text(), QStringLiteral("明天见"));

    // The same notification is posted twice with different results. With no group opened from its
    // icon it leads to one more list request; after the tap on g601 it removes that group and asks
    // nothing, so the count ends at asked + 1.
    const qsizetype asked = listRequests().size();
    center.post(QStringLiteral("JurvanGroupDetailVisibleStateChangedNotification"));
    ASSERT_TRUE(waitUntil([&] { return listRequests().size() == asked + 1 && !list->isListRequestRunning(); }))
        << "without a group opened from its icon the list is asked again";

    tap(cellOf(list, QStringLiteral("g601"))->iconView());
    // The return to the list alone does not remove the group; the notification posted next does.
    stack()->popToViewController(list, false);
    uitest::settle();
    center.post(QStringLiteral("JurvanGroupDetailVisibleStateChangedNotification"));
    EXPECT_TRUE(list->rules().groupTasks().isEmpty()) << "the group the user left";
    EXPECT_FALSE(ids(JurvanAppStatus::sharedInstance().publicTaskList()).contains("g601"));
    EXPECT_EQ(listRequests().size(), asked + 1);
}

// Leaving cancels the list request; a reply that comes anyway touches nothing.
TEST_F(PublicTaskListViewControllerTest, LeavingDropsTheListReply)
{
    Screen *list = openList();
    QStringList left;
    QObject observer;
    pf::NotificationCenter::defaultCenter().addObserver(
        &observer, Screen::WillLeaveNotification,
        [&left](const pf::Notification &notification) { left.append(notification.object().toString()); });
    {
        sample::ReplyHold held(server, listPath);
        // A failed reply shows a toast when the list takes it in, which makes it a visible trace
        // of a reply handled after leaving. The fault is set before the request that is to meet
        // it.
        server.faults().inject(listPath, Fault::of(Fault::Kind::ServerError));
        list->fetchListWithSize(0);
        // The first request came from openList. Waiting for the second makes sure that one is
        // under way, with its reply held, when the back button is tapped.
        ASSERT_TRUE(waitUntil([this] { return listRequests().size() == 2; }));
        tap(list->navigationBar()->leftButton());
        EXPECT_EQ(left, QStringList({"PublicTaskListViewController"}));
    }
    // The block above has ended, so the reply is no longer held. From here list may point to a
    // deleted screen and is compared, not dereferenced.
    EXPECT_TRUE(waitUntil([this, list] { return stack()->topViewController() != list; }));
    // Gives a late reply 100 ms to arrive; without this time the missing toast would prove
    // nothing.
    processEventsFor(100);
    EXPECT_EQ(toastText(), QString()) << "the failed reply landed nowhere";
}

} // namespace

#include "PublicTaskListViewControllerTest.moc"
