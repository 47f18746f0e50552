// The related-to-me lists against the sample portal: each kind's rows and cells (drawn offscreen at
// 320 × 568 to build/tests/screenshots/), paging, failures, the activity rows' menu and reply,
// unblocking, and the forum's menu item that opens the activity list.
#include "ViewControllers/PersonalDetail/MessagesListTestSupport.h"

#include "Core/Model/JurvanActivity.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Sheets/JVSDDropDownSheet.h"
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"
#include "ViewControllers/Feed/ListMode/JurvanFLSIArticleTableViewCell.h"
#include "ViewControllers/Forum/ForumListRules.h"
#include "ViewControllers/Forum/ForumViewController.h"
#include "ViewControllers/PersonalDetail/MessageReplyBar.h"
#include "ViewControllers/PersonalDetail/MessageReplyFlow.h"
#include "ViewControllers/PersonalDetail/MessagesMyCommentedCell.h"
#include "ViewControllers/PersonalDetail/MessagesViewCell.h"
#include "ViewControllers/Shared/BlockList/BlockListCell.h"
#include "ViewControllers/Shared/BlockList/BlockListUnblocking.h"

#include <QSet>

namespace {

using Kind = MessagesListRules::Kind;
using RowKind = MessagesListRules::RowKind;
using Fault = sample::Fault;

// What a test needs to open one kind of list and to recognise its requests on the sample server.
struct ListCase
{
    Kind kind;
    QString title;
    QString path;
};

// The order matters: the paging test below finds an entry by int(kind) − int(LikedArticles), so
// the entries must follow the numbers of the kinds.
const QList<ListCase> lists{{Kind::LikedArticles, QStringLiteral("我的喜欢"), QStringLiteral("/api/my/liked")},
                            {Kind::MyComments, QStringLiteral("我的评论"), QStringLiteral("/api/user/comments")},
                            {Kind::ForumActivity, QStringLiteral("全部动态"), QStringLiteral("/api/contrib/activity")},
                            {Kind::BlockList, QStringLiteral("黑名单"), QStringLiteral("/api/contrib/listBlock")}};

// The cell class each row kind is drawn by.
bool drawnBy(RowKind kind, pf::TableViewCell *cell)
{
    // Both styles of MessagesViewCell share one class, so for activity rows the class alone is not
    // enough and the style is compared as well. The qobject_cast comes first, so the static_cast
    // runs just on a cell of that class.
    switch (kind) {
    case RowKind::LikedArticle:
        return qobject_cast<JurvanFLSIArticleTableViewCell *>(cell);
    case RowKind::MyComment:
        return qobject_cast<MessagesMyCommentedCell *>(cell);
    case RowKind::ActivityLike:
        return qobject_cast<MessagesViewCell *>(cell)
            && static_cast<MessagesViewCell *>(cell)->style() == MessagesViewCell::ActivityLikeStyle;
    case RowKind::ActivityReply:
    case RowKind::ActivityComment:
        return qobject_cast<MessagesViewCell *>(cell)
            && static_cast<MessagesViewCell *>(cell)->style() == MessagesViewCell::CommentStyle;
    case RowKind::BlockedUser:
        return qobject_cast<BlockListCell *>(cell);
    case RowKind::None:
        break;
    }
    // Reached for RowKind::None: a visible row without a kind counts as drawn wrongly.
    return false;
}

// What a kind's first row shows of its record.
QString firstRowText(const MessagesListRules &list)
{
    // Asks the accessors one after another and relies on those that do not fit the list's kind to
    // return null.
    if (const auto article = list.articleAt(0))
        return article->title;
    if (const auto comment = list.commentAt(0))
        return comment->articleTitle;
    // Uses the wording of a like row, so the sample's activity list has to begin with a like.
    if (const auto activity = list.activityAt(0))
        return QStringLiteral("%1 人喜欢").arg(qint64(activity->post->postLike.value_or(0)));
    if (const auto user = list.userAt(0))
        return user->userName;
    return {};
}

// Finds a row by its kind instead of a fixed number, so the tests do not depend on the order of
// the sample data. It returns -1 if there is none, which callers must rule out before tapping.
int rowOfKind(const MessagesListRules &list, RowKind kind)
{
    for (int row = 0; row < list.count(); ++row)
        if (list.rowKind(row) == kind)
            return row;
    return -1;
}

class MessagesViewControllerTest : public messageslisttest::MessagesListTest
{
protected:
    // Signs in before the test body runs, so the lists that the tests open belong to this account
    // unless a test signs in as someone else.
    MessagesViewControllerTest() { signIn(QStringLiteral("aming")); }

    // Counts from the last clear() of the request log, so a test clears the log just before the
    // step it wants to observe.
    int requestsTo(const QString &path)
    {
        int count = 0;
        for (const auto &request : server.requests().all())
            count += request.path == path;
        return count;
    }
};

TEST_F(MessagesViewControllerTest, EachListShowsItsRowsInItsOwnCells)
{
    for (const ListCase &c : lists) {
        server.requests().clear();
        MessagesViewController *list = openList(int(c.kind), c.title);
        // Exactly one request: opening the screen must not load the first page twice.
        ASSERT_EQ(requestsTo(c.path), 1) << c.path.toStdString();
        // My comments are paged by number in "page", the other three lists by a cursor in
        // "offset".
        EXPECT_EQ(server.requests().lastTo(c.path)->param(c.kind == Kind::MyComments ? "page" : "offset"), QString())
            << "the first page is asked with an empty argument";
        ASSERT_GT(list->list().count(), 0) << c.path.toStdString();
        EXPECT_EQ(list->navigationBar()->title(), c.title);
        EXPECT_EQ(list->tableView()->frame().top(), list->navigationBar()->frame().bottom());
        EXPECT_NE(toastText(), MessagesViewController::BusyText) << "the busy toast went with the reply";

        const QList<pf::TableViewCell *> rows = list->tableView()->visibleCells();
        ASSERT_FALSE(rows.isEmpty());
        for (pf::TableViewCell *cell : rows) {
            const pf::IndexPath path = list->tableView()->indexPathForCell(cell);
            EXPECT_TRUE(drawnBy(list->list().rowKind(path.row()), cell)) << c.path.toStdString() << " row " << path.row();
            // The table's frames are sums of row heights, so a tiny floating-point difference from
            // the height answered by the delegate is accepted.
            EXPECT_NEAR(cell->frame().height(), list->tableViewHeightForRowAtIndexPath(list->tableView(), path), 1e-6);
            EXPECT_GT(cell->frame().height(), 0);
            EXPECT_EQ(cell->backgroundColor(), QColor(Qt::white));
        }
        // Waits for running animations to end, so that the picture shows the final state.
        ASSERT_TRUE(uitest::waitForRest(list->view()));
        writeShot(QStringLiteral("messages-list-%1").arg(int(c.kind)));
        EXPECT_TRUE(uitest::showsTexts(list->view(), {c.title, firstRowText(list->list())}));
        // Takes the list off the stack, so the next kind is opened from the same starting point.
        stack()->popViewController(false);
        uitest::settle();
    }
}

// The block list pages by the server's cursor; past the last page nothing more is asked.
TEST_F(MessagesViewControllerTest, TheBlockListPagesByItsCursorUntilTheEnd)
{
    MessagesViewController *list = openList(int(Kind::BlockList), QStringLiteral("黑名单"));
    const int firstPage = list->list().count();
    // Saved before paging, because the next reply replaces the list's cursor; the request is
    // compared with this old value below.
    const QString cursor = list->list().next();
    ASSERT_FALSE(list->list().isNoMore()) << "the sample block list has more than one page";
    EXPECT_EQ(pageToTheEnd(list), 1);
    EXPECT_EQ(server.requests().lastTo("/api/contrib/listBlock")->param("offset"), cursor);
    QSet<QString> ids;
    for (int row = 0; row < list->list().count(); ++row)
        ids.insert(list->list().userAt(row)->userId);
    EXPECT_GT(ids.size(), firstPage);
    // As many distinct user ids as rows means that the second page repeated nobody from the first.
    EXPECT_EQ(ids.size(), list->list().count()) << "no row twice";
    // The table's footer is compared with the list's own footer view: once there is nothing more
    // to load, that view must no longer be in the table.
    EXPECT_NE(list->tableView()->tableFooterView(), list->tableFooterView()) << "the footer went at the end";

    server.requests().clear();
    dragPastTheEnd(list);
    EXPECT_FALSE(list->isFetchingMore());
    EXPECT_EQ(requestsTo("/api/contrib/listBlock"), 0);
}

// Lists of 19, 20 and 40 rows (and block lists of one page and of three) page to their end and
// no further: every row once, no page asked without its cursor.
TEST_F(MessagesViewControllerTest, EachListPagesToItsEndAndNoFurther)
{
    // The two numbers are expectations: the rows loaded when the list has ended, and the pages
    // asked after the first one.
    struct Case
    {
        QString account;
        Kind kind;
        int rows;
        int furtherPages;
    };
    // The first three kinds behave like pages of 20. A list of 19 falls short and ends at once; 20
    // fill the first page, so one more request is needed to learn that nothing follows; 40 need
    // two. The block lists show the same with one page of 4 rows and three pages for 9.
    const QList<Case> cases{
        {"chake", Kind::LikedArticles, 19, 0},  {"qixing", Kind::LikedArticles, 20, 1},
        {"lvluo", Kind::LikedArticles, 40, 2},  {"chake", Kind::MyComments, 19, 0},
        {"qixing", Kind::MyComments, 20, 1},    {"lvluo", Kind::MyComments, 40, 2},
        {"chake", Kind::ForumActivity, 19, 0},  {"qixing", Kind::ForumActivity, 20, 1},
        {"lvluo", Kind::ForumActivity, 40, 2},  {"qixing", Kind::BlockList, 4, 0},
        {"lvluo", Kind::BlockList, 9, 2},
    };
    for (const Case &c : cases) {
        // Turns the kind into an index into the list table above.
        const ListCase &kind = lists.at(int(c.kind) - int(Kind::LikedArticles));
        const std::string where = c.account.toStdString() + " " + kind.path.toStdString();
        signIn(c.account);
        server.requests().clear();
        MessagesViewController *list = openList(int(c.kind), kind.title);
        EXPECT_EQ(pageToTheEnd(list), c.furtherPages) << where;
        EXPECT_EQ(list->list().count(), c.rows) << where;
        EXPECT_TRUE(list->list().isNoMore()) << where;
        // Collects the addresses of the records, so a record object listed twice would make the
        // set smaller than the row count.
        QSet<const pf::Coding *> records;
        for (const pf::CodingPtr &record : list->list().rows())
            records.insert(record.get());
        EXPECT_EQ(records.size(), c.rows) << where;

        const QString argument = c.kind == Kind::MyComments ? QStringLiteral("page") : QStringLiteral("offset");
        // Gathers the paging arguments in the order of the requests. The first must be empty and
        // the later ones filled; an empty one later on would fetch the first page again.
        QStringList asked;
        for (const auto &request : server.requests().all())
            if (request.path == kind.path)
                asked.append(request.param(argument));
        // takeFirst() needs a non-empty list, so the test stops here if nothing was asked.
        ASSERT_FALSE(asked.isEmpty()) << where;
        EXPECT_EQ(asked.takeFirst(), QString()) << where;
        for (const QString &cursor : asked)
            EXPECT_FALSE(cursor.isEmpty()) << where << ": a further page without its cursor";
        // Page numbers go on from the empty first request: with two further pages "1" and "2" are
        // expected, with none an empty list.
        if (c.kind == Kind::MyComments)
            EXPECT_EQ(asked, QStringList(QStringList{"1", "2"}.mid(0, c.furtherPages))) << where;

        // The list has ended, so one more pull must start no fetch. The log is cleared first so
        // that the count covers this pull alone.
        server.requests().clear();
        dragPastTheEnd(list);
        EXPECT_FALSE(list->isFetchingMore()) << where;
        EXPECT_EQ(requestsTo(kind.path), 0) << where;
        stack()->popViewController(false);
        uitest::settle();
    }
}

// A failed or malformed first page keeps the rows; only the block list says so.
TEST_F(MessagesViewControllerTest, AFailedOrMalformedRefreshKeepsTheRows)
{
    for (const ListCase &c : lists) {
        for (Fault::Kind fault : {Fault::Kind::ServerError, Fault::Kind::MalformedJson}) {
            MessagesViewController *list = openList(int(c.kind), c.title);
            const int rows = list->list().count();
            ASSERT_GT(rows, 0);
            // Removes what opening the list may have left on screen, so the text read below can
            // come from the failed refresh alone.
            JVSDUtilitiesToast::removeToastFromParentView();
            // Set after the list has loaded, because the test needs rows that the failed refresh
            // could lose.
            server.faults().inject(c.path, Fault::of(fault));
            list->pullTableViewToRefresh();
            ASSERT_TRUE(waitUntil([list] { return settled(list); }));
            EXPECT_EQ(list->list().count(), rows) << c.path.toStdString();
            EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), rows);
            EXPECT_EQ(toastText(), c.kind == Kind::BlockList ? MessagesListRules::FailedText : QString())
                << c.path.toStdString() << ": no busy toast is left behind";
            // The same path is opened again for the next fault, and that opening has to succeed.
            server.faults().clearAll();
            stack()->popViewController(false);
            uitest::settle();
        }
    }
}

// A like leads straight to its post, while a comment first offers a sheet. Both ways to the post
// must hand over the post of the tapped row.
TEST_F(MessagesViewControllerTest, AnActivityOpensItsPostOrOffersReplyAndTheSourcePost)
{
    MessagesViewController *list = openList(int(Kind::ForumActivity), QStringLiteral("全部动态"));
    const int like = rowOfKind(list->list(), RowKind::ActivityLike);
    const int comment = rowOfKind(list->list(), RowKind::ActivityComment);
    ASSERT_GE(like, 0);
    ASSERT_GE(comment, 0);

    tapRow(list, like);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0]->className, QStringLiteral("PostDetailViewController"));
    EXPECT_EQ(opened[0]->title(), MessagesViewController::PostTitle);
    // Compares pointers: the page gets the very post object that the list holds, not an equal one.
    EXPECT_EQ(opened[0]->record, pf::CodingPtr(list->list().activityAt(like)->post));
    stack()->popViewController(false);
    uitest::settle();

    tapRow(list, comment);
    pf::ActionSheet *sheet = shownSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(titlesOf(sheet), (QStringList{"回复", "查看原文", "取消"}));
    sheet->dismissWithClickedButtonIndex(MessagesViewController::kSourceButtonIndex, false);
    uitest::settle();
    // Pages are added to opened and not taken out when they are popped, so the second one is at
    // index 1.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1]->record, pf::CodingPtr(list->list().activityAt(comment)->post));
    // Choosing the source post must not leave a reply target behind.
    EXPECT_FALSE(list->replyFlow()->hasTarget());
}

// "回复" answers the row's comment in place: "回复 name：text" goes to the comment's article with
// its id; the bar goes away on success, and a tap while it is up only puts it away.
TEST_F(MessagesViewControllerTest, ReplyingToAnActivityPostsTheReplyAndPutsTheBarAway)
{
    MessagesViewController *list = openList(int(Kind::ForumActivity), QStringLiteral("全部动态"));
    const int row = rowOfKind(list->list(), RowKind::ActivityReply);
    ASSERT_GE(row, 0);
    // Held by shared pointer, so it can still be compared after the row's own comment is reset at
    // the end of the test.
    const auto answered = list->list().activityAt(row)->comment;
    ASSERT_TRUE(answered);
    MessageReplyBar *bar = list->replyFlow()->bar();
    EXPECT_TRUE(bar->textView()->isHidden()) << "no bar before a reply";

    tapRow(list, row);
    ASSERT_TRUE(shownSheet());
    shownSheet()->dismissWithClickedButtonIndex(MessagesViewController::kReplyButtonIndex, false);
    uitest::settle();
    EXPECT_FALSE(bar->textView()->isHidden());
    EXPECT_EQ(bar->textView()->placeHolderLable()->text(), QStringLiteral("回复 @%1:").arg(answered->commentUserName));
    EXPECT_EQ(list->replyFlow()->targetComment(), answered);
    // The bar and the keyboard move in with an animation, so positions are checked after it has
    // come to rest.
    ASSERT_TRUE(uitest::waitForRest(list->view()));
    bar->textView()->setText(QStringLiteral("周末一起去"));
    ASSERT_TRUE(uitest::waitForRest(list->view()));
    writeShot(QStringLiteral("messages-list-4-replying"));
    EXPECT_EQ(bar->textView()->frame().bottom(), pf::Screen::main().bounds().height() - pf::SimulatedKeyboard::kHeight)
        << "the bar rides on the keyboard";
    EXPECT_TRUE(uitest::showsTexts(list->view(), {"全部动态", "发送", "周末一起去"}));
    // The row's rectangle is in the table's coordinates and the bar's in the view's, so the row is
    // converted before the two are compared.
    const QRectF answeredRow = list->tableView()->convertRectTo(
        list->tableView()->rectForRowAtIndexPath(pf::IndexPath(0, row)), list->view());
    EXPECT_LE(answeredRow.bottom(), bar->textView()->frame().top() + 0.5) << "the answered row stays above the bar";

    tapRow(list, row);
    // No sheet at all and a sheet already dismissed both count as none, hence the null check
    // before isPresented().
    EXPECT_FALSE(shownSheet() && shownSheet()->isPresented()) << "the tap only put the bar away";
    EXPECT_TRUE(bar->textView()->isHidden());

    // The bar is down again after the previous tap, so this tap brings up the sheet as the first
    // one did.
    tapRow(list, row);
    shownSheet()->dismissWithClickedButtonIndex(MessagesViewController::kReplyButtonIndex, false);
    uitest::settle();
    bar->textView()->setText(QStringLiteral("周末一起去"));
    bar->sendButtonTapped();
    ASSERT_TRUE(waitUntil([this] { return toastText() == MessageReplyFlow::SucceededText; }))
        << toastText().toStdString();
    const auto sent = server.requests().lastTo("/api/article/comment");
    ASSERT_TRUE(sent);
    // The sent text carries the name without "@" and with a full-width colon, unlike the
    // placeholder "回复 @name:". The server gets the prefix as part of the text.
    EXPECT_EQ(sent->param("text"), QStringLiteral("回复 %1：周末一起去").arg(answered->commentUserName));
    EXPECT_EQ(sent->param("commentId"), answered->commentId);
    EXPECT_EQ(sent->param("articleId"), answered->articleId);
    EXPECT_TRUE(bar->textView()->isHidden());
    EXPECT_FALSE(list->replyFlow()->hasTarget());

    // A row without a comment opens the bar with no target; send then sends nothing.
    list->list().activityAt(row)->comment.reset();
    tapRow(list, row);
    shownSheet()->dismissWithClickedButtonIndex(MessagesViewController::kReplyButtonIndex, false);
    uitest::settle();
    EXPECT_FALSE(bar->textView()->isHidden());
    EXPECT_EQ(bar->textView()->placeHolderLable()->text(), QString(""));
    EXPECT_FALSE(list->replyFlow()->hasTarget());
    bar->textView()->setText(QStringLiteral("周末一起去"));
    bar->sendButtonTapped();
    // Checked at once, without waiting: with no target the tap must not even begin an upload.
    EXPECT_EQ(list->replyFlow()->uploads()->rowState(), CommentUploadSession::RowState::None);
}

// The unblock button refreshes the list after the server agrees; a user without an id is refused
// by the facade, and the busy toast goes all the same.
TEST_F(MessagesViewControllerTest, UnblockingRefreshesTheListAndAUserWithoutIdFails)
{
    MessagesViewController *list = openList(int(Kind::BlockList), QStringLiteral("黑名单"));
    auto *row = qobject_cast<BlockListCell *>(cellAt(list, 0));
    ASSERT_TRUE(row);
    // Kept as a copy, because after the refresh the cell may be gone or show another user.
    const QString unblocked = row->user()->userId;
    const int before = list->list().count();
    server.requests().clear();
    // The finger works in window coordinates, so the button's bounds are converted from its own
    // system before the centre is taken.
    uitest::Finger(window()).tap(window().convertRectFrom(row->button()->bounds(), row->button()).center());
    ASSERT_TRUE(waitUntil([this] { return toastText() == BlockListUnblocking::SucceededText; }));
    EXPECT_EQ(server.requests().lastTo("/api/contrib/removeBlock")->param("uid"), unblocked);
    ASSERT_TRUE(waitUntil([list] { return settled(list); }));
    EXPECT_EQ(toastText(), BlockListUnblocking::SucceededText) << "the refreshed list leaves the result toast";
    EXPECT_EQ(requestsTo("/api/contrib/listBlock"), 1) << "the list was fetched again";
    // Not "one fewer": when the first page is fetched again, a blocked user from the next page can
    // move up into the freed place.
    EXPECT_LE(list->list().count(), before);
    for (int i = 0; i < list->list().count(); ++i)
        EXPECT_NE(list->list().userAt(i)->userId, unblocked);

    // Looked up again, since the refresh may have replaced the cell or given it another user.
    row = qobject_cast<BlockListCell *>(cellAt(list, 0));
    ASSERT_TRUE(row);
    // Clears the id in the record behind the row, so the tap below asks to unblock a user without
    // one.
    row->user()->userId.clear();
    server.requests().clear();
    uitest::Finger(window()).tap(window().convertRectFrom(row->button()->bounds(), row->button()).center());
    ASSERT_TRUE(waitUntil([this] { return toastText() == BlockListUnblocking::FailedText; }))
        << "the busy toast does not stay: " << toastText().toStdString();
    // The refusal happens before anything is sent, and a refused unblock must not fetch the list
    // again either.
    EXPECT_EQ(requestsTo("/api/contrib/removeBlock"), 0);
    EXPECT_EQ(requestsTo("/api/contrib/listBlock"), 0) << "a failed unblock keeps the list";
}

// Back cancels the page on its way: its busy toast goes with the screen, and its answer lands
// nowhere.
TEST_F(MessagesViewControllerTest, BackCancelsThePageOnItsWay)
{
    // Long enough that the first page is still on its way when back is tapped.
    server.faults().inject(QStringLiteral("/api/contrib/listBlock"), Fault::delayed(std::chrono::milliseconds(600)));
    // Leaving the screen can destroy the controller, so it is held by a QPointer that turns null
    // then. The last argument skips openList's wait, which would let the page arrive first.
    QPointer<MessagesViewController> list = openList(int(Kind::BlockList), QStringLiteral("黑名单"), false);
    ASSERT_TRUE(list->isRefreshing());
    EXPECT_EQ(toastText(), MessagesViewController::BusyText);
    list->navigationLeftButtonTapped();
    // Read right after the tap and before the screen has left: the toast goes with the cancelling,
    // not at the end of the transition.
    EXPECT_EQ(toastText(), QString());
    ASSERT_TRUE(waitUntil([&] { return stack()->topViewController() != list.data(); }));
    ASSERT_TRUE(uitest::waitForRest(&window()));

    // The second opening must be answered without the delay.
    server.faults().clearAll();
    MessagesViewController *again = openList(int(Kind::BlockList), QStringLiteral("黑名单"));
    EXPECT_GT(again->list().count(), 0);
    // The new list has loaded by now, so a toast still on screen could just be the cancelled page
    // reporting late.
    EXPECT_EQ(toastText(), QString()) << "no late failure toast of the cancelled page";
}

// Walks the whole way from the forum's title to its menu and on to the pushed list, checking that
// the item passes on both the kind and the title.
TEST_F(MessagesViewControllerTest, TheForumsActivityItemOpensTheActivityList)
{
    auto made = ScreenByName::make(QStringLiteral("ForumViewController"));
    made->setTitle(QStringLiteral("云溪论坛"));
    auto *board = push(qobject_cast<ForumViewController *>(made.release()));
    ASSERT_TRUE(board);
    // The bar's button is tapped and then the controller told, the two steps behind a tap on the
    // title.
    board->navigationBar()->centerButtonTapped();
    board->navigationCenterButtonTapped();
    JVSDDropDownSheet *sheet = board->dropDownSheet();
    ASSERT_TRUE(sheet && sheet->isVisible());
    sheet->tableViewDidSelectRowAtIndexPath(sheet->tableView(), pf::IndexPath(0, ForumListRules::kActivityRow));
    uitest::settle();

    auto *list = qobject_cast<MessagesViewController *>(stack()->topViewController());
    ASSERT_TRUE(list) << topClassName().toStdString();
    EXPECT_EQ(list->requestType(), int(Kind::ForumActivity));
    EXPECT_EQ(list->navigationBar()->title(), ForumListRules::ActivityTitle);
    // The row count is part of the condition because a list that has not begun its first fetch
    // also counts as settled.
    ASSERT_TRUE(waitUntil([list] { return settled(list) && list->list().count() > 0; }));
    EXPECT_TRUE(list->replyFlow());
}

} // namespace
