/*
 * Drives the feed-style board against the sample server and checks its lists, its rows and the
 * pages it opens. A test usually shows a column, waits for the first page, then calls the board's
 * delegate methods directly or posts the notifications a post page would send, and compares the
 * lists and views afterwards. Injected delays and server errors hold a request open or make it
 * fail, so that cancelling and falling back can be seen. The expected ids, counts and texts belong
 * to the sample columns 116, 117 and 118; changing that data changes the results here.
 */
#include "ViewControllers/FeedForumBoard/FeedForumBoardTestSupport.h"

#include "Core/API/Drafts/NewDraftPostManager.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Scrolling/JurvanFocusImageView.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Forum/Contribute/JurvanNoColumnDeliverViewController.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardBar.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardRouting.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleDetailViewController.h"
#include "ViewControllers/Shared/ColumnSearch/FeedTableHeader.h"
#include "ViewControllers/Shared/FeedForum/JurvanFFArticleTableViewCell.h"
#include "ViewControllers/Shared/FeedForum/JurvanFFPinTableViewCell.h"
#include "ViewControllers/Shared/FeedForum/JurvanFFTVCArticleBriefsView.h"
#include "support/ScopedScreenRegistrations.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace {

using namespace boardtest;
using Board = JurvanFeedForumViewController;

// Records what the rows report.
class RowTaps : public JurvanFFArticleTableViewCellDelegate
{
public:
    QStringList taps;
    void jurvanFFArticleTableViewCellDidClickCommentArea(JurvanFFArticleTableViewCell *) override { taps.append("comment"); }
    void jurvanFFArticleTableViewCellDidClickUserArea(JurvanFFArticleTableViewCell *) override { taps.append("user"); }
};

class JurvanFeedForumViewControllerTest : public FeedForumBoardTest
{
protected:
    // Scrolls the row to the middle and lets the window come to rest before asking for its cell,
    // so the cell is read where it is shown. The result is null when the table gives no cell or
    // one of another class, so callers assert it before use.
    JurvanFFArticleTableViewCell *shownRow(Board *board, const QString &articleId)
    {
        const pf::IndexPath indexPath = rowOf(board, articleId);
        board->tableView()->scrollToRowAtIndexPath(indexPath, pf::TableView::ScrollPosition::Middle, false);
        uitest::waitForRest(&window());
        return qobject_cast<JurvanFFArticleTableViewCell *>(board->tableView()->cellForRowAtIndexPath(indexPath));
    }
    // Null when the top page is of another class, which lets a test also use it to check that no
    // post page was opened.
    static ForumArticleDetailViewController *topPostPage(Board *board)
    {
        return qobject_cast<ForumArticleDetailViewController *>(board->navigationController()->topViewController());
    }
    // Each tap comes well after the last on the event clock, so that no two read as one double tap.
    void tapAt(pf::View *view, const QPointF &point)
    {
        uitest::Finger finger(window());
        finger.down(view->convertPointTo(point, nullptr), 1000);
        finger.up();
    }
    // The column with a tag nothing is filed under besides its own.
    static std::shared_ptr<JurvanClip> columnWithEmptyTag()
    {
        // Segment 0 of the board's strip is the whole column, so tag 71 is at segment 1 and the
        // empty tag 79 at segment 2.
        return JurvanClip::fromDictionary(QJsonObject{
            {"clipId", 116}, {"name", QStringLiteral("邻里圈")}, {"type", 0}, {"template", 7}, {"contrib", 1},
            {"tags", QJsonArray{QJsonObject{{"id", 71}, {"name", QStringLiteral("晒照片")}},
                                QJsonObject{{"id", 79}, {"name", QStringLiteral("失物招领")}}}}});
    }
};

TEST_F(JurvanFeedForumViewControllerTest, PinnedPostsComeFirstAndHeadlinesShowOnlyInTheCarousel)
{
    Board *board = show(column(QStringLiteral("116")));
    writeShot(QStringLiteral("feed-forum-board"));

    // The sample column has nine records: one pinned, six common and two headlines. The headlines
    // must be missing from both lists, or they would show in the carousel and again as rows.
    EXPECT_EQ(ids(board->lists().pinned()), QStringList({"3306"}));
    EXPECT_EQ(ids(board->lists().common()), QStringList({"3309", "3301", "3302", "3303", "3304", "3305"}));
    EXPECT_EQ(board->header()->focusImageView()->headlines().size(), 2) << "3307 and 3308";
    EXPECT_TRUE(board->header()->focusImageView()->superview());
    EXPECT_TRUE(board->header()->promptLabel()->isHidden());
    EXPECT_EQ(board->tableViewHeightForHeaderInSection(board->tableView(), 1), 5);
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("邻里圈"), JurvanFFPinTableViewCell::BadgeText,
                                               QStringLiteral("邻里圈发帖须知"), QStringLiteral("全部内容"),
                                               QStringLiteral("晒照片"), QStringLiteral("聊新鲜事"),
                                               QStringLiteral("九张图看云溪的春天 🌸"), QStringLiteral("共9张")}));
    // The strip starts at 64 and is 40 high, so the table has to begin at 64 + 40 = 104 for
    // neither to cover the other.
    EXPECT_EQ(board->segmentedView()->frame(), QRectF(0, 64, 320, 40));
    EXPECT_EQ(board->tableView()->frame().top(), 104);
    EXPECT_TRUE(board->bar()->postButton()) << "the column takes posts";
    EXPECT_EQ(board->bar()->refreshButton()->tag(), Board::kRefreshButtonTag);
    EXPECT_FALSE(board->bar()->refreshButton()->isHidden());
    EXPECT_TRUE(board->tableView()->tableFooterView() == nullptr) << "the column's one page was its last";

    // Row 5 is the last of the six common rows; bringing it to the bottom also puts row 4 on
    // screen, which is 3304, the post without pictures.
    board->tableView()->scrollToRowAtIndexPath(pf::IndexPath(1, 5), pf::TableView::ScrollPosition::Bottom, false);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("feed-forum-board-end"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("云溪县志·街巷卷（全文）"), QStringLiteral("共30张")}));
    auto *textRow = qobject_cast<JurvanFFArticleTableViewCell *>(board->tableView()->cellForRowAtIndexPath(pf::IndexPath(1, 4)));
    ASSERT_TRUE(textRow);
    EXPECT_TRUE(textRow->imageView()->isHidden()) << "a post without pictures has no thumbnail";
}

// Heights from the row classes, the thumbnail and the badge by the post's pictures. A row
// without pictures is its title's lines (one line of the measuring font: the phone's 18 points
// give 55.5) plus the author row, the insets and 4.5; any row with pictures is 90.
TEST_F(JurvanFeedForumViewControllerTest, RowsAreMeasuredByTheirClassesAndShowTheirPictures)
{
    Board *board = show(column(QStringLiteral("116")));
    pf::TableView *table = board->tableView();
    EXPECT_EQ(table->rectForRowAtIndexPath(pf::IndexPath(0, 0)).height(), 35);
    // The title's height depends on the font in use, so it is measured here instead of being
    // written as a number. One character stands for one line, and the result is rounded up to a
    // whole point before the fixed parts are added.
    const qreal oneLine = std::ceil(float(NSStringMySizeWithFont::mySizeWithFont(
        QStringLiteral("测"), pf::Font::system(JurvanFeedForumTableViewCell::kTitleFontSize), QSizeF(300, 1000)).height()));
    struct Case {
        const char *id;
        qreal height;
        bool thumbnail;
        const char *badge;
    };
    // The four posts cover the separate choices: 3304 has neither thumbnail nor badge, 3302 a
    // thumbnail alone, and 3301 and 3309 a thumbnail with the count of their pictures. A thumbnail
    // therefore does not imply a badge.
    const Case cases[] = {
        {"3304", 13 + 20 + oneLine + 4.5, false, nullptr},
        {"3302", 90, true, nullptr},
        {"3301", 90, true, "共3张"},
        {"3309", 90, true, "共9张"},
    };
    for (const Case &c : cases) {
        const pf::IndexPath indexPath = rowOf(board, QString::fromLatin1(c.id));
        EXPECT_EQ(table->rectForRowAtIndexPath(indexPath).height(), c.height) << c.id;
        JurvanFFArticleTableViewCell *cell = shownRow(board, QString::fromLatin1(c.id));
        ASSERT_TRUE(cell) << c.id;
        EXPECT_EQ(!cell->imageView()->isHidden(), c.thumbnail) << c.id;
        EXPECT_EQ(!cell->imagesCountLabel()->isHidden(), c.badge != nullptr) << c.id;
        if (c.badge)
            EXPECT_EQ(cell->imagesCountLabel()->text(), QString::fromUtf8(c.badge)) << c.id;
        // The title starts at 10, or at 70 when the thumbnail takes the space to its left.
        EXPECT_EQ(cell->textLabel()->frame().left(), c.thumbnail ? 70 : 10) << c.id;
        // The author row is tied to the bottom edge: 13 high with 10 below it, so in a 90-point
        // row its top is 90 - 10 - 13 = 67. In a row without pictures it moves with the title's
        // height.
        EXPECT_EQ(cell->articleBriefsView()->frame(), QRectF(10, c.height - 10 - 13, 300, 13)) << c.id;
    }
}

// The author and comment areas report to the row's delegate; a touch elsewhere falls through
// the author row to the row itself.
TEST_F(JurvanFeedForumViewControllerTest, TheAuthorRowHasTwoTapAreasAndPassesOtherTouches)
{
    Board *board = show(column(QStringLiteral("116")));
    JurvanFFArticleTableViewCell *cell = shownRow(board, QStringLiteral("3301"));
    ASSERT_TRUE(cell);
    RowTaps taps;
    cell->setDelegate(&taps);
    JurvanFFTVCArticleBriefsView *briefs = cell->articleBriefsView();
    // The count's width depends on the font, so the expected area is built from the label itself.
    const qreal count = briefs->commentCountLabel()->frame().width();
    EXPECT_EQ(briefs->userAreaRect(), QRectF(0, 0, 17 + briefs->textLabel()->frame().width(), 13));
    // The comment area ends at the right edge of the 300-point row and takes 16 points more than
    // the count. With a count 20 wide it would start at 300 - 20 - 16 = 264 and be 36 wide.
    EXPECT_EQ(briefs->commentAreaRect(), QRectF(300 - count - 16, 0, count + 16, 13));

    // This tap goes through the window, so it also tests that the touch reaches the author row.
    // The next two are handed to the author row directly, one on the icon and one on the count,
    // and both must report the same comment area.
    uitest::Finger(window()).tap(briefs->convertPointTo(briefs->userAreaRect().center(), nullptr));
    briefs->tapAt(briefs->commentIconImageView()->frame().center());
    briefs->tapAt(briefs->commentCountLabel()->frame().center());
    EXPECT_EQ(taps.taps, QStringList({"user", "comment", "comment"}));

    const QPointF time = briefs->detailTextLabel()->frame().center();
    EXPECT_EQ(briefs->hitTest(time), nullptr) << "the time belongs to the row";
    // The point goes from the author row to window coordinates and from there into the cell. Since
    // the author row answers null for it, the search has to end at the cell or its content view,
    // where a touch counts for the row.
    const pf::View *hit = cell->hitTest(cell->convertPointFrom(briefs->convertPointTo(time, nullptr), nullptr));
    EXPECT_TRUE(hit == cell || hit == cell->contentView());
    // The recorder is a local of this test while the cell belongs to the board, so the board is
    // made the delegate again before the recorder goes away.
    cell->setDelegate(board);
}

// The first load has to succeed, because it supplies the records the board falls back on; the
// fault is injected only after it, for the reload.
TEST_F(JurvanFeedForumViewControllerTest, AFailedFirstPageShowsTheToastAndTheColumnsCopy)
{
    Board *board = show(column(QStringLiteral("116")));
    const QStringList shown = ids(board->lists().common());
    server.faults().inject(kItemsPath, sample::Fault::of(sample::Fault::Kind::ServerError));
    board->pullTableViewToRefresh();
    settleAfterFirstPage(board);

    EXPECT_EQ(toastText(), ColumnBoardLoader::LoadFailedText);
    EXPECT_EQ(ids(board->lists().pinned()), QStringList({"3306"}));
    // Only containment is checked: without the headline information 3307 and 3308 are no longer
    // set apart, so the common list may be longer than before.
    for (const QString &id : shown)
        EXPECT_TRUE(ids(board->lists().common()).contains(id)) << id.toStdString();
    // Nine is the one pinned, six common and two headline records of the column.
    EXPECT_EQ(board->lists().original().size(), 9) << "the whole copy; a failed call tells of no headlines";
}

// Choosing a tag must cancel the running request, send one for the tag, and keep the late reply of
// the first out of the lists.
TEST_F(JurvanFeedForumViewControllerTest, ATagChosenWhileTheFirstPageLoadsReplacesItsRequest)
{
    // The half-second delay keeps the first request open long enough for the tag to be chosen. For
    // the same reason show() is told not to wait, since that would let the page arrive.
    server.faults().inject(kItemsPath, sample::Fault::delayed(std::chrono::milliseconds(500)));
    Board *board = show(column(QStringLiteral("116")), false);
    ASSERT_TRUE(waitUntil([&] { return board->loader()->activeOperation() != nullptr; }));
    const auto allContent = board->loader()->activeOperation();
    // The strip's selection is set first, then the board is told through its delegate method, as
    // it would be after a tap on the segment.
    board->segmentedView()->selectItemAtIndexPath(pf::IndexPath(0, 1));
    board->segmentedViewDidSelectItemAtIndexPath(board->segmentedView(), pf::IndexPath(0, 1));

    // Checked right after the choice, without waiting, because the old request must be given up at
    // once and not when the new page arrives.
    EXPECT_TRUE(allContent->isCancelled());
    EXPECT_EQ(board->selectedTagId(), QStringLiteral("71"));
    settleAfterFirstPage(board);
    // The old operation has to finish and the posted tasks have to run before the lists are read.
    // Otherwise a reply that wrongly got through could still arrive after the checks and go
    // unnoticed.
    ASSERT_TRUE(waitUntil([&] { return allContent->isFinished(); }));
    ASSERT_TRUE(waitForPostedTasks());
    EXPECT_EQ(ids(board->lists().common()), QStringList({"3309", "3301", "3305"})) << "tag 71 less its headline";
    EXPECT_TRUE(board->lists().pinned().isEmpty());
    // The cancelled request may still reach the server after the new one: ask for the tag's, not the last.
    QStringList tags;
    for (const auto &request : server.requests().to(kItemsPath))
        tags.append(request.queryValue(QStringLiteral("tagId")));
    // The tag must be asked for exactly once, whatever the order in which the two requests reached
    // the server.
    EXPECT_EQ(tags.count(QStringLiteral("71")), 1) << tags.join(',').toStdString();
}

// Column 118 has more than one page: 20 posts come first and the next page makes 40.
TEST_F(JurvanFeedForumViewControllerTest, TheFooterFollowsTheLastRowAndBringsTheNextPage)
{
    Board *board = show(column(QStringLiteral("118")));
    ASSERT_EQ(board->lists().common().size(), 20);
    EXPECT_FALSE(board->bar()->postButton()) << "the column takes no posts";
    // Taken before the next page is asked for, because it is compared below with the offset sent
    // for that page.
    const QString cursor = board->loader()->next();
    pf::TableView *table = board->tableView();
    // Row 19 is the last of the 20 loaded rows, and the footer is expected on the table once that
    // row has been reached.
    table->scrollToRowAtIndexPath(pf::IndexPath(1, 19), pf::TableView::ScrollPosition::Bottom, false);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    ASSERT_EQ(table->tableFooterView(), board->tableFooterView());

    // Calling the footer's delegate method takes the place of the drag. The board must report
    // loading straight after the call, before a reply can have come, and stop reporting it once
    // the 20 new posts are in the list.
    board->refreshFooterDidTriggerRefresh(board->tableFooterView());
    EXPECT_TRUE(board->refreshFooterDataSourceIsLoading(board->tableFooterView()));
    ASSERT_TRUE(waitUntil([&] { return board->lists().common().size() == 40; }));
    EXPECT_EQ(server.requests().lastTo(kItemsPath)->queryValue(QStringLiteral("offset")), cursor);
    EXPECT_FALSE(board->refreshFooterDataSourceIsLoading(board->tableFooterView()));
}

// An empty page is a successful answer, so it leads to the prompt in the header and not to the
// toast that a failed load shows.
TEST_F(JurvanFeedForumViewControllerTest, AnEmptyTagShowsThePromptUnderTheSearchBar)
{
    Board *board = show(columnWithEmptyTag());
    // Segment 2 is tag 79, counting the whole column as segment 0.
    board->segmentedView()->selectItemAtIndexPath(pf::IndexPath(0, 2));
    board->segmentedViewDidSelectItemAtIndexPath(board->segmentedView(), pf::IndexPath(0, 2));
    settleAfterFirstPage(board);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("feed-forum-empty"));

    EXPECT_TRUE(board->lists().isEmpty());
    EXPECT_FALSE(board->header()->promptLabel()->isHidden());
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("该栏目暂无内容"), QStringLiteral("失物招领")}));
    EXPECT_TRUE(toastText().isEmpty()) << "an empty page is no failure";
    EXPECT_EQ(board->tableViewHeightForHeaderInSection(board->tableView(), 0), 0.01);
}

// The routing gives the plain article page for a post of a column the app does not list: the
// board opens the forum post page instead, and follows its notifications while it is on top.
TEST_F(JurvanFeedForumViewControllerTest, ThePostPageOpenedInPlaceOfAPlainArticlePageEditsTheList)
{
    Board *board = show(column(QStringLiteral("116")));
    const auto record = board->lists().at({ColumnBoardLists::Common, rowOf(board, QStringLiteral("3301")).row()});
    // Confirms the starting point: for this record the routing alone gives the plain page. If it
    // ever gave a post page, the rest would pass without testing the replacement.
    EXPECT_TRUE(ColumnBoardRouting::isPlainArticlePage(JurvanArticleUIViewController::controller(record).get()));
    board->showArticleDetail(record);
    ForumArticleDetailViewController *page = topPostPage(board);
    ASSERT_TRUE(page);
    // The cast above would accept a subclass as well, so the class name is compared to make sure
    // that the page is exactly this class.
    EXPECT_EQ(QLatin1String(page->metaObject()->className()), QLatin1String("ForumArticleDetailViewController"));
    EXPECT_EQ(page->article(), record);

    auto &center = pf::NotificationCenter::defaultCenter();
    // This page holds the very same record but was not opened by the board. Only the sender
    // differs, so a list still at six posts shows that the board looks at who sent the notice.
    ForumArticleDetailViewController other;
    other.setArticle(record);
    center.post(ForumArticleDetailViewController::DidDeleteArticleNotification, QVariant::fromValue<QObject *>(&other));
    EXPECT_EQ(board->lists().common().size(), 6) << "another page's notice is not this list's";

    // The page counts a new comment on the record it shares with the list.
    const qint64 before = record->commentsCount;
    record->commentsCount = before + 1;
    center.post(ForumArticleDetailViewController::DidCommentArticleNotification, QVariant::fromValue<QObject *>(page));
    // The page is popped before the row is read, so the count is checked on the board as the user
    // returns to it.
    board->navigationController()->popViewController(false);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    JurvanFFArticleTableViewCell *cell = shownRow(board, QStringLiteral("3301"));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->articleBriefsView()->commentCountLabel()->text(), QString::number(before + 1));

    // The post is opened again because the earlier page was popped, and the board follows only the
    // page it has on top.
    board->showArticleDetail(record);
    page = topPostPage(board);
    ASSERT_TRUE(page);
    center.post(ForumArticleDetailViewController::DidDeleteArticleNotification, QVariant::fromValue<QObject *>(page));
    // The list and the table must both lose 3301, going from six rows to five; if only one of them
    // changed, the table would ask for rows that do not match the records.
    EXPECT_EQ(ids(board->lists().common()), QStringList({"3309", "3302", "3303", "3304", "3305"}));
    EXPECT_EQ(board->tableView()->numberOfRowsInSection(1), 5);
}

// A post page the routing made (a trade post's, for a column of layout 256) is pushed as it is;
// its trade changes replace the record without a reload.
TEST_F(JurvanFeedForumViewControllerTest, ARoutedPostPageIsPushedAsItIsAndItsTradeChangesReplaceTheRecord)
{
    const auto market = column(QStringLiteral("117"));
    // Listing the column with the app is what lets the routing find it and make the post page
    // itself. It has to be set before the post is opened; without it the routing would give the
    // plain article page, as in the test above.
    JurvanAppStatus::sharedInstance().userColumns = {market};
    Board *board = show(market);
    const auto record = board->lists().common().first();
    board->showArticleDetail(record);
    ForumArticleDetailViewController *page = topPostPage(board);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isTransactionArticle());

    // A copy keeps the article's id but is a different object, so the comparison of pointers at
    // the end can tell a replaced record from an edited one.
    auto changed = std::make_shared<JurvanArticle>(*record);
    changed->title = record->title + QStringLiteral("（已成交）");
    // This notification carries the changed record itself, while those for deleting and commenting
    // carry the page that sent them.
    pf::NotificationCenter::defaultCenter().post(ForumArticleDetailViewController::DidChangeTradeStateNotification,
                                                 QVariant::fromValue<pf::CodingPtr>(changed));
    EXPECT_EQ(board->lists().common().first(), changed);
}

TEST_F(JurvanFeedForumViewControllerTest, AHeadlineOpensTheLoadedPostWithItsItemId)
{
    Board *board = show(column(QStringLiteral("116")));
    // Read as a regular expression, "1330." would match 13307, because the dot stands for any
    // character. Compared as plain text it matches no item, so no page may open.
    board->focusImageViewDidSelectImageWithItemId(board->header()->focusImageView(), QStringLiteral("1330."));
    EXPECT_FALSE(topPostPage(board)) << "item ids are no patterns";
    // Item id 13307 belongs to article 3307, a headline that is in neither the pinned nor the
    // common rows. The board therefore has to look for it among all the records it loaded.
    board->focusImageViewDidSelectImageWithItemId(board->header()->focusImageView(), QStringLiteral("13307"));
    ASSERT_TRUE(topPostPage(board));
    EXPECT_EQ(topPostPage(board)->article()->articleId, QStringLiteral("3307"));
}

// The editor leaves as soon as the post is handed to the upload queue: once the server has it,
// the board asks for its first page again and lists the new post, without a pull.
TEST_F(JurvanFeedForumViewControllerTest, ANewPostIsListedOnceTheServerTakesIt)
{
    JurvanAppStatus::sharedInstance().buildShowLoc = false;
    signIn(QStringLiteral("aming"), QStringLiteral("2001"), 0);
    Board *board = show(column(QStringLiteral("116")));
    board->navigationRightButtonTapped();
    ASSERT_TRUE(uitest::waitForRest(&window())) << "the editor is in place before the user writes";
    auto *editors = qobject_cast<pf::NavigationController *>(board->navigationController()->presentedViewController());
    ASSERT_TRUE(editors);
    auto *editor = qobject_cast<JurvanNoColumnDeliverViewController *>(editors->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->title(), QStringLiteral("创建帖子"));
    editor->titleTextView()->setText(QStringLiteral("桥头新开了一家书店"));
    editor->contentTextView()->setText(QStringLiteral("周末有读书会。"));
    // Counted before the post is sent, so that the reload it causes can be told from the first
    // page's request.
    const int before = requestsTo(kItemsPath);
    editor->navigationRightButtonTapped();
    uitest::settle();
    EXPECT_TRUE(waitUntil([board] { return !board->navigationController()->presentedViewController(); }))
        << "the editor left";

    // Both conditions are needed: the loader is also idle before the reload begins, and the
    // request count already rises while the reply is on its way. Together they mean that a new
    // page was asked for and the loader is done with it.
    ASSERT_TRUE(waitUntil([&] { return requestsTo(kItemsPath) > before && !board->loader()->isRefreshing(); }));
    ASSERT_FALSE(board->lists().common().isEmpty());
    EXPECT_EQ(board->lists().common().first()->title, QStringLiteral("桥头新开了一家书店"));
    // The post must have been sent to the column whose board opened the editor.
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/clip/post"))->param(QStringLiteral("target")),
              QStringLiteral("116"));
    // The draft manager is shared by the whole process, so it is reset to keep this post from
    // reaching later tests.
    NewDraftPostManager::manager().reset();
}

TEST_F(JurvanFeedForumViewControllerTest, LeavingCancelsTheRunningRequest)
{
    ScopedScreenRegistrations registrations;
    // A plain screen lies under the board so that there is something to go back to; show() would
    // have made the board itself the root.
    auto *root = new pf::ViewController;
    auto *stack = new JurvanNavigationController(root);
    showRoot(stack);
    // The delay keeps the first request running until the user leaves.
    server.faults().inject(kItemsPath, sample::Fault::delayed(std::chrono::milliseconds(400)));
    auto *board = new Board;
    board->setClip(column(QStringLiteral("116")));
    // Leaving may destroy the board. The guarded pointer turns null in that case, and the last
    // check is made only if the board still exists.
    QPointer<Board> alive(board);
    stack->pushViewController(board, false);
    ASSERT_TRUE(waitUntil([&] { return board->loader()->activeOperation() != nullptr; }));
    const auto running = board->loader()->activeOperation();
    board->navigationLeftButtonTapped();

    EXPECT_TRUE(running->isCancelled());
    EXPECT_TRUE(waitUntil([&] { return stack->topViewController() == root; }));
    // Waiting for the operation to end and for the posted tasks gives a reply that was not stopped
    // the time to reach the board, which is what the last check would catch.
    ASSERT_TRUE(waitUntil([&] { return running->isFinished(); }));
    ASSERT_TRUE(waitForPostedTasks());
    if (alive)
        EXPECT_TRUE(alive->lists().original().isEmpty()) << "the cancelled page is never heard";
}

// A board can get its column in two ways: handed over when it is made by name, or set later as the
// column of a tab.
TEST_F(JurvanFeedForumViewControllerTest, TheBoardIsMadeByNameForItsColumnOrItsTab)
{
    const auto neighbours = column(QStringLiteral("116"));
    auto made = ScreenByName::makeWithRecord(QStringLiteral("JurvanFeedForumViewController"),
                                             ScreenRequest::Initializer::WithClip, neighbours);
    auto *board = qobject_cast<Board *>(made.get());
    ASSERT_TRUE(board);
    // The column and the title are in place before the board has been shown.
    EXPECT_EQ(board->clip(), neighbours);
    EXPECT_EQ(board->title(), QStringLiteral("邻里圈"));

    auto plain = ScreenByName::make(QStringLiteral("JurvanFeedForumViewController"));
    auto *tab = qobject_cast<Board *>(plain.get());
    ASSERT_TRUE(tab);
    // The tab's column must be what clip() returns, since the board loads its posts from there.
    tab->setTabClip(neighbours);
    tab->setShowAsTabbedView(true);
    EXPECT_EQ(tab->clip(), neighbours);
    // The navigation controller takes the board over here. The pointer kept in tab stays usable,
    // because release() gives up ownership without destroying the object.
    showRoot(new JurvanNavigationController(plain.release()));
    settleAfterFirstPage(tab);
    EXPECT_EQ(tab->lists().pinned().size(), 1);
    EXPECT_EQ(tab->title(), QStringLiteral("邻里圈"));
    EXPECT_FALSE(tab->bar()->navigationBar()->leftButton()) << "a tab has nothing to go back to";
}

} // namespace
