/*
 * Drives the list-mode feed controller through the calls the feed screen makes on it, then checks
 * its rows, header, footer, prompt and device copy. The fixture shows one controller whose
 * delegate records what is asked of it, and tests hand that controller reply maps built by page()
 * or failure(). Headlines and paging cursors do not travel in those replies: they sit in the
 * shared JurvanAppStatus, so a test sets them before the call that should see them. Table reloads
 * wait for the next turn of the event loop, which is why settle() often stands between a reply and
 * the checks. The last test replaces the direct calls with a real feed screen and the local
 * server.
 */
#include "ViewControllers/Feed/FeedTestSupport.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanHeadline.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Feed/FeedDeviceCopy.h"
#include "ViewControllers/Feed/FeedListViewDelegate.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/JVNavigationBarViewController.h"
#include "ViewControllers/Feed/ListMode/FeedsListTableViewController.h"
#include "ViewControllers/Feed/ListMode/ImageFeedListCell.h"
#include "ViewControllers/Feed/ListMode/JurvanFLMIArticleTableViewCell.h"
#include "ViewControllers/Feed/ListMode/JurvanFLSIArticleTableViewCell.h"
#include "ViewControllers/Feed/ListMode/JurvanFLTextArticleTableViewCell.h"
#include "ViewControllers/Shared/FeedCommon/FeedReply.h"

#include <QJsonArray>

namespace {

using namespace feedtest;
using ArticleList = FeedsViewControllerDelegate::ArticleList;

// The id goes into both "id" and "itemId", so article 3 can be looked up later as itemId "3" by
// headlines, taps and stored copies. Without pictures or a showType it takes the text cell in
// layout 2.
std::shared_ptr<JurvanArticle> textArticle(int id)
{
    return JurvanArticle::fromDictionary(
        QJsonObject{{"id", id}, {"itemId", id}, {"title", QStringLiteral("便民通知%1：本周六社区义诊").arg(id)}});
}

// As the feed calls read an article: its list fields and its details.
std::shared_ptr<JurvanArticle> withDetails(const QJsonObject &dictionary)
{
    auto article = JurvanArticle::fromDictionary(dictionary);
    article->loadDetailInfoWithDictionary(dictionary);
    return article;
}

// Ids run on from firstId, so a second page can follow the first without duplicates:
// textArticles(20, 21) gives 21 to 40.
ArticleList textArticles(int count, int firstId = 1)
{
    ArticleList list;
    for (int i = 0; i < count; ++i)
        list.append(textArticle(firstId + i));
    return list;
}

// What the feed screen shows its content controller.
class FeedsListScreen : public FeedListViewDelegate
{
public:
    // Source of both clip() and clipId(). When reset, clipId() answers a null string, the state in
    // which the end-of-feed test expects isNoMore() to be false.
    std::shared_ptr<JurvanClip> clipValue;
    // Handed out as tagNext(). Empty means no tag cursor, so the column's own cursor decides the
    // end.
    QString tagCursor;
    int sourceTypeValue = FeedsViewController::ColumnFeed;
    // Counts the calls to willLoadMore(). A test answers such a request itself by calling
    // feedsViewControllerDidGetMore(), since this delegate loads nothing.
    int loadMore = 0;
    int refresh = 0;
    // Keeps the tapped articles in order, so a test can tell one selection from two as well as
    // check which article came.
    ArticleList selected;

    void didSelectArticle(const std::shared_ptr<JurvanArticle> &article) override { selected.append(article); }
    void willRefreshData() override { ++refresh; }
    void willLoadMore() override { ++loadMore; }
    QString clipId() const override { return clipValue ? clipValue->clipId : QString(); }
    pf::View *parentControllerView() override { return nullptr; }
    void viewControllerWillBeginEdit(pf::ViewController *) override {}
    void viewControllerWillCancelSearch(pf::ViewController *) override {}
    std::shared_ptr<JurvanClip> clip() const override { return clipValue; }
    int sourceType() const override { return sourceTypeValue; }
    QString tagNext() const override { return tagCursor; }
};

// Owns the recording delegate and shows the controller under test as the window's root. Clip 102
// is the column that cursor entries in the tests below refer to by its id.
class FeedsListTableViewControllerTest : public FeedScreenTest
{
protected:
    // Layout and delegate are set before the controller is shown, so whatever it does on appearing
    // already sees them. It ends up with its refresh header in the loading state, which the pull
    // test takes as its starting point.
    FeedsListTableViewControllerTest()
    {
        screen.clipValue = JurvanClip::fromDictionary(QJsonObject{{"clipId", 102}, {"name", QStringLiteral("便民服务")}});
        list = new FeedsListTableViewController;
        list->setLayout(FeedsViewController::ListLayout);
        list->setDelegate(&screen);
        showRoot(list);
        uitest::settle();
    }
    // A successful reply. page({}) still carries the data key with an empty list, which is a
    // different case from failure(), where just the error key is present.
    static QVariantMap page(const ArticleList &articles) { return {{FeedReply::DataKey, FeedReply::dataValue(articles)}}; }
    static QVariantMap failure()
    {
        return {{FeedReply::ErrorKey, QVariant::fromValue(pf::Error(QStringLiteral("WelmURLErrorDomain"), -1004))}};
    }
    // Replaces the whole shared headline list, so an empty argument clears it. The controller
    // matches headlines to articles by itemId, and the change shows up with the next reply it is
    // given.
    static void setHeadlines(const QStringList &itemIds)
    {
        JurvanAppStatus::HeadlineList headlines;
        for (const QString &itemId : itemIds)
            headlines.append(JurvanHeadline::fromDictionary(
                QJsonObject{{"itemId", itemId.toInt()}, {"title", QStringLiteral("头条") + itemId}, {"imageId", "portal.640.480.0.13"}}));
        JurvanAppStatus::sharedInstance().headlines = headlines;
    }
    // Shows the rows (reloads wait for the next turn) and the last one, which brings the footer.
    void showRows()
    {
        // The pending reload has to run first, or the scroll below would aim at a row the table
        // does not have yet.
        uitest::settle();
        // Counts the articles that have rows; headline articles would make the index too large.
        // With no rows the scroll is skipped, as the index would be -1.
        const int rows = int(list->nonheadlineArticles().size());
        if (rows > 0)
            list->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, rows - 1), pf::TableView::ScrollPosition::Bottom, false);
        uitest::settle();
    }
    // The second operand matters: with no footer at all both pointers are null and the comparison
    // alone would be true.
    bool hasFooter() const { return list->tableView()->tableFooterView() == list->tableRefreshFooterView() && list->tableRefreshFooterView(); }

    FeedsListScreen screen;
    FeedsListTableViewController *list = nullptr;
};

// Each row kind takes its own cell and the height its class answers.
TEST_F(FeedsListTableViewControllerTest, RowsTakeTheirCellAndItsHeight)
{
    // Three pictures with showType 1 are expected to give the multi-picture cell. The article
    // below has the same showType but two pictures, and is expected to fall back to the
    // single-picture cell.
    const auto multi = withDetails(QJsonObject{
        {"id", 1}, {"title", QStringLiteral("三图")}, {"showType", 1}, {"imageId", "portal.640.480.0.1"},
        {"imageIds", QJsonArray{"portal.640.480.0.1", "portal.640.480.0.2", "portal.640.480.0.3"}}});
    const auto twoPictures = withDetails(QJsonObject{
        {"id", 2}, {"title", QStringLiteral("两图单行")}, {"showType", 1}, {"imageId", "portal.640.480.0.1"},
        {"imageIds", QJsonArray{"portal.640.480.0.1", "portal.640.480.0.2"}}});
    const auto text = textArticle(3);
    // The same inset goes into the expected heights, because the cell classes compute a height
    // from the article and the inset.
    const QMarginsF inset = JurvanFeedsListTableViewCell::defaultContentInset();
    struct Case {
        int layout;
        std::shared_ptr<JurvanArticle> article;
        const char *cellClass;
        qreal height;
    };
    // Expected heights come from the cell classes themselves, so the test checks that the
    // controller asks the right class with the right arguments, not a fixed number of points. The
    // two-picture article appears twice: layout 2 must pass direction 0 and layout 18 direction 1.
    // The text article appears twice as well, and under layout 0x22 it takes the image cell
    // although it has no picture, so there the layout decides and not the article.
    const Case cases[] = {
        {2, multi, "JurvanFLMIArticleTableViewCell", JurvanFLMIArticleTableViewCell::heightForArticle(*multi, inset)},
        {2, twoPictures, "JurvanFLSIArticleTableViewCell",
         JurvanFLSIArticleTableViewCell::heightForArticle(*twoPictures, 0, inset)},
        {18, twoPictures, "JurvanFLSIArticleTableViewCell",
         JurvanFLSIArticleTableViewCell::heightForArticle(*twoPictures, 1, inset)},
        {2, text, "JurvanFLTextArticleTableViewCell", JurvanFLTextArticleTableViewCell::heightForArticle(*text, inset)},
        {0x22, text, "ImageFeedListCell", qreal(ImageFeedListCell::getCellHeight(*text))},
    };
    for (const Case &c : cases) {
        list->setLayout(c.layout);
        // Loading a one-article list replaces the row of the previous case, so row 0 is the case's
        // article.
        list->feedsViewControllerLoadLocalData(nullptr, ArticleList{c.article});
        uitest::settle();
        const pf::IndexPath first(0, 0);
        EXPECT_EQ(list->tableViewHeightForRowAtIndexPath(list->tableView(), first), c.height) << c.cellClass;
        pf::TableViewCell *cell = list->tableView()->cellForRowAtIndexPath(first);
        ASSERT_TRUE(cell) << c.cellClass;
        // Reads the class name of the actual object, so a subclass or a wrongly reused cell of
        // another kind would fail here.
        EXPECT_STREQ(cell->metaObject()->className(), c.cellClass);
        if (auto *single = qobject_cast<JurvanFLSIArticleTableViewCell *>(cell)) {
            EXPECT_EQ(single->direction(), c.layout == 18 ? 1u : 0u);
        }
    }
    // One article is loaded, so row 5 is out of range; the height call must answer 0 instead of
    // reading past the list.
    EXPECT_EQ(list->tableViewHeightForRowAtIndexPath(list->tableView(), pf::IndexPath(0, 5)), 0);
}

// Headline articles stay among the articles (a carousel tap finds them) but get no row; the
// carousel sits under the search bar.
TEST_F(FeedsListTableViewControllerTest, HeadlinesLeaveTheRowsForTheCarousel)
{
    // Set before the reply, which is when articles are split from headlines. Of articles 1 to 4,
    // numbers 2 and 3 are headlines, so rows remain for 1 and 4, and index 1 of the rows is
    // article 4.
    setHeadlines({QStringLiteral("2"), QStringLiteral("3")});
    list->feedsViewControllerDidRefreshData(nullptr, page(textArticles(4)));
    uitest::settle();
    EXPECT_EQ(list->articles().size(), 4);
    ASSERT_EQ(list->nonheadlineArticles().size(), 2);
    EXPECT_EQ(list->nonheadlineArticles().at(1)->itemId, QStringLiteral("4"));
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
    // The expected geometry is built on the height the search bar asks for: the carousel starts at
    // that height, and the header is that height plus kCarouselHeight.
    const qreal bar = list->searchBar()->sizeThatFits(QSizeF()).height();
    EXPECT_EQ(list->focusImageView()->superview(), list->tableView()->tableHeaderView());
    EXPECT_EQ(list->focusImageView()->frame(), QRectF(0, bar, 320, FeedsListTableViewController::kCarouselHeight));
    EXPECT_EQ(list->tableView()->tableHeaderView()->frame().height(), bar + FeedsListTableViewController::kCarouselHeight);
    EXPECT_TRUE(list->focusImageView()->isAdvanceTimerRunning());

    // Item 3 has no row, so finding it shows that the lookup goes through articles() and not the
    // row list. Item 99 matches nothing and must select nothing.
    list->focusImageViewDidSelectImageWithItemId(list->focusImageView(), QStringLiteral("3"));
    list->focusImageViewDidSelectImageWithItemId(list->focusImageView(), QStringLiteral("99"));
    waitUntil([this] { return !screen.selected.isEmpty(); });
    uitest::settle(); // whatever the unknown item would have asked for has run too
    ASSERT_EQ(screen.selected.size(), 1);
    EXPECT_EQ(screen.selected.first()->itemId, QStringLiteral("3"));

    setHeadlines({});
    list->feedsViewControllerDidRefreshData(nullptr, page(textArticles(4)));
    // Checked without settle(): the header must lose the carousel within the refresh call itself
    // and shrink to the search bar's height.
    EXPECT_FALSE(list->focusImageView()->superview());
    EXPECT_EQ(list->tableView()->tableHeaderView()->frame().height(), bar);
}

// An empty or failed first page shows the prompt under the search bar; rows hide it again.
TEST_F(FeedsListTableViewControllerTest, AnEmptyColumnShowsThePrompt)
{
    // The prompt must appear for a successful but empty reply and for an error alike. Both replies
    // go to the same controller, so the second one also checks that a prompt already in place
    // stays.
    for (const QVariantMap &reply : {page({}), failure()}) {
        list->feedsViewControllerDidRefreshData(nullptr, reply);
        uitest::settle();
        EXPECT_FALSE(list->promptLabel()->isHidden());
        EXPECT_EQ(list->promptLabel()->superview(), list->tableView()->tableHeaderView());
        EXPECT_EQ(list->promptLabel()->text(), QStringLiteral("该栏目暂无内容"));
        EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 0);
    }
    list->feedsViewControllerDidRefreshData(nullptr, page(textArticles(3)));
    uitest::settle();
    EXPECT_TRUE(list->promptLabel()->isHidden());
    // Hiding is not enough: the label must also leave the header, where it was placed for the
    // empty feed.
    EXPECT_FALSE(list->promptLabel()->superview());
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 3);
}

// The home feed, a column and a tag feed each end by their own cursor.
TEST_F(FeedsListTableViewControllerTest, TheEndFollowsTheFeedsOwnCursor)
{
    JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    struct Case {
        QString clipId;
        QString feedsNext;
        QString columnNext;
        QString tagNext;
        bool noMore;
    };
    // A cursor of "-1" marks the end, and each case shows which cursor counts. Clip 1001 follows
    // feedsNext, so its column cursor of "-1" in the second case is ignored; clip 102 ignores
    // feedsNext in turn. A tag cursor outranks the column's: tag "10" with column "-1" goes on,
    // tag "-1" with column "20" has ended. With no cursor at all the feed is not at its end.
    const Case cases[] = {
        {QStringLiteral("1001"), QStringLiteral("-1"), QString(), QString(), true},
        {QStringLiteral("1001"), QStringLiteral("40"), QStringLiteral("-1"), QString(), false},
        {QStringLiteral("102"), QStringLiteral("-1"), QStringLiteral("20"), QString(), false},
        {QStringLiteral("102"), QString(), QStringLiteral("-1"), QString(), true},
        {QStringLiteral("102"), QString(), QStringLiteral("-1"), QStringLiteral("10"), false},
        {QStringLiteral("102"), QString(), QStringLiteral("20"), QStringLiteral("-1"), true},
        {QStringLiteral("102"), QString(), QString(), QString(), false},
    };
    for (const Case &c : cases) {
        screen.clipValue = JurvanClip::fromDictionary(QJsonObject{{"clipId", c.clipId.toInt()}});
        status.feedsNext = c.feedsNext;
        status.clipItemsNext = {{c.clipId, c.columnNext}};
        screen.tagCursor = c.tagNext;
        EXPECT_EQ(list->isNoMore(), c.noMore) << c.clipId.toStdString() << c.columnNext.toStdString() << c.tagNext.toStdString();
    }
    // Without a clip there is no cursor to choose, and that must not read as the end.
    screen.clipValue.reset();
    EXPECT_FALSE(list->isNoMore());
    // The status object is shared by the whole process, so the cursors are cleared to keep them
    // from deciding the paging of a later test.
    status.clipItemsNext.clear();
    status.feedsNext.clear();
}

// Follows one column through its pages: 20 rows, a failed request that changes nothing, articles
// 21 to 40, then 41 to 43 with the cursor at its end. The footer must survive the first three
// steps and go with the last.
TEST_F(FeedsListTableViewControllerTest, FurtherPagesAppendUntilTheEnd)
{
    JurvanAppStatus::sharedInstance().clipItemsNext = {{QStringLiteral("102"), QStringLiteral("20")}};
    list->feedsViewControllerDidRefreshData(nullptr, page(textArticles(20)));
    showRows();
    ASSERT_TRUE(hasFooter());

    // Calls what the footer calls when it is pulled. The controller passes the request on once and
    // counts as fetching until feedsViewControllerDidGetMore() arrives, with data or with an
    // error.
    list->refreshFooterDidTriggerRefresh(list->tableRefreshFooterView());
    EXPECT_EQ(screen.loadMore, 1);
    EXPECT_TRUE(list->isFetchingMore());
    list->feedsViewControllerDidGetMore(nullptr, failure());
    EXPECT_FALSE(list->isFetchingMore());
    EXPECT_TRUE(hasFooter());
    EXPECT_EQ(list->nonheadlineArticles().size(), 20);
    EXPECT_EQ(toastText(), QStringLiteral("获取数据失败"));

    // Clears the failure message first; otherwise the check for an empty toast after the good page
    // would read the old one.
    JVSDUtilitiesToast::removeToastFromParentView();
    list->feedsViewControllerDidGetMore(nullptr, page(textArticles(20, 21)));
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 40);
    EXPECT_TRUE(hasFooter());
    EXPECT_EQ(toastText(), QString());

    // The cursor has to change before the last page is handed in, because the controller judges
    // the end from the shared status while taking the reply.
    JurvanAppStatus::sharedInstance().clipItemsNext = {{QStringLiteral("102"), QStringLiteral("-1")}};
    list->feedsViewControllerDidGetMore(nullptr, page(textArticles(3, 41)));
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 43);
    EXPECT_FALSE(list->tableView()->tableFooterView());
    EXPECT_EQ(toastText(), QStringLiteral("无更多数据"));
    // After the end a footer trigger must not reach the screen, so the count stays at the 1 from
    // the first request.
    list->refreshFooterDidTriggerRefresh(list->tableRefreshFooterView());
    EXPECT_EQ(screen.loadMore, 1);
    showRows();
    EXPECT_FALSE(list->tableView()->tableFooterView());
    JurvanAppStatus::sharedInstance().clipItemsNext.clear();
}

// Here no cursor says the feed has ended; the empty page alone must stop the paging. That state
// has to outlast scrolling to the last row and a further footer trigger, until a refresh resets
// it.
TEST_F(FeedsListTableViewControllerTest, AnEmptyFurtherPageTakesTheFooterAway)
{
    list->feedsViewControllerDidRefreshData(nullptr, page(textArticles(20)));
    showRows();
    ASSERT_TRUE(hasFooter());
    list->feedsViewControllerDidGetMore(nullptr, page({}));
    EXPECT_FALSE(list->tableView()->tableFooterView());
    EXPECT_EQ(list->nonheadlineArticles().size(), 20);
    showRows();
    EXPECT_FALSE(list->tableView()->tableFooterView()) << "the last row does not bring it back";
    list->refreshFooterDidTriggerRefresh(list->tableRefreshFooterView());
    EXPECT_EQ(screen.loadMore, 0);
    // A refresh opens the feed again; the footer comes back with the last row.
    list->feedsViewControllerDidRefreshData(nullptr, page(textArticles(20)));
    // The refresh alone does not restore the footer; it is put back when the last row is shown.
    EXPECT_FALSE(list->tableView()->tableFooterView());
    showRows();
    EXPECT_TRUE(hasFooter());
}

// Only the user's own pull asks the screen; the screen's refresh shows the header loading.
TEST_F(FeedsListTableViewControllerTest, OnlyTheUsersPullAsksForAFirstPage)
{
    // Right after being shown the header is already loading, yet the screen has not been asked:
    // the first load is the screen's own business.
    EXPECT_EQ(list->tableRefreshHeaderView()->state(), JVDragRefreshTableHeaderView::Loading);
    EXPECT_EQ(screen.refresh, 0);
    list->feedsViewControllerLoadLocalData(nullptr, textArticles(3));
    EXPECT_EQ(list->tableRefreshHeaderView()->state(), JVDragRefreshTableHeaderView::Normal);

    list->feedsViewControllerWillRefresh(nullptr);
    EXPECT_EQ(list->tableRefreshHeaderView()->state(), JVDragRefreshTableHeaderView::Loading);
    EXPECT_EQ(screen.refresh, 0);
    // Ends the screen's refresh, so the pull below starts from a header at rest.
    list->feedsViewControllerDidRefreshData(nullptr, page(textArticles(3)));

    uitest::Finger finger(window());
    finger.down(QPointF(160, 200));
    // The pull runs 200 points down from the middle of the list, enough to trigger the header once
    // the finger lifts.
    finger.dragBy(QPointF(0, 200), 10);
    finger.up();
    EXPECT_EQ(screen.refresh, 1);
    EXPECT_TRUE(list->isRefreshing());
    list->feedsViewControllerDidRefreshData(nullptr, page(textArticles(3)));
    EXPECT_FALSE(list->isRefreshing());
}

// A removal drops the row and rewrites the device copy of the screen's source, headlines kept.
TEST_F(FeedsListTableViewControllerTest, ARemovalRewritesTheDeviceCopy)
{
    // Article 1 becomes a headline, so the rows are 2 and 3. Removing article 3 leaves one row,
    // while the device copy must hold two articles, 1 and 2.
    setHeadlines({QStringLiteral("1")});
    const ArticleList articles = textArticles(3);
    list->feedsViewControllerDidRefreshData(nullptr, page(articles));
    list->feedsViewControllerDidRemoveArticle(nullptr, articles.at(2));
    uitest::settle();
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 1);
    // The archive is written through a queue, so reading before it is drained could find the
    // earlier content or nothing.
    pf::ArchiveWriteQueue::waitForDone();
    // The path is built from the same source type and clip that the delegate reports, which is how
    // the controller must have chosen its file.
    const QString path = FeedDeviceCopy::pathFor(FeedsViewController::ColumnFeed, screen.clipValue);
    const auto stored = CodingList::fromVariant<JurvanArticle>(FeedArchive::read(path));
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 2);
    EXPECT_EQ(stored->at(0)->itemId, QStringLiteral("1"));
    EXPECT_EQ(stored->at(1)->itemId, QStringLiteral("2"));
}

// A list column on the feed screen gets this controller, filled from the local server.
TEST_F(FeedsListTableViewControllerTest, AListColumnFillsFromTheServer)
{
    auto *feeds = new FeedsViewController;
    feeds->setClip(column(QStringLiteral("111")));
    feeds->setClipHasNewData(true);
    auto *container = new JVNavigationBarViewController(feeds);
    // The bar belongs to the container, so the container has to exist before the feed screen can
    // be given its bar, and both come before showing.
    feeds->setNavigationBar(container->navigationBar());
    showRoot(new JurvanNavigationController(container));
    auto *content = qobject_cast<FeedsListTableViewController *>(feeds->contentController()->contentViewController());
    ASSERT_TRUE(content);
    waitUntil([content] { return content->nonheadlineArticles().size() == 20; });
    uitest::settle();
    // Row 19 is the last of the first page of 20; bringing it into view is what creates the footer
    // used below.
    content->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, 19), pf::TableView::ScrollPosition::Bottom, false);
    uitest::settle();
    // On failure the message prints the values that decide the footer: the end flag, the table
    // height and the column's cursor.
    ASSERT_TRUE(content->tableRefreshFooterView()) << content->isNoMore() << " "
        << content->tableView()->frame().height() << " " << JurvanAppStatus::sharedInstance().clipItemsNext.value("111").toStdString();
    content->refreshFooterDidTriggerRefresh(content->tableRefreshFooterView());
    waitUntil([content] { return content->nonheadlineArticles().size() == 40; });
    EXPECT_FALSE(content->isFetchingMore());
}

} // namespace
