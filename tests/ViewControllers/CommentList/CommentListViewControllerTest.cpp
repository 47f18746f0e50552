/*
 * Drives the comment list screen against the sample server, from opening it with an article id, a
 * count and perhaps some rows, through paging, filtering, deleting and reporting, to going back.
 * The fixture's open() shows the page inside a navigation controller, and the tests then call the
 * page's handlers directly instead of sending clicks. Replies come asynchronously, so results are
 * awaited by condition, while the requests recorded by the server show what was asked for.
 * Injected faults stand for slow, failing and malformed replies.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Comments/JVSDCommentListCell.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Sheets/JVSDDropDownSheet.h"
#include "ViewControllers/Article/CommentList/CommentListViewController.h"
#include "ViewControllers/ArticleDetail/OpenedScreen.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "support/ScopedScreenRegistrations.h"

#include "sample/PictureGenerator.h"

#include <QPointer>

#include <cstdlib>

namespace {

using articletest::ArticleScreenTest;

// Article 3104 of the sample portal has 60 comments (ids 7201-7260, newest first), of sources
// 0, 1 and 2 in turn; article 3101 has three.
const QString kManyId = QStringLiteral("3104");

class CommentListViewControllerTest : public ArticleScreenTest
{
protected:
    // Id, count and rows are set before the page is shown, because the page compares rows with
    // count when it opens to decide on a first fetch. Setting them afterwards would test a
    // different path.
    CommentListViewController *open(const QString &articleId, qint64 count,
                                    const CommentListViewController::Comments &comments = {})
    {
        auto *page = new CommentListViewController;
        page->setArticleId(articleId);
        page->setCommentsCount(count);
        page->setComments(comments);
        showRoot(new JurvanNavigationController(page));
        uitest::settle();
        return page;
    }
    // Waits for the list requests to end (the page's own fetch or the footer's).
    bool waitForRows(CommentListViewController *page, qsizetype rows)
    {
        // The row count alone is not enough: a test that goes on while the page still counts as
        // fetching would have its next footer request turned down.
        return waitUntil([page, rows] { return page->comments().size() == rows && !page->isFetchingMore(); });
    }
    // Gives one value per list request, in the order they were sent, so a single comparison covers
    // both the number of requests and what each one asked for.
    QStringList sentParams(const char *name)
    {
        QStringList values;
        for (const auto &request : server.requests().to(QStringLiteral("/api/article/comments")))
            values.append(request.param(QString::fromLatin1(name)));
        return values;
    }
    // Null when no sheet is shown, so callers have to assert the result before using it.
    static pf::ActionSheet *shownSheet()
    {
        const auto sheets = pf::Window::keyWindow()->findChildren<pf::ActionSheet *>();
        return sheets.isEmpty() ? nullptr : sheets.last();
    }
    // Shows the last row, which installs the footer while more may come, and lets the footer ask.
    static void loadMore(CommentListViewController *page)
    {
        pf::TableView *table = page->tableView();
        // Needs at least one comment, as the row is the list's size less one: 19 for a page of
        // twenty, but -1 for an empty list.
        table->scrollToRowAtIndexPath(pf::IndexPath(0, static_cast<int>(page->comments().size()) - 1),
                                      pf::TableView::ScrollPosition::Bottom, false);
        // The footer is installed as a result of the last row being shown, so the events have to
        // run before the footer is triggered.
        uitest::settle();
        page->refreshFooterDidTriggerRefresh(page->tableFooterView());
    }
    static std::shared_ptr<JurvanAudioComment> comment(const QString &id, const QString &userId)
    {
        auto made = std::make_shared<JurvanAudioComment>();
        made->commentId = id;
        made->commentUserId = userId;
        made->commentUserName = QStringLiteral("溪畔阿明");
        made->commentText = QStringLiteral("青石板路走起来很舒服！");
        return made;
    }
};

// The sample article holds exactly three full pages, which makes this the edge case for finding
// the end: the sixtieth row arrives with a full page, so the list can't yet know that it is
// complete.
TEST_F(CommentListViewControllerTest, PagesOfTwentyFollowTheLastRowUntilAShortPageEndsTheList)
{
    CommentListViewController *page = open(kManyId, 60);
    ASSERT_TRUE(waitForRows(page, 20));
    EXPECT_EQ(page->navigationBar()->title(), QStringLiteral("评论 (60)"));
    EXPECT_EQ(page->comments().first()->commentId, QStringLiteral("7260"));
    EXPECT_FALSE(page->isNoMore());

    loadMore(page);
    EXPECT_EQ(page->tableView()->tableFooterView(), page->tableFooterView());
    ASSERT_TRUE(waitForRows(page, 40));
    loadMore(page);
    ASSERT_TRUE(waitForRows(page, 60));
    EXPECT_FALSE(page->isNoMore()) << "a full page may have a next one";
    loadMore(page);
    // The row count stays at 60 through this last request, so waitForRows() could return before
    // the reply is in; the end state is awaited instead.
    ASSERT_TRUE(waitUntil([page] { return page->isNoMore(); }));
    EXPECT_EQ(page->comments().size(), 60);
    EXPECT_EQ(page->tableView()->tableFooterView(), nullptr);
    // The first request carries no maxId, and the later ones send the id of the last row on hand.
    // The pages run 7260 to 7241, 7240 to 7221 and 7220 to 7201, so the fourth request asks below
    // 7201, gets an empty page and ends the list.
    EXPECT_EQ(sentParams("maxId"), (QStringList{QString(), "7241", "7221", "7201"}));
    EXPECT_EQ(sentParams("type"), (QStringList{"0", "0", "0", "0"}));

    // A finished list never asks again.
    EXPECT_TRUE(page->refreshFooterDataSourceIsLoading(page->tableFooterView()));
}

TEST_F(CommentListViewControllerTest, TheCountDecidesWhetherTheFirstPageIsFetched)
{
    CommentListViewController *none = open(QStringLiteral("3101"), 0);
    // An absent request can only be seen by giving a wrong one time to go out, hence the fixed
    // wait instead of a condition.
    processEventsFor(50);
    EXPECT_TRUE(server.requests().to(QStringLiteral("/api/article/comments")).isEmpty());
    EXPECT_EQ(none->navigationBar()->title(), QStringLiteral("评论 (0)"));

    // Fewer handed in than the count says: the first page replaces them.
    CommentListViewController *few = open(kManyId, 60, {comment(QStringLiteral("1"), QStringLiteral("2001"))});
    ASSERT_TRUE(waitForRows(few, 20));
    EXPECT_EQ(few->comments().first()->commentId, QStringLiteral("7260"));

    // As many as the count: nothing more to fetch.
    CommentListViewController *all = open(QStringLiteral("3101"), 1, {comment(QStringLiteral("1"), QStringLiteral("2001"))});
    EXPECT_TRUE(all->isNoMore());
    // The one recorded request is the first page fetched for the article with 60 comments; neither
    // the page with a count of 0 nor this one added to it.
    EXPECT_EQ(server.requests().to(QStringLiteral("/api/article/comments")).size(), 1);
}

// A list known to be empty says so, in the table; one still loading or with rows does not.
TEST_F(CommentListViewControllerTest, AnEmptyListSaysSo)
{
    CommentListViewController *none = open(QStringLiteral("3101"), 0);
    EXPECT_FALSE(none->emptyLabel()->isHidden()) << "the count says there is none";
    EXPECT_EQ(none->emptyLabel()->text(), CommentListViewController::NoCommentsText);

    // The delay holds the first reply back long enough to look at the page while it loads. It is
    // limited to one request, so the article opened further down is answered at normal speed.
    server.faults().inject("/api/article/comments", sample::Fault::delayed(std::chrono::milliseconds(300)).limitedTo(1));
    // A count of 2 without rows makes the page fetch, yet the server has no comments for this id.
    // The label must follow the rows that arrived, not the count.
    CommentListViewController *counted = open(QStringLiteral("9999"), 2);
    EXPECT_TRUE(counted->emptyLabel()->isHidden()) << "not while the first page loads";
    ASSERT_TRUE(waitUntil([this] { return !server.requests().to(QStringLiteral("/api/article/comments")).isEmpty(); }));
    ASSERT_TRUE(waitUntil([counted] { return !counted->emptyLabel()->isHidden(); }));
    EXPECT_TRUE(counted->comments().isEmpty());

    CommentListViewController *some = open(QStringLiteral("3101"), 3);
    ASSERT_TRUE(waitForRows(some, 3));
    EXPECT_TRUE(some->emptyLabel()->isHidden());
}

// The back chevron stands on the title's line, as on every bar.
TEST_F(CommentListViewControllerTest, TheBackChevronSitsOnTheTitlesLine)
{
    CommentListViewController *page = open(QStringLiteral("3101"), 0);
    JVNavigationBar *bar = page->navigationBar();
    ASSERT_TRUE(bar->leftButton() && bar->titleLabel());
    EXPECT_NEAR(bar->leftButton()->frame().center().y(), bar->titleLabel()->frame().center().y(), 0.5);
}

TEST_F(CommentListViewControllerTest, AFilterFetchesItsFirstPageAndReplacesTheList)
{
    CommentListViewController *page = open(kManyId, 60);
    ASSERT_TRUE(waitForRows(page, 20));

    // The bar's own tap handling and the page's handler are called one after the other, as no real
    // click is sent. The bar keeps a selected state for its centre button, which must be cleared
    // again once a filter is picked.
    page->navigationBar()->centerButtonTapped();
    page->navigationCenterButtonTapped();
    uitest::settle();
    JVSDDropDownSheet *sheet = page->dropDownSheet();
    ASSERT_TRUE(sheet && sheet->isVisible());
    EXPECT_EQ(sheet->titles(), CommentListViewController::FilterTitles);
    EXPECT_EQ(sheet->frame().size(), QSizeF(280, 135));

    // Row 2 of the sheet maps to FromWeibo, which goes to the server as type 2.
    sheet->tableViewDidSelectRowAtIndexPath(sheet->tableView(), pf::IndexPath(0, 2));
    EXPECT_EQ(page->filter(), CommentListRules::Filter::FromWeibo);
    // The list has twenty rows both before and after the change, so its size can't show that it
    // was replaced; the first id can, as it moves from 7260 to 7259. Reading first() here also
    // relies on the old rows staying until the new page is in.
    ASSERT_TRUE(waitUntil([page] { return page->comments().first()->commentId == QStringLiteral("7259"); }));
    EXPECT_EQ(page->comments().size(), 20);
    EXPECT_FALSE(page->navigationBar()->centerButtonSelected());
    EXPECT_EQ(sentParams("type").last(), QStringLiteral("2"));
}

TEST_F(CommentListViewControllerTest, AFailedOrMalformedPageKeepsTheRows)
{
    CommentListViewController *page = open(kManyId, 60);
    ASSERT_TRUE(waitForRows(page, 20));

    // A failed further page leaves the twenty rows alone and ends the fetching state, without
    // which the footer could not ask again.
    server.faults().inject("/api/article/comments", sample::Fault::of(sample::Fault::Kind::ServerError));
    loadMore(page);
    ASSERT_TRUE(waitUntil([this] { return toastText() == CommentListViewController::FailedToLoadText; }));
    EXPECT_EQ(page->comments().size(), 20);
    EXPECT_FALSE(page->isFetchingMore());

    server.faults().inject("/api/article/comments", sample::Fault::of(sample::Fault::Kind::MalformedJson));
    // Fetching from the start takes the first-page path, where a bad reply must not clear the list
    // either.
    page->fetchComments();
    // The progress text appears within the call itself and replaces the failure text left by the
    // step before. Otherwise the wait below would be met at once by the old toast.
    EXPECT_EQ(toastText(), CommentListViewController::FetchingText);
    ASSERT_TRUE(waitUntil([this] { return toastText() == CommentListViewController::FailedToLoadText; }));
    EXPECT_EQ(page->comments().size(), 20);
}

TEST_F(CommentListViewControllerTest, DeletingOnesOwnCommentRemovesTheRowAndTellsTheArticle)
{
    signIn(QStringLiteral("aming"));
    CommentListViewController *page = open(kManyId, 60);
    ASSERT_TRUE(waitForRows(page, 20));
    const auto own = page->comments().first();
    // The rest depends on the newest sample comment belonging to the signed-in user: it gives the
    // sheet its delete button and lets the server accept the removal.
    ASSERT_EQ(own->commentUserId, QStringLiteral("2001"));

    QVariantMap told;
    QObject observer;
    // Registered before the row is tapped, since the notification is posted while the deletion
    // completes and would be missed later.
    pf::NotificationCenter::defaultCenter().addObserver(&observer, CommentListViewController::DidRemoveCommentNotification,
                                                        [&told](const pf::Notification &n) { told = n.userInfo(); });
    page->tableViewDidSelectRowAtIndexPath(page->tableView(), pf::IndexPath(0, 0));
    uitest::settle();
    pf::ActionSheet *sheet = shownSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), QStringLiteral("回复“溪畔阿明”的评论"));
    EXPECT_EQ(sheet->buttonTitle(sheet->destructiveButtonIndex()), QStringLiteral("删除"));

    // The button is pressed by the index the sheet reports, so the test does not depend on the
    // order of its buttons.
    sheet->dismissWithClickedButtonIndex(sheet->destructiveButtonIndex(), false);
    // The row goes once the server has agreed, and the count drops along with it: 20 rows become
    // 19, and 60 becomes 59 in both the property and the title.
    ASSERT_TRUE(waitUntil([page] { return page->comments().size() == 19; }));
    EXPECT_EQ(page->commentsCount(), 59);
    EXPECT_EQ(page->navigationBar()->title(), QStringLiteral("评论 (59)"));
    EXPECT_EQ(told.value(CommentListViewController::ArticleIdUserInfoKey).toString(), kManyId);
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/user/removeComment"))->param("commentId"), "7260");

    // Another's comment is the server's to refuse, with its words.
    page->deleteComment(page->comments().first());
    ASSERT_TRUE(waitUntil([this] { return toastText() == QStringLiteral("评论不存在或无权删除"); }));
    EXPECT_EQ(page->comments().size(), 19);
}

TEST_F(CommentListViewControllerTest, DeletingTheLastRowFetchesAgainWhileTheCountSaysMoreExist)
{
    signIn(QStringLiteral("aming"));
    // Opening with a count of 0 keeps the page from fetching, so the single row and the count of 2
    // can be set by hand.
    CommentListViewController *page = open(kManyId, 0);
    page->setComments({comment(QStringLiteral("7260"), QStringLiteral("2001"))});
    page->setCommentsCount(2);
    // The deletion leaves no rows and a count of 1, so the page has to fetch a first page instead
    // of showing an empty list. That page starts at 7259 because the server has already dropped
    // 7260.
    page->deleteComment(page->comments().first());
    ASSERT_TRUE(waitForRows(page, 20));
    EXPECT_EQ(page->commentsCount(), 1);
    EXPECT_EQ(page->comments().first()->commentId, QStringLiteral("7259"));

    // The count never goes below 0.
    page->setCommentsCount(0);
    // The server only removes the user's own comments, so one has to be looked up among the
    // fetched rows. The count was just set to 0, and the deletion must leave it there, not at -1.
    const auto own = std::find_if(page->comments().cbegin(), page->comments().cend(),
                                  [](const auto &c) { return c->commentUserId == QStringLiteral("2001"); });
    ASSERT_NE(own, page->comments().cend());
    page->deleteComment(*own);
    ASSERT_TRUE(waitUntil([page] { return page->comments().size() == 19; }));
    EXPECT_EQ(page->navigationBar()->title(), QStringLiteral("评论 (0)"));
}

TEST_F(CommentListViewControllerTest, AReportSaysWhetherTheServerTookIt)
{
    // One row for a count of 1 means that nothing is left to fetch, so the toasts below come from
    // the report alone.
    CommentListViewController *page = open(QStringLiteral("3101"), 1, {comment(QStringLiteral("7101"), QStringLiteral("2002"))});
    page->informComment(page->comments().first());
    // Checked without waiting: the progress text is set before the request is answered, and the
    // outcome then replaces it.
    EXPECT_EQ(toastText(), CommentListViewController::ReportingText);
    ASSERT_TRUE(waitUntil([this] { return toastText() == CommentListViewController::ReportedText; }));
    const auto sent = server.requests().lastTo(QStringLiteral("/api/user/inform"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->param("type"), "2");
    EXPECT_EQ(sent->param("id"), "7101");

    // Reporting the same comment again is allowed, so only the server's error separates this run
    // from the first, and the user must be told that it failed.
    server.faults().inject("/api/user/inform", sample::Fault::of(sample::Fault::Kind::ServerError));
    page->informComment(page->comments().first());
    ASSERT_TRUE(waitUntil([this] { return toastText() == CommentListViewController::ReportFailedText; }));
}

TEST_F(CommentListViewControllerTest, AnAvatarOpensTheHomeOfAnotherUserOnly)
{
    // Declared before the registrations, so it is destroyed after them: the factory below holds a
    // reference to this list. The QPointers turn null if a screen is deleted.
    QList<QPointer<OpenedScreen>> opened;
    ScopedScreenRegistrations registrations;
    // The user home is replaced by a simple recording screen under the same class name, so the
    // test sees which user was asked for without building the real page.
    registrations.registerClass(QStringLiteral("OtherUserHomeViewController"), [&opened](const ScreenRequest &) {
        auto screen = std::make_unique<OpenedScreen>();
        opened.append(screen.get());
        return screen;
    });
    auto me = std::make_shared<JurvanUser>();
    me->userId = QStringLiteral("2001");
    JurvanSDLibraryAccount::setCurrentUser(me, false);
    // Three rows for three cases: the signed-in user's own comment, one whose user id is 0, and
    // one by somebody else. A tap on either of the first two must open nothing.
    CommentListViewController *page =
        open(QStringLiteral("3101"), 3,
             {comment(QStringLiteral("1"), QStringLiteral("2001")), comment(QStringLiteral("2"), QStringLiteral("0")),
              comment(QStringLiteral("3"), QStringLiteral("2002"))});
    for (int row = 0; row < 3; ++row) {
        auto *cell = qobject_cast<JVSDCommentListCell *>(page->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
        ASSERT_TRUE(cell);
        cell->userImageViewTapped();
        uitest::settle();
    }
    // All three avatars were tapped, so exactly one opened screen, for 2002, shows that the other
    // two were ignored.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0]->userId, QStringLiteral("2002"));
}

// Cells reused while scrolling show their new comment: its name, level and text, and its author's
// avatar, round.
TEST_F(CommentListViewControllerTest, ReusedRowsShowTheirOwnCommentAndAvatar)
{
    CommentListViewController::Comments comments;
    // Forty rows are meant to exceed what fits on screen, so cells get reused. Names and texts are
    // unique, while authors repeat every 5 rows and levels every 9, so neighbours differ and a
    // leftover value shows up. Row 12, for example, has id 488, user 3002 and level 4.
    for (int i = 0; i < 40; ++i) {
        auto made = comment(QString::number(500 - i), QString::number(3000 + i % 5));
        made->commentUserName = QStringLiteral("邻居%1").arg(i);
        made->commentText = QStringLiteral("第%1条评论").arg(i);
        made->userLevel = i % 9 + 1;
        made->commentUserImage = QStringLiteral("avatar.200.200.0.%1").arg(3000 + i % 5);
        comments.append(made);
    }
    // The count equals the rows handed in, so no first page is fetched that would replace them.
    CommentListViewController *page = open(QStringLiteral("3101"), comments.size(), comments);
    pf::TableView *table = page->tableView();
    const auto rowsShowTheirComments = [&] {
        for (pf::TableViewCell *cell : table->visibleCells()) {
            auto *row = qobject_cast<JVSDCommentListCell *>(cell);
            // The expected comment is looked up by the row the cell stands for now, not by its
            // place among the visible cells, which shifts as the table scrolls.
            const auto &shown = comments.at(table->indexPathForCell(cell).row());
            EXPECT_EQ(row->userNameLabel()->text(), shown->commentUserName);
            EXPECT_EQ(row->userLevelLabel()->text(), QStringLiteral("Lv.%1").arg(shown->userLevel));
            EXPECT_EQ(row->emojiLabel()->originText(), shown->commentText);
            EXPECT_FALSE(row->userImageView()->graphicsEffect()); // rounded without a compositor
            // The sample server paints a picture in a colour derived from its name, so the same
            // function tells which author's avatar a cell ought to show.
            const QColor expected = sample::PictureGenerator::colourFor(shown->commentUserImage);
            // Avatars load after the text is set, so the colour is polled. A cell may still be
            // without a picture; the invalid colour then keeps the wait going instead of comparing
            // against black.
            if (!waitUntil([row, expected] {
                    const QImage avatar = row->userImageView()->image().bitmap();
                    // Near the generated colour: the picture comes as a JPEG.
                    const QColor corner = avatar.isNull() ? QColor() : avatar.pixelColor(1, 1);
                    return corner.isValid() && std::abs(corner.red() - expected.red()) < 8
                           && std::abs(corner.green() - expected.green()) < 8
                           && std::abs(corner.blue() - expected.blue()) < 8;
                }))
                ADD_FAILURE() << "no avatar of " << shown->commentUserImage.toStdString();
        }
    };
    // Moves down in steps of 170, so cells leave at the top and return at the bottom a few at a
    // time. The loop stops short of the largest offset.
    for (qreal y = 0; y < table->maximumContentOffset().y(); y += 170) {
        table->setContentOffset(QPointF(0, y));
        uitest::settle();
        rowsShowTheirComments();
    }
    // Jumping straight back to the top gives cells from the end of the list the first comments
    // again, a larger change than any single step above.
    table->setContentOffset(QPointF(0, 0));
    uitest::settle();
    rowsShowTheirComments();
}

TEST_F(CommentListViewControllerTest, BackPostsTheCountOnceThePageBelowShows)
{
    // A screen underneath is needed, as going back from a root page would have nothing to show.
    auto *below = new OpenedScreen;
    auto *navigation = new JurvanNavigationController(below);
    showRoot(navigation);
    // Made by class name, the way other screens can open it without including its header, which
    // also proves that the name is registered.
    auto made = ScreenByName::make(CommentListViewController::ClassName);
    auto *page = qobject_cast<CommentListViewController *>(made.get());
    ASSERT_TRUE(page);
    page->setCommentsCount(3);
    // release() hands the screen over to the navigation; page remains a plain pointer to it, used
    // below to go back.
    navigation->pushViewController(made.release(), false);
    uitest::settle();

    QString posted;
    QObject observer;
    pf::NotificationCenter::defaultCenter().addObserver(&observer, CommentListViewController::CountChangedNotification,
                                                        [&](const pf::Notification &n) {
                                                            // Checked inside the handler because the order is
                                                            // the point: at the moment of posting, the screen
                                                            // below must already be on top, so it can update
                                                            // itself while shown.
                                                            EXPECT_EQ(navigation->topViewController(), below);
                                                            posted = n.object().toString();
                                                        });
    page->navigationLeftButtonTapped();
    // The string stays null until the handler has run, so this also fails if the notification is
    // never posted. The count travels as the notification's object, not in its user info.
    ASSERT_TRUE(waitUntil([&posted] { return !posted.isNull(); }));
    EXPECT_EQ(posted, QStringLiteral("3"));
}

} // namespace
