// One user's published articles against the sample portal: the rows in the feed's list cells
// (drawn offscreen at 320 × 568 to build/tests/screenshots/), paging by the reply's "next" until
// it ends, the refresh button's spinner, failures, an empty user id and a row's tap.
#include "ViewControllers/PersonalDetail/MessagesListTestSupport.h"

#include "Core/Model/JurvanArticle.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/ScreenTexts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Feed/ListMode/FeedListArticleCells.h"
#include "ViewControllers/Feed/ListMode/JurvanFLMIArticleTableViewCell.h"
#include "ViewControllers/Feed/ListMode/JurvanFLSIArticleTableViewCell.h"
#include "ViewControllers/Feed/ListMode/JurvanFLTextArticleTableViewCell.h"
#include "ViewControllers/PersonalDetail/OtherUserPostsListViewController.h"

#include <QSet>

namespace {

using PostsScreen = OtherUserPostsListViewController;
using Fault = sample::Fault;
using CellKind = FeedListArticleCells::Kind;

const QString postsPath = QStringLiteral("/api/user/posts");
const QString entryTitle = QStringLiteral("TA的发文");

// Tells whether a cell has the class its article's kind calls for. The image kinds return inside
// the switch; Text breaks out to the check at the end, which also takes a value outside the listed
// kinds.
bool postCellDrawnBy(CellKind kind, pf::TableViewCell *cell)
{
    switch (kind) {
    case CellKind::MultiImage:
        return qobject_cast<JurvanFLMIArticleTableViewCell *>(cell);
    case CellKind::SingleImage:
        // The static_cast is reached after the qobject_cast has succeeded, because && stops at a
        // null result. Direction 0 tells this row from the liked list's, which has the same class
        // with direction 1.
        return qobject_cast<JurvanFLSIArticleTableViewCell *>(cell)
            && static_cast<JurvanFLSIArticleTableViewCell *>(cell)->direction() == 0;
    case CellKind::Text:
        break;
    }
    return qobject_cast<JurvanFLTextArticleTableViewCell *>(cell);
}

// Opens the posts list for a given user and reads back what it asked for and what it shows. The
// server, its request log and faults, and the record of opened screens come from the base fixture.
class OtherUserPostsListViewControllerTest : public messageslisttest::MessagesListTest
{
protected:
    // The list as a user's home opens it.
    PostsScreen *openPosts(const QString &userId, bool wait = true)
    {
        auto made = ScreenByName::make(QStringLiteral("OtherUserPostsListViewController"));
        EXPECT_TRUE(ScreenByName::set(made.get(), "userId", userId));
        made->setTitle(entryTitle);
        auto *posts = push(qobject_cast<PostsScreen *>(made.release()));
        if (wait)
            EXPECT_TRUE(waitUntil([posts] { return posts->isViewLoaded() && settled(posts); }));
        uitest::settle();
        return posts;
    }
    // Reads the log afresh on each call, so a result taken earlier does not grow with later
    // requests.
    QList<sample::RecordedRequest> postRequests()
    {
        QList<sample::RecordedRequest> asked;
        for (const auto &request : server.requests().all())
            if (request.path == postsPath)
                asked.append(request);
        return asked;
    }
    static QStringList articleIds(const PostsScreen *posts)
    {
        QStringList ids;
        for (const auto &article : posts->list().articles())
            ids.append(article->articleId);
        return ids;
    }
    // Needs both halves: button hidden and indicator running. A false result can therefore mean
    // that just one of them is off, which is why tests also check the button's visibility on its
    // own.
    static bool spinning(const PostsScreen *posts)
    {
        return posts->refreshButton()->isHidden() && posts->activityIndicator()->isAnimating();
    }
};

TEST_F(OtherUserPostsListViewControllerTest, TheUsersArticlesShowInTheFeedsListRows)
{
    PostsScreen *posts = openPosts(QStringLiteral("2010"));
    const auto asked = postRequests();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().param("userId"), QStringLiteral("2010"));
    // The first page names its offset parameter but leaves it empty; further pages must fill it.
    EXPECT_TRUE(asked.first().hasParam("offset"));
    EXPECT_EQ(asked.first().param("offset"), QString());
    EXPECT_EQ(asked.first().param("size"), QStringLiteral("20"));

    ASSERT_GT(posts->list().count(), 0);
    EXPECT_EQ(posts->tableView()->numberOfRowsInSection(0), posts->list().count());
    EXPECT_EQ(posts->navigationBar()->title(), entryTitle);
    EXPECT_EQ(posts->tableView()->frame().top(), posts->navigationBar()->frame().bottom());
    EXPECT_EQ(posts->refreshButton()->tag(), PostsScreen::kRefreshButtonTag);
    // The left edge and the size are compared, but not the top, so a different vertical position
    // in the bar passes.
    EXPECT_EQ(posts->refreshButton()->frame().left(), PostsScreen::kRefreshButtonFrame.left());
    EXPECT_EQ(posts->refreshButton()->frame().size(), PostsScreen::kRefreshButtonFrame.size());
    EXPECT_EQ(posts->refreshButton()->superview(), posts->navigationBar());
    EXPECT_FALSE(spinning(posts));
    EXPECT_FALSE(posts->refreshButton()->isHidden());
    EXPECT_EQ(toastText(), QString()) << "the busy toast went with the reply";

    // Each visible cell is traced back to its article through its index path, so class and height
    // are checked against the very article the row stands for.
    for (pf::TableViewCell *cell : posts->tableView()->visibleCells()) {
        const pf::IndexPath path = posts->tableView()->indexPathForCell(cell);
        const auto article = posts->list().articleAt(path.row());
        EXPECT_TRUE(postCellDrawnBy(FeedListArticleCells::kindOf(*article), cell)) << "row " << path.row();
        EXPECT_NEAR(cell->frame().height(), FeedListArticleCells::height(*article, 0), 1e-6);
        EXPECT_GT(cell->frame().height(), 0);
        EXPECT_EQ(cell->backgroundColor(), QColor(Qt::white));
    }
    ASSERT_TRUE(uitest::waitForRest(posts->view()));
    writeShot(QStringLiteral("other-user-posts"));
    EXPECT_TRUE(uitest::showsTexts(posts->view(), {entryTitle, posts->list().articleAt(0)->title}));
}

TEST_F(OtherUserPostsListViewControllerTest, AUserWithoutPostsIsToldSo)
{
    PostsScreen *none = openPosts(QStringLiteral("999999"));
    ASSERT_EQ(none->list().count(), 0);
    // Waited for separately, as the label may appear later than the moment the list counts as
    // settled.
    ASSERT_TRUE(waitUntil([none] { return !none->emptyListLabel()->isHidden(); }));
    EXPECT_TRUE(uitest::showsTexts(none->view(), {EmptyListLabel::DefaultText}));
    ASSERT_TRUE(uitest::waitForRest(none->view()));
    writeShot(QStringLiteral("other-user-posts-empty"));

    // Pushed on top of the empty list, which stays in the stack; the label checked next belongs to
    // the new screen.
    PostsScreen *some = openPosts(QStringLiteral("2010"));
    ASSERT_GT(some->list().count(), 0);
    EXPECT_TRUE(some->emptyListLabel()->isHidden());
}

TEST_F(OtherUserPostsListViewControllerTest, ItsOwnTitleIsTheHistoryOfPosts)
{
    // Constructed directly, because openPosts sets a title of its own and would hide the default
    // one.
    PostsScreen screen;
    EXPECT_EQ(screen.title(), PostsScreen::DefaultTitle);
    EXPECT_TRUE(screen.hidesBottomBarWhenPushed());
}

// Paging follows "next" as a string or a number; the last page, and a page without a usable
// "next", end the list: the footer goes and nothing more is asked, so no article comes twice.
TEST_F(OtherUserPostsListViewControllerTest, PagesUntilTheReplysNextEndsTheList)
{
    // The page count includes the first page, which the screen loads by itself; rows is the total
    // after the last page.
    struct Case
    {
        QString userId;
        const char *what;
        int pages;
        int rows;
    };
    // For user 2010 the first drag fetches with the cursor 5 and raises pages to 2; the reply's -1
    // ends the list, so the second drag fetches nothing and the loop breaks with 2 pages and 10
    // rows.
    const QList<Case> cases{{QStringLiteral("2010"), "next the number 5, then the number -1", 2, 10},
                            {QStringLiteral("2004"), "one page, next the text -1", 1, 5},
                            {QStringLiteral("2003"), "one page without next", 1, 2},
                            {QStringLiteral("2006"), "no articles", 1, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each user, since all cases ask the same path and the count below
        // must cover this one alone.
        server.requests().clear();
        PostsScreen *posts = openPosts(c.userId);
        int pages = 1;
        // The limit keeps a list that never ends from looping forever: it would stop at 10 and
        // fail the page count.
        while (pages < 10) {
            dragPastTheEnd(posts);
            // A drag that starts no fetch is how the loop learns that the list has ended.
            if (!posts->isFetchingMore())
                break;
            ++pages;
            ASSERT_TRUE(waitUntil([posts] { return settled(posts); }));
            uitest::settle();
        }
        EXPECT_TRUE(posts->list().isNoMore());
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(posts->list().count(), c.rows);
        EXPECT_EQ(posts->tableView()->numberOfRowsInSection(0), c.rows);
        EXPECT_EQ(postRequests().size(), pages) << "nothing is asked past the end";
        const QStringList ids = articleIds(posts);
        // A set drops repeats, so equal sizes mean that no id occurs twice.
        EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size()) << "no article twice";
        // Skips the first request, whose offset is rightly empty. For users with one page nothing
        // is left to check.
        for (const auto &request : postRequests().mid(1))
            EXPECT_FALSE(request.param("offset").isEmpty()) << "a further page always names its offset";
        // One more drag after the loop shows that the end holds when the user keeps pulling.
        dragPastTheEnd(posts);
        EXPECT_FALSE(posts->isFetchingMore());
        EXPECT_NE(posts->tableView()->tableFooterView(), posts->tableFooterView()) << "no footer after the end";
        stack()->popViewController(false);
        uitest::settle();
    }
}

TEST_F(OtherUserPostsListViewControllerTest, TheRefreshButtonGivesWayToASpinnerWhileTheFirstPageLoads)
{
    // Injected before the screen opens, so the very first request is held back long enough for the
    // spinner and the busy toast to be observed.
    server.faults().inject(postsPath, Fault::delayed(std::chrono::milliseconds(400)));
    PostsScreen *posts = openPosts(QStringLiteral("2003"), false);
    EXPECT_TRUE(spinning(posts)) << "pulled by the screen itself";
    EXPECT_EQ(toastText(), PostsScreen::BusyText);
    ASSERT_TRUE(waitUntil([posts] { return settled(posts); }));
    EXPECT_FALSE(spinning(posts));
    EXPECT_FALSE(posts->refreshButton()->isHidden());

    // Sends the button's own touch event and so also tests that the button is wired to the
    // refresh, which calling navigationRefreshButtonTapped would not.
    posts->refreshButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_TRUE(posts->isRefreshing());
    EXPECT_TRUE(spinning(posts)) << "tapped";
    ASSERT_TRUE(waitUntil([posts] { return settled(posts); }));
    EXPECT_FALSE(spinning(posts));
    // One request from opening the screen and one from the tap.
    EXPECT_EQ(postRequests().size(), 2);
    server.faults().clearAll();
}

TEST_F(OtherUserPostsListViewControllerTest, AFailedOrMalformedRefreshKeepsTheListAndSaysSo)
{
    PostsScreen *posts = openPosts(QStringLiteral("2003"));
    // Taken before any fault as the state to compare with; it must not be empty, or keeping the
    // list would prove nothing.
    const QStringList shown = articleIds(posts);
    ASSERT_FALSE(shown.isEmpty());
    for (Fault::Kind fault : {Fault::Kind::ServerError, Fault::Kind::MalformedJson}) {
        // Without this the failure toast of the first round could still be up and satisfy the
        // second round's check.
        JVSDUtilitiesToast::removeToastFromParentView();
        server.faults().inject(postsPath, Fault::of(fault));
        posts->navigationRefreshButtonTapped();
        ASSERT_TRUE(waitUntil([posts] { return settled(posts); }));
        uitest::settle();
        EXPECT_EQ(articleIds(posts), shown);
        EXPECT_EQ(posts->tableView()->numberOfRowsInSection(0), shown.size());
        EXPECT_EQ(toastText(), PostsScreen::FailedText);
        EXPECT_FALSE(spinning(posts)) << "the busy look goes with a failure too";
        // Clears the fault so that the next round meets its own kind alone.
        server.faults().clearAll();
    }
}

// With no user nothing is asked by itself; the refresh button still asks, with that empty id.
TEST_F(OtherUserPostsListViewControllerTest, AnEmptyUserIdWaitsForTheRefreshButton)
{
    // Waiting works here too, as a list that has asked for nothing has no load to finish.
    PostsScreen *posts = openPosts(QString());
    EXPECT_TRUE(postRequests().isEmpty());
    EXPECT_EQ(posts->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_FALSE(posts->isRefreshing());
    posts->navigationRefreshButtonTapped();
    ASSERT_TRUE(waitUntil([posts] { return settled(posts); }));
    ASSERT_EQ(postRequests().size(), 1);
    EXPECT_EQ(postRequests().first().param("userId"), QString());
}

TEST_F(OtherUserPostsListViewControllerTest, ARowOpensTheScreenItsArticleNames)
{
    PostsScreen *posts = openPosts(QStringLiteral("2003"));
    // Row 1 is tapped, so two rows are needed; a screen that ignored the row and opened the first
    // article would fail the id check.
    ASSERT_GT(posts->list().count(), 1);
    tapRow(posts, 1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(stack()->topViewController(), opened.first().data());
    // The opened screen holds its record as a more general type, and the cast gives null if it is
    // not an article.
    const auto article = std::dynamic_pointer_cast<JurvanArticle>(opened.first()->record);
    ASSERT_TRUE(article);
    EXPECT_EQ(article->articleId, posts->list().articleAt(1)->articleId);
}

// Back cancels the page on its way: its busy toast goes, and its answer lands nowhere.
TEST_F(OtherUserPostsListViewControllerTest, BackCancelsThePageOnItsWay)
{
    // The delay keeps the request pending until back is tapped; with a quick reply there would be
    // nothing to cancel.
    server.faults().inject(postsPath, Fault::delayed(std::chrono::milliseconds(600)));
    // Going back may delete the screen. The guarded pointer then becomes null, so the comparison
    // with the top screen below does not use a dangling address.
    QPointer<PostsScreen> posts = openPosts(QStringLiteral("2003"), false);
    ASSERT_TRUE(posts->isRefreshing());
    posts->navigationLeftButtonTapped();
    // Checked straight after the tap, before any waiting, so the toast has to go with the tap
    // itself and not with the end of the transition.
    EXPECT_EQ(toastText(), QString());
    ASSERT_TRUE(waitUntil([&] { return stack()->topViewController() != posts.data(); }));
    ASSERT_TRUE(uitest::waitForRest(&window()));
    EXPECT_EQ(toastText(), QString()) << "the cancelled page says nothing";
    server.faults().clearAll();
    // Opening the list again gives a stray failure of the cancelled page time to surface, and
    // shows that the cancellation does not block later requests.
    PostsScreen *again = openPosts(QStringLiteral("2003"));
    EXPECT_GT(again->list().count(), 0);
    EXPECT_EQ(toastText(), QString()) << "no late failure toast of the cancelled page";
}

} // namespace
