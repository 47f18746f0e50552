/*
 * Drives the real message centre against a local server and checks what it requests, lists and
 * opens. Most tests script the server's pages first, then open the centre, wait until its list is
 * idle, and act through the delegate methods that the table, the segments and the footer call.
 * Detail screens are registered under their real names but made as a recording screen, so a test
 * can read the request that would have built them. The fixture's navigation controller links these
 * steps: a tap pushes onto it, pushed() reads its top, and back() returns to the centre before the
 * next tap. Since fetches, pushes and toasts end on later turns of the event loop, the order of
 * acting, waiting and checking matters throughout.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"
#include "Platform/UI/ScreenTexts.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanProduct.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "ViewControllers/Article/CommentList/CommentListViewController.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/PersonalDetail/JurvanNewMessagesViewController.h"
#include "ViewControllers/PersonalDetail/MessageCentreTestScreen.h"
#include "ViewControllers/PersonalDetail/MessageReplyBar.h"
#include "ViewControllers/PersonalDetail/MessageReplyFlow.h"
#include "ViewControllers/PersonalDetail/NewMessagesList.h"
#include "ViewControllers/PersonalDetail/NewMessagesTestSupport.h"
#include "ViewControllers/UserHome/UserHomeViewController.h"
#include "support/AudioSamples.h"
#include "support/ScopedScreenRegistrations.h"

#include "sample/ReplyHold.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;
using messagestest::Answer;
using messagestest::MessagesServer;
using messagestest::message;
using messagestest::messages;
using messagestest::page;

// The two segments' message types as they go to the server: "-1" for all messages and "3" for
// comments.
const QString kAll = JurvanSDLibraryMessagesTypeAll;
const QString kComments = JurvanSDLibraryMessagesTypeComment;
// An article the server can deliver. The row named "gone" uses an id that it cannot deliver.
const QJsonObject kArticle{{"id", 3001}, {"name", QStringLiteral("云溪大桥完成年度检修")}};

// Opens the centre in a navigation controller and offers the steps the tests share. The centre and
// the user's own home are real screens; the screens opened from a message are recorders.
class JurvanNewMessagesViewControllerTest : public articletest::ArticleScreenTest
{
protected:
    JurvanNewMessagesViewControllerTest()
    {
        // The last name is computed and not written out, because the product screen's class
        // depends on the product type. Type 0 matches the product row in
        // ATapOpensTheSubjectOfItsMessage.
        const QStringList names{"ArticleDetailViewController",         "PostDetailViewController",
                                "MessageDetailViewController",         "OtherUserHomeViewController",
                                "PlacedOrderDetailViewController",     "ReceivedOrderDetailViewController",
                                "CouponNumberPickedUserListViewController",
                                JurvanProduct::productControllerClassOfType(0)};
        for (const QString &name : names) {
            // The recorder keeps the request it is made from, so the class name, initializer and
            // argument can be compared after a tap.
            screens.registerClass(name, [](const ScreenRequest &request) -> std::unique_ptr<QObject> {
                return std::make_unique<MessageCentreTestScreen>(request);
            });
        }
    }

    // Makes the centre by its class name, as the app does, and shows it as the root of a new
    // navigation controller. Returns null after a recorded failure if the name gives some other
    // class, so callers that go on have to check the result.
    JurvanNewMessagesViewController *open()
    {
        auto made = ScreenByName::make(QStringLiteral("JurvanNewMessagesViewController"));
        auto *centre = qobject_cast<JurvanNewMessagesViewController *>(made.get());
        EXPECT_TRUE(centre) << "registered by its class name";
        if (!centre)
            return nullptr;
        // The navigation controller takes over the centre below, so the unique_ptr has to let go
        // first. Before this point a failed cast still frees the object.
        made.release();
        centre->setTitle(QStringLiteral("消息通知"));
        navigation = new JurvanNavigationController(centre);
        showRoot(navigation);
        uitest::settle();
        return centre;
    }
    // Waits for both the count and an idle list. The count alone could already be right while a
    // fetch is running, and its answer would then arrive in the middle of the next step.
    bool waitForRows(JurvanNewMessagesViewController *centre, int rows)
    {
        return waitUntil([centre, rows] { return centre->list()->count() == rows && !centre->list()->isLoading(); });
    }
    // The screen pushed over the centre, once the push has ended.
    MessageCentreTestScreen *pushed()
    {
        uitest::settle();
        // Gives null when the top screen is not a recorder, for instance the centre itself. The
        // tests read null as "nothing was opened".
        return qobject_cast<MessageCentreTestScreen *>(navigation->topViewController());
    }
    static pf::ActionSheet *shownSheet()
    {
        const auto sheets = pf::Window::keyWindow()->findChildren<pf::ActionSheet *>();
        // Takes the last sheet found in the key window. A dismissed sheet can still be among them,
        // so callers that care also ask isVisible().
        return sheets.isEmpty() ? nullptr : sheets.last();
    }
    // Calls the table's selection method directly, so the row need not be on screen and no touch
    // is involved.
    void tapRow(JurvanNewMessagesViewController *centre, int row)
    {
        centre->tableViewDidSelectRowAtIndexPath(centre->tableView(), pf::IndexPath(0, row));
    }
    void back(JurvanNewMessagesViewController *centre)
    {
        // Does nothing when the tap opened no screen, so it can be called after any tap. The pop
        // is not animated, and settling lets its remaining work finish.
        if (navigation->topViewController() != centre)
            navigation->popToViewController(centre, false);
        uitest::settle();
    }

    // A member, so the registrations last as long as the fixture of one test.
    ScopedScreenRegistrations screens;
    // A QPointer becomes null by itself when the controller is destroyed, so the fixture never
    // holds a dangling pointer to it.
    QPointer<JurvanNavigationController> navigation;
};

// Follows the first load and a change of segment. The busy toast shows while the answer is held
// back, and the old rows stay on screen until the new type's page has arrived.
TEST_F(JurvanNewMessagesViewControllerTest, OpensWithTheBusyToastThenTheAllListAndSwitchesToComments)
{
    // The second value of page() is the cursor for the next page, and "-1" marks the last one.
    // Both types therefore end after one page.
    MessagesServer scripted({{kAll, "", page(messages({"a", "b"}), "-1")},
                             {kComments, "", page(messages({"c"}, 3), "-1")}});
    // From here timers move only when the test advances them, so the delay of the segment change
    // is under its control.
    ManualTime manual;
    JurvanNewMessagesViewController *centre = nullptr;
    {
        // Holds the server's answer for the length of this block. Without it the page could arrive
        // before the toast is read. The answer has to be let go before the wait for rows below.
        sample::ReplyHold holding(*scripted.server, QStringLiteral("/api/user/messages"));
        centre = open();
        ASSERT_TRUE(centre);
        EXPECT_EQ(toastText(), JurvanNewMessagesViewController::FetchingText);
    }
    ASSERT_TRUE(waitForRows(centre, 2));
    EXPECT_TRUE(toastText().isEmpty());
    EXPECT_EQ(centre->navigationBar()->title(), QStringLiteral("消息通知"));
    EXPECT_TRUE(uitest::showsTexts(centre->segmentedView(), {"全部", "收到的评论"}));
    EXPECT_EQ(centre->segmentedView()->frame(), QRectF(0, 64, 320, 40));
    // The segments end at 64 + 40 = 104, so the table starts one unit under their lower edge.
    EXPECT_EQ(centre->tableView()->frame().top(), 103);
    EXPECT_EQ(centre->tableView()->tableFooterView(), nullptr) << "a last page shows no load-more footer";

    // A tap on the segment the user sees: the old rows stay until the new page replaces them.
    centre->segmentedView()->jurvanSimpleScrollViewDidSelectItemAtIndexPath(centre->segmentedView()->scrollView(),
                                                                            pf::IndexPath(0, 1));
    EXPECT_EQ(centre->selectedType(), kComments);
    // Still the two rows of the former type: the selection has changed, but the list has not been
    // replaced yet.
    EXPECT_EQ(centre->list()->count(), 2);
    // The change of type waits for a timer, so the clock has to pass its delay before the new page
    // can come.
    pf::Timer::advance(110ms);
    ASSERT_TRUE(waitUntil([centre] { return centre->list()->count() == 1; }));
    QStringList sent;
    for (const auto &request : scripted.server->requests().to(QStringLiteral("/api/user/messages")))
        sent.append(request.param(QStringLiteral("type")) + "@" + request.param(QStringLiteral("offset")));
    // One request for each type, both with an empty offset, because each type starts at its first
    // page.
    EXPECT_EQ(sent, (QStringList{"-1@", "3@"}));
}

// A failed page must cost neither the rows already shown nor the chance to try again.
TEST_F(JurvanNewMessagesViewControllerTest, FailedPagesToastAndKeepTheRows)
{
    // The cursor "p2" promises another page, so the footer has something to fetch.
    MessagesServer scripted({{kAll, "", page(messages({"a", "b"}), "p2")}});
    JurvanNewMessagesViewController *centre = open();
    ASSERT_TRUE(waitForRows(centre, 2));
    // Injected after the first page has arrived, so the two rows are there before anything fails.
    scripted.server->faults().inject("/api/user/messages", sample::Fault::of(sample::Fault::Kind::ServerError));
    centre->refreshFooterDidTriggerRefresh(centre->tableFooterView());
    ASSERT_TRUE(waitUntil([this] { return toastText() == JurvanNewMessagesViewController::FailedToLoadText; }));
    EXPECT_EQ(centre->list()->count(), 2);
    // The footer must be free again after the failure, or the user could not ask for the page a
    // second time.
    EXPECT_FALSE(centre->refreshFooterDataSourceIsLoading(centre->tableFooterView()));

    // The notification makes the centre fetch again, and it is delivered at once, so the list is
    // already loading on the next line. When that fetch ends the table must still have its two
    // rows.
    pf::NotificationCenter::defaultCenter().post(ClipCountsDidChangeNotification);
    EXPECT_TRUE(centre->list()->isLoading());
    ASSERT_TRUE(waitUntil([centre] { return !centre->list()->isLoading(); }));
    EXPECT_EQ(centre->tableView()->numberOfRowsInSection(0), 2);
}

// Each kind of row opens what its message is about, by name, hiding the bottom bar.
TEST_F(JurvanNewMessagesViewControllerTest, ATapOpensTheSubjectOfItsMessage)
{
    const QJsonObject coupon{{"id", 601}, {"title", QStringLiteral("满50减10")}};
    // The position in this array is the row number used in the cases below. The last four rows are
    // the special ones: a follower with no subject, a type the centre does not know, an article
    // that cannot be fetched and, before them, a product given only by its id and type.
    const QJsonArray rows{
        message("sys-article", 0, {{"article", kArticle}}),
        message("like-post", 2, {{"contrib", QJsonObject{{"id", 5004}, {"title", QStringLiteral("周末去哪儿")}}}}),
        message("sold", 4, {{"order", QJsonObject{{"id", 5101}, {"name", QStringLiteral("手工米粉")}}}}),
        message("placed", 5, {{"order", QJsonObject{{"id", 5102}, {"name", QStringLiteral("手工米粉")}}}}),
        message("sys-order", 0, {{"order", QJsonObject{{"id", 5103}, {"name", QStringLiteral("手工米粉")}}}}),
        message("sys-coupon", 0, {{"coupon", coupon}}),
        message("product", 6, {{"itemId", "4001"}, {"productType", "0"}}),
        message("follow", 1),
        message("unknown", 7, {{"article", kArticle}}),
        message("gone", 0, {{"article", QJsonObject{{"id", 999999}}}}),
    };
    MessagesServer scripted({{kAll, "", page(rows, "-1")}});
    // The rows about orders, coupons and products are opened as a signed-in user.
    signIn(QStringLiteral("aming"));
    JurvanNewMessagesViewController *centre = open();
    ASSERT_TRUE(waitForRows(centre, int(rows.size())));
    EXPECT_EQ(centre->tableViewHeightForRowAtIndexPath(centre->tableView(), pf::IndexPath(0, 7)), 56.5);
    // A message of an unknown type keeps its place in the list but gets no height, so the row
    // numbers still match the server's page.
    EXPECT_EQ(centre->tableViewHeightForRowAtIndexPath(centre->tableView(), pf::IndexPath(0, 8)), 0);

    // What a tap on one row must lead to. The argument is filled for screens built from an id and
    // stays empty for those built from a record.
    struct Case
    {
        int row;
        QString screen; // empty: nothing opens
        ScreenRequest::Initializer initializer;
        QString argument;
    };
    using Init = ScreenRequest::Initializer;
    // Row 4 shows that the message type counts as well as the subject: a system message with an
    // order opens nothing, while types 4 and 5 open the order. Row 8 has a good article, but its
    // type is unknown.
    const Case cases[] = {
        {0, "ArticleDetailViewController", Init::WithArticle, ""},
        {1, "PostDetailViewController", Init::WithArticle, ""},
        {2, "ReceivedOrderDetailViewController", Init::WithOrderId, "5101"},
        {3, "PlacedOrderDetailViewController", Init::WithOrderId, "5102"},
        {4, "", Init::Plain, ""},
        {5, "CouponNumberPickedUserListViewController", Init::WithCoupon, ""},
        {6, JurvanProduct::productControllerClassOfType(0), Init::WithProductId, "4001"},
        {7, "", Init::Plain, ""},
        {8, "", Init::Plain, ""},
        {9, "", Init::Plain, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        // Each tap starts from the centre, because the previous turn either opened nothing or went
        // back.
        tapRow(centre, c.row);
        // Subjects fetched first answer on a later turn; the others open (or not) at once.
        EXPECT_TRUE(waitUntil([this] { return toastText() != JurvanNewMessagesViewController::FetchingText; }));
        MessageCentreTestScreen *opened = pushed();
        if (c.screen.isEmpty()) {
            EXPECT_FALSE(opened);
            // Nothing was pushed, so there is nothing to go back from.
            continue;
        }
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->request.className, c.screen);
        EXPECT_EQ(opened->request.initializer, c.initializer);
        EXPECT_EQ(opened->request.argument, c.argument);
        EXPECT_TRUE(opened->hidesBottomBarWhenPushed());
        if (c.row == 1) {
            EXPECT_EQ(opened->title(), JurvanNewMessagesViewController::PostTitle);
            // The request keeps its record as a base pointer, so it is cast to a post before its
            // id can be read.
            EXPECT_EQ(std::dynamic_pointer_cast<JurvanPost>(opened->request.record)->postId, QStringLiteral("5004"));
        }
        // The order screens get the whole order besides the id, so they have something to show at
        // once.
        if (c.initializer == Init::WithOrderId)
            EXPECT_TRUE(opened->order.isValid());
        back(centre);
    }
    // Depends on row 9 being the last case: its toast is still up after the loop, and a later tap
    // could replace it.
    EXPECT_EQ(toastText(), JurvanNewMessagesViewController::FailedToLoadText) << "the missing article";
}

// Takes the three actions of the sheet in turn: the thread, the source article and the reply. It
// also follows the reply target, which is set when the sheet opens, dropped when the thread is
// chosen, and kept while the user writes.
TEST_F(JurvanNewMessagesViewControllerTest, ACommentOpensTheSheetToReplyReadTheThreadOrTheSource)
{
    const QJsonArray rows{message("c1", 3, {{"comment", QJsonObject{{"id", 7003}, {"text", "x"}}}, {"article", kArticle}})};
    MessagesServer scripted({{kAll, "", page(rows, "-1")}});
    JurvanNewMessagesViewController *centre = open();
    ASSERT_TRUE(waitForRows(centre, 1));
    // Taps the row again for each action, because a sheet is used up once a button has been
    // chosen.
    auto openSheet = [&]() -> pf::ActionSheet * {
        tapRow(centre, 0);
        uitest::settle();
        pf::ActionSheet *sheet = shownSheet();
        EXPECT_TRUE(sheet);
        return sheet;
    };

    pf::ActionSheet *sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->title().isEmpty());
    EXPECT_EQ(sheet->buttonTitle(sheet->cancelButtonIndex()), QStringLiteral("取消"));
    // The actions are counted from this index, since the cancel button has an index of its own: +0
    // replies, +1 opens the thread and +2 opens the source.
    const int first = sheet->firstOtherButtonIndex();
    EXPECT_EQ((QStringList{sheet->buttonTitle(first), sheet->buttonTitle(first + 1), sheet->buttonTitle(first + 2)}),
              JurvanNewMessagesViewController::CommentActionTitles);
    EXPECT_EQ(centre->reply()->targetMessage()->messageId, QStringLiteral("c1"));
    sheet->dismissWithClickedButtonIndex(first + 1, false);
    MessageCentreTestScreen *thread = pushed();
    ASSERT_TRUE(thread);
    EXPECT_EQ(thread->request.className, QStringLiteral("MessageDetailViewController"));
    EXPECT_EQ(thread->message.value<std::shared_ptr<JurvanNewMessage>>()->messageId, QStringLiteral("c1"));
    // Reading the thread is not a reply, so the target must be gone, or a later text could go to
    // the wrong comment.
    EXPECT_FALSE(centre->reply()->hasTarget());
    back(centre);

    sheet = openSheet();
    ASSERT_TRUE(sheet);
    sheet->dismissWithClickedButtonIndex(sheet->firstOtherButtonIndex() + 2, false);
    // The article is fetched before its screen opens, so the pushed screen is polled for and not
    // read straight away.
    ASSERT_TRUE(waitUntil([this] { return pushed() && pushed()->request.className == "ArticleDetailViewController"; }));
    back(centre);

    sheet = openSheet();
    ASSERT_TRUE(sheet);
    sheet->dismissWithClickedButtonIndex(sheet->firstOtherButtonIndex(), false);
    uitest::settle();
    // Choosing reply opens the keyboard on the centre itself, without a push, and the target stays
    // for the text to come.
    EXPECT_EQ(centre->reply()->bar()->state(), MessageReplyBar::State::TextKeyboard);
    EXPECT_EQ(centre->reply()->targetMessage()->messageId, QStringLiteral("c1"));

    // A tap on a row while the keyboard is up only puts it away.
    tapRow(centre, 0);
    uitest::settle();
    EXPECT_EQ(centre->reply()->bar()->state(), MessageReplyBar::State::Idle);
    // The sheets from before may still exist in the window, so it is visibility that has to be
    // false.
    EXPECT_FALSE(shownSheet() && shownSheet()->isVisible());
}

// Three senders: another user, the signed-in user's own id, and 0 for no real user. Only the first
// has a home to open.
TEST_F(JurvanNewMessagesViewControllerTest, AvatarsOpenOtherUsersOnly)
{
    const QJsonArray rows{message("m1", 2, {{"user", QJsonObject{{"userId", 2003}}}}),
                          message("m2", 2, {{"user", QJsonObject{{"userId", 2001}}}}),
                          message("m3", 2, {{"user", QJsonObject{{"userId", 0}}}})};
    MessagesServer scripted({{kAll, "", page(rows, "-1")}});
    signIn(QStringLiteral("aming"));
    JurvanNewMessagesViewController *centre = open();
    ASSERT_TRUE(waitForRows(centre, 3));
    const QStringList expected{"2003", "", ""};
    for (int row = 0; row < 3; ++row) {
        centre->pushToOtherUserHomeWithMessage(*centre->list()->at(row));
        MessageCentreTestScreen *home = pushed();
        // An empty string stands for "no screen opened", which lets one comparison cover both
        // outcomes.
        EXPECT_EQ(home ? home->userId : QString(), expected.at(row)) << row;
        back(centre);
    }
}

// A comment deleted in a comment list takes its own message, not the first one of its post.
TEST_F(JurvanNewMessagesViewControllerTest, ACommentRemovedElsewhereTakesItsOwnRow)
{
    // All three messages belong to this one post. A search by post alone would hit "like", the
    // first row, so the comment id has to decide.
    const QJsonObject post{{"id", 5004}, {"title", "x"}};
    const QJsonArray rows{message("like", 2, {{"contrib", post}}),
                          message("other", 3, {{"contrib", post}, {"comment", QJsonObject{{"id", 7001}}}}),
                          message("mine", 3, {{"contrib", post}, {"comment", QJsonObject{{"id", 7003}}}})};
    MessagesServer scripted({{kAll, "", page(rows, "-1")}});
    JurvanNewMessagesViewController *centre = open();
    ASSERT_TRUE(waitForRows(centre, 3));
    // Only the ids are filled in, which is enough for the centre to find the message.
    auto removed = std::make_shared<JurvanAudioComment>();
    removed->commentId = QStringLiteral("7003");
    auto owner = std::make_shared<JurvanPost>();
    owner->postId = QStringLiteral("5004");
    // Comment and post are wrapped as the base pointer type, because a QVariant is read back by
    // the exact type it was stored with.
    pf::NotificationCenter::defaultCenter().post(
        CommentListViewController::DidRemoveCommentNotification, QVariant::fromValue<pf::CodingPtr>(removed),
        {{CommentListViewController::PostUserInfoKey, QVariant::fromValue<pf::CodingPtr>(owner)}});
    QStringList left;
    for (const auto &item : centre->list()->items())
        left.append(item->messageId);
    // Read straight after the post without waiting, so the row is removed while the notification
    // is being delivered. "other" stays, since its comment is 7001 and not 7003.
    EXPECT_EQ(left, (QStringList{"like", "other"}));
    EXPECT_EQ(centre->tableView()->numberOfRowsInSection(0), 2);
}

// My home's message button opens the centre by its class name, titled and without the bottom bar;
// a push asked before the home has loaded opens it once the home has.
TEST_F(JurvanNewMessagesViewControllerTest, MyHomesMessageButtonOpensTheCentre)
{
    MessagesServer scripted({{kAll, "", page(messages({"a", "b"}), "-1")}});
    signIn(QStringLiteral("aming"));
    auto made = ScreenByName::make(QStringLiteral("UserHomeViewController"));
    auto *home = qobject_cast<UserHomeViewController *>(made.get());
    ASSERT_TRUE(home);
    made.release();
    // Called before the home is in a navigation controller or has loaded. The home has to remember
    // the wish and push the centre later.
    ASSERT_TRUE(ScreenByName::invoke(home, "pushToNewMessagesView"));
    navigation = new JurvanNavigationController(home);
    showRoot(navigation);
    ASSERT_TRUE(waitUntil([this] { return qobject_cast<JurvanNewMessagesViewController *>(navigation->topViewController()); }));
    auto *centre = qobject_cast<JurvanNewMessagesViewController *>(navigation->topViewController());
    EXPECT_EQ(centre->navigationBar()->title(), QStringLiteral("消息通知"));
    EXPECT_TRUE(centre->hidesBottomBarWhenPushed());
    ASSERT_TRUE(waitForRows(centre, 2));
    // Leaves the centre through its own back button, which also shows that the home below it is
    // intact.
    centre->navigationLeftButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return navigation->topViewController() == home; }))
        << navigation->topViewController()->metaObject()->className();

    // The second way in: the button itself, now that the home has loaded.
    home->messageButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    centre = qobject_cast<JurvanNewMessagesViewController *>(navigation->topViewController());
    ASSERT_TRUE(centre);
    ASSERT_TRUE(waitForRows(centre, 2));
    // The home and one centre. A third entry would mean that the earlier request had been carried
    // out again.
    EXPECT_EQ(navigation->viewControllers().size(), 2);
}

// The sample portal's accounts: aming's three pages and one page of comments without a cursor,
// xiaoyu's page of what a client must survive, xiaobian's empty list and a list for a page. Every
// row shown can be tapped.
TEST_F(JurvanNewMessagesViewControllerTest, TheSamplePortalsMessagesPageToTheEndAndSurviveBadInput)
{
    // One account and segment, with the requests and rows to expect. Segment 0 is all messages and
    // segment 1 the comments.
    struct Case
    {
        QString account;
        int segment;
        QStringList offsets; // sent until the list ends
        int rows;
        bool failed;
    };
    // The first case needs three requests, with the offsets "", "10" and "20", to gather 26 rows.
    // The others end after one, and the last gets an answer that is not a page, which must leave
    // an empty list and a toast.
    const Case cases[] = {
        {"aming", 0, {"", "10", "20"}, 26, false},
        {"aming", 1, {""}, 9, false},
        {"xiaoyu", 0, {""}, 7, false},
        {"xiaobian", 0, {""}, 0, false},
        {"xiaobian", 1, {""}, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.account + " " + QString::number(c.segment)).toStdString());
        signIn(c.account);
        // Cleared before opening, because the centre sends its first request as it opens and that
        // one has to be counted.
        server.requests().clear();
        JurvanNewMessagesViewController *centre = open();
        ASSERT_TRUE(centre);
        ASSERT_TRUE(waitUntil([centre] { return !centre->list()->isLoading(); }));
        if (c.segment == 1) {
            // The two calls make the change of segment: the first tells the centre about it and
            // the second moves the selection in the view.
            centre->segmentedViewWillSelectItemAtIndexPath(centre->segmentedView(), pf::IndexPath(0, 1));
            centre->segmentedView()->selectItemAtIndexPath(pf::IndexPath(0, 1));
            // A pending change is not loading yet, so both have to be over. Waiting for loading
            // alone could end before the fetch has begun.
            ASSERT_TRUE(waitUntil([centre] { return !centre->list()->isSwitchPending() && !centre->list()->isLoading(); }));
            // Drops the request for all messages that opening the centre has sent, which would
            // fail the check of types below.
            server.requests().clear();
            if (c.failed)
                EXPECT_EQ(toastText(), JurvanNewMessagesViewController::FailedToLoadText);
            // The segment's first page again, to count its requests from the start.
            centre->list()->fetchFirstPage(centre->selectedType(), NewMessagesList::Fetch::Replace, false);
            ASSERT_TRUE(waitUntil([centre] { return !centre->list()->isLoading(); }));
        }
        // Plays the user scrolling to the end. Once there is no further page the footer reports
        // itself as loading, and that ends the loop. For the first case it runs twice, for "10"
        // and "20".
        while (!centre->refreshFooterDataSourceIsLoading(centre->tableFooterView())) {
            centre->refreshFooterDidTriggerRefresh(centre->tableFooterView());
            ASSERT_TRUE(waitUntil([centre] { return !centre->list()->isLoading(); }));
        }
        QStringList offsets;
        for (const auto &request : server.requests().to(QStringLiteral("/api/user/messages"))) {
            EXPECT_EQ(request.param(QStringLiteral("type")), centre->selectedType());
            offsets.append(request.param(QStringLiteral("offset")));
        }
        EXPECT_EQ(offsets, c.offsets);
        EXPECT_EQ(centre->list()->count(), c.rows);
        EXPECT_EQ(centre->tableView()->numberOfRowsInSection(0), c.rows);
        // Taps all rows, including the odd ones of xiaoyu's page. Nothing is expected to open in
        // particular; the centre has to survive and come back each time.
        for (int row = 0; row < centre->list()->count(); ++row) {
            centre->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::Middle, false);
            tapRow(centre, row);
            // The result is not checked, since a tap may end with a screen, a sheet, a toast or
            // nothing. The wait only gives a fetch the time to finish.
            waitUntil([this] { return toastText() != JurvanNewMessagesViewController::FetchingText; });
            uitest::settle();
            // A comment row opens a sheet, which is cancelled so that it does not stay over the
            // next row.
            if (pf::ActionSheet *sheet = shownSheet(); sheet && sheet->isVisible())
                sheet->dismissWithClickedButtonIndex(sheet->cancelButtonIndex(), false);
            back(centre);
        }
        // Takes away a toast left by the taps, so the next case cannot read it as its own.
        JVSDUtilitiesToast::removeToastFromParentView();
    }
}

} // namespace
