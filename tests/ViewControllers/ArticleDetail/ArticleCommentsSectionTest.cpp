/*
 * Exercises the two lower parts of an article's table, related items and comments, at three
 * levels. The row arithmetic is checked on its own first. Then a section object is driven by hand
 * against a small host that counts what it is told. Last, whole article pages are opened in a
 * navigation controller, with replies from a test server. An article goes in through setArticle,
 * maybeGetArticleComments fills the list from its hot comments or from the server, and posted
 * notifications then change both the list and the article's stored count.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleCommentsSection.h"

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanRelatedItem.h"
#include "Core/Model/JurvanRelatedItemsGroup.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "UICommon/Comments/JVSDCommentListCell.h"
#include "UICommon/Headers/JVSDSectionHeaderView.h"
#include "Vendors/AdNetwork/AdNetwork.h"
#include "Vendors/AdNetwork/AdNetworkStandIn.h"
#include "ViewControllers/Article/Albums/ArticleAlbumViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleAdBanner.h"
#include "ViewControllers/Article/ArticleDetail/ArticleCommentRows.h"
#include "ViewControllers/Article/ArticleDetail/ArticleCommentsSectionHost.h"
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleHeaderView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleNativeBody.h"
#include "ViewControllers/Article/ArticleDetail/ArticleToolbarView.h"
#include "ViewControllers/Article/ArticleDetail/RelatedItemsListCell.h"
#include "ViewControllers/Article/CommentList/CommentListViewController.h"
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"
#include "ViewControllers/Article/ImageArticle/ImageArticleDetailViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

#include <QCoreApplication>
#include <QImage>

namespace {

using RowKind = ArticleCommentRows::Kind;

// Two calls with the same id give separate objects with equal fields. The removal test depends on
// that: it posts a fresh comment "3" and expects the listed one with that id to go.
std::shared_ptr<JurvanAudioComment> comment(const QString &id)
{
    auto made = std::make_shared<JurvanAudioComment>();
    made->commentId = id;
    made->commentUserName = QStringLiteral("溪畔阿明");
    made->commentText = QStringLiteral("评论 ") + id;
    return made;
}

// Ids run upwards from 7000, so comments(2) holds 7000 and 7001. They stay clear of the ids that
// the notification tests post, such as 3 or 9001.
QList<std::shared_ptr<JurvanAudioComment>> comments(int count)
{
    QList<std::shared_ptr<JurvanAudioComment>> made;
    for (int i = 0; i < count; ++i)
        made.append(comment(QString::number(7000 + i)));
    return made;
}

// Titles count from 1 and ids from 3001, so the item at index 4 is titled with a 5 and has id
// 3005.
std::shared_ptr<JurvanRelatedItemsGroup> group(const QString &title, int items)
{
    auto made = std::make_shared<JurvanRelatedItemsGroup>();
    made->title = title;
    // The list has to be created before anything can be appended through it. It also means that a
    // group of zero items carries an empty list rather than no list.
    made->items.emplace();
    for (int i = 0; i < items; ++i) {
        auto item = std::make_shared<JurvanRelatedItem>();
        item->title = QStringLiteral("相关文章 %1").arg(i + 1);
        item->articleId = QString::number(3001 + i);
        made->items->append(item);
    }
    return made;
}

// The total and the hot comments are set independently, so an article can claim 60 comments while
// it carries 8, or none. The difference decides whether a request is made and whether the
// more-comments row appears.
std::shared_ptr<JurvanArticle> article(const QString &id, qint64 commentsCount, int hotComments = 0)
{
    auto made = std::make_shared<JurvanArticle>();
    made->articleId = id;
    made->cmtAble = true;
    made->commentsCount = commentsCount;
    made->hotComments = comments(hotComments);
    return made;
}

// The page's side without a page: a table and what the section told it.
class TableHost : public ArticleCommentsSectionHost
{
public:
    // There is no page to push screens from, so the tests with this host select just header and
    // comment-section rows. Opening a related item is tested on a real page further down.
    pf::ViewController *commentsSectionPage() override { return nullptr; }
    pf::TableView *commentsSectionTableView() override { return &table; }
    void commentsSectionDidChangeComments() override { ++changes; }
    void commentsSectionDidSelectComments() override { ++selections; }

    // The tests pass this table to the section's methods themselves, so the numbers they compare
    // come straight from the section and not from anything the table keeps.
    pf::TableView table{QRectF(0, 0, 320, 568)};
    // Counts notifications rather than remembering that one came, so a change reported twice fails
    // a test as surely as one not reported.
    int changes = 0;
    int selections = 0;
};

// Sends a comment the way the posting and removing code is expected to: the comment as the object,
// the article's id in userInfo. The object is wrapped as the base pointer type, because a QVariant
// is read back by the exact type stored in it. The event pass lets queued work finish before the
// caller checks results.
void post(const QString &name, const std::shared_ptr<JurvanAudioComment> &posted, const QVariantMap &userInfo)
{
    pf::NotificationCenter::defaultCenter().post(name, QVariant::fromValue<pf::CodingPtr>(posted), userInfo);
    QCoreApplication::processEvents();
}

} // namespace

// The comments section comes after the related groups, so its index equals the number of groups: 3
// groups take sections 0 to 2, the comments take 3, and the count is 4. With no groups one related
// section still remains, which is why 0 and 1 both give 2.
TEST(ArticleCommentRows, SectionsAndRowsOfRelatedItemsAndComments)
{
    EXPECT_EQ(ArticleCommentRows::sectionCount(0), 2);
    EXPECT_EQ(ArticleCommentRows::sectionCount(1), 2);
    EXPECT_EQ(ArticleCommentRows::sectionCount(3), 4);
    EXPECT_EQ(ArticleCommentRows::commentsSection(3), 3);
    // Pairs of items and expected rows: one header plus at most five items. Seven items give 1 + 5
    // = 6 rows, and no items give 0, without a lone header.
    const std::pair<int, int> related[] = {{0, 0}, {1, 2}, {5, 6}, {7, 6}};
    for (const auto &[items, rows] : related)
        EXPECT_EQ(ArticleCommentRows::relatedRowCount(items), rows) << items;

    // At most three comments are listed, and a last row leads to the rest when there are more than
    // those listed. With 2 loaded of 10 the total says so, and with 8 of 8 the loaded list itself
    // is longer than three. With 3 of 3 nothing is left over. In the last case the stored total
    // lags behind at 0, yet the loaded comment still gets its header and row.
    const struct {
        int comments;
        qint64 count;
        QList<RowKind> rows;
    } cases[] = {
        {2, 2, {RowKind::Header, RowKind::Comment, RowKind::Comment}},
        {2, 10, {RowKind::Header, RowKind::Comment, RowKind::Comment, RowKind::MoreComments}},
        {8, 8, {RowKind::Header, RowKind::Comment, RowKind::Comment, RowKind::Comment, RowKind::MoreComments}},
        {3, 3, {RowKind::Header, RowKind::Comment, RowKind::Comment, RowKind::Comment}},
        {0, 5, {RowKind::Header, RowKind::MoreComments}},
        {0, 0, {}},
        {1, 0, {RowKind::Header, RowKind::Comment}},
    };
    for (const auto &c : cases) {
        QList<RowKind> rows;
        // The kind of a row is worked out without the total, which enters through the row count
        // alone. For 2 of 10 there are four rows, and row 3, past both comments, becomes the
        // more-comments row.
        for (int row = 0; row < ArticleCommentRows::commentRowCount(c.comments, c.count); ++row)
            rows.append(ArticleCommentRows::commentRowKind(row, c.comments));
        EXPECT_EQ(rows, c.rows) << c.comments << " comments of " << c.count;
    }
}

// Three group entries are given, of 7 items, 2 items and null, to show that positions in the array
// and rows on screen are counted separately.
TEST(ArticleCommentsSection, ListsTheFirstRelatedGroupWithAtMostFiveItems)
{
    TableHost host;
    ArticleCommentsSection section(host);
    auto shown = article(QStringLiteral("3101"), 0);
    shown->relatedItemsArray = QList<std::shared_ptr<JurvanRelatedItemsGroup>>{
        group(QStringLiteral("相关阅读"), 7), group(QStringLiteral("更多"), 2), nullptr};
    section.setArticle(shown);

    // The null entry keeps its place: three entries plus the comments make 4 sections, with the
    // comments at index 3. Leaving empty entries out would shift the sections behind them.
    EXPECT_EQ(section.numberOfSectionsInTableView(&host.table), 4);
    EXPECT_EQ(section.tableViewNumberOfRowsInSection(&host.table, 0), 6);
    EXPECT_EQ(section.tableViewNumberOfRowsInSection(&host.table, 1), 0) << "only the first group is listed";
    EXPECT_EQ(section.tableViewNumberOfRowsInSection(&host.table, 3), 0) << "no comments yet";

    auto *header = section.tableViewCellForRowAtIndexPath(&host.table, pf::IndexPath(0, 0));
    ASSERT_TRUE(header->contentView()->findChild<JVSDSectionHeaderView *>());
    EXPECT_EQ(header->reuseIdentifier(), QStringLiteral("relatedListHeader"));
    EXPECT_EQ(section.tableViewHeightForRowAtIndexPath(&host.table, pf::IndexPath(0, 0)), 36);
    // Row 0 is the header, so row 5 holds the item at index 4, the fifth and last one listed.
    auto *cell = qobject_cast<RelatedItemsListCell *>(
        section.tableViewCellForRowAtIndexPath(&host.table, pf::IndexPath(0, 5)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->relatedItem()->title, QStringLiteral("相关文章 5"));
    EXPECT_EQ(section.tableViewHeightForRowAtIndexPath(&host.table, pf::IndexPath(0, 5)),
              RelatedItemsListCell::heightForRelatedItem(*cell->relatedItem()));
    // The cells were asked for directly and not by a table, so the test deletes them itself.
    delete header;
    delete cell;

    // The lookup takes one off the row for the header and is bounded by the data, not by the five
    // listed items. Rows 1 to 7 find an item, while row 0 and row 8 find none.
    EXPECT_FALSE(section.relatedItemForIndexPath(pf::IndexPath(0, 0)));
    EXPECT_FALSE(section.relatedItemForIndexPath(pf::IndexPath(0, 8)));
    EXPECT_TRUE(section.relatedItemForIndexPath(pf::IndexPath(0, 7))) << "the data holds all seven";
    EXPECT_FALSE(section.relatedGroupForSection(2)) << "an entry that is no group";
    EXPECT_FALSE(section.relatedGroupForSection(3));
    // Indexes outside the array, below as well as above, give no group instead of reading past the
    // list.
    EXPECT_FALSE(section.relatedGroupForSection(-1));
}

// Covers the two ways in which no request is made: hot comments already fill the list, or the
// article takes no comments.
TEST(ArticleCommentsSection, HotCommentsAreShownAndAnArticleWithoutCommentsAsksForNone)
{
    TableHost host;
    ArticleCommentsSection section(host);
    auto shown = article(QStringLiteral("3104"), 60, 8);
    section.setArticle(shown);
    // The eight hot comments are taken over within this call, so no request is running afterwards
    // and the host has been told once. The article has no related groups, so its comments are in
    // section 1.
    section.maybeGetArticleComments();
    EXPECT_FALSE(section.isGettingComments());
    EXPECT_EQ(section.comments().size(), 8);
    EXPECT_EQ(host.changes, 1);
    EXPECT_EQ(section.tableViewNumberOfRowsInSection(&host.table, 1), 5);
    // Of the 5 rows, 0 is the header, 1 to 3 are comments and 4 is the more-comments row, although
    // eight comments are loaded.
    auto *more = section.tableViewCellForRowAtIndexPath(&host.table, pf::IndexPath(1, 4));
    EXPECT_EQ(more->reuseIdentifier(), QStringLiteral("moreComments"));
    EXPECT_EQ(qobject_cast<pf::Label *>(more->viewWithTag(ArticleCommentsSection::kMoreLabelTag))->text(),
              QStringLiteral("查看更多评论..."));
    EXPECT_EQ(more->accessoryType(), pf::TableViewCell::AccessoryType::DisclosureIndicator);
    delete more;
    // The header shifts comments by one as well, so row 2 must show the very object at index 1.
    auto *second = qobject_cast<JVSDCommentListCell *>(
        section.tableViewCellForRowAtIndexPath(&host.table, pf::IndexPath(1, 2)));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->comment(), section.comments().at(1));
    delete second;

    // Two selections but one count: row 0 is ignored, while the more-comments row at 4 reaches the
    // host.
    section.tableViewDidSelectRowAtIndexPath(&host.table, pf::IndexPath(1, 0));
    section.tableViewDidSelectRowAtIndexPath(&host.table, pf::IndexPath(1, 4));
    EXPECT_EQ(host.selections, 1) << "a header row does nothing";

    // The article claims 3 comments and has no hot ones, which would otherwise lead to a request.
    // With cmtAble false nothing is asked and the list stays empty.
    auto closed = article(QStringLiteral("3101"), 3);
    closed->cmtAble = false;
    ArticleCommentsSection other(host);
    other.setArticle(closed);
    other.maybeGetArticleComments();
    EXPECT_FALSE(other.isGettingComments());
    EXPECT_TRUE(other.comments().isEmpty());
}

// Follows the list, the article's hot comments and its stored count through posts and removals.
// The stored count goes 0, 1, 2, 1, 0 and then stays at 0.
TEST(ArticleCommentsSection, TakesOnlyCommentEventsOfItsOwnArticleAndNeverCountsBelowZero)
{
    TableHost host;
    ArticleCommentsSection section(host);
    auto shown = article(QStringLiteral("3101"), 0);
    section.setArticle(shown);
    const QVariantMap own{{kCommentPostedArticleIdKey, QStringLiteral("3101")}};

    // The first event names a different article and the second names none. Both must leave the
    // list alone and send nothing to the host.
    post(kCommentPostedNotification, comment(QStringLiteral("1")), {{kCommentPostedArticleIdKey, QStringLiteral("3102")}});
    post(kCommentPostedNotification, comment(QStringLiteral("2")), {});
    EXPECT_TRUE(section.comments().isEmpty()) << "another article's comment, or one of no article";
    EXPECT_EQ(host.changes, 0);

    // The section changes the article object it was given, so the new count can be read through
    // the test's own pointer.
    post(kCommentPostedNotification, comment(QStringLiteral("3")), own);
    ASSERT_EQ(section.comments().size(), 1) << "the first comment of the article makes the list";
    EXPECT_EQ(shown->commentsCount, 1);
    EXPECT_EQ(section.commentCount(), 1);
    EXPECT_EQ(host.changes, 1);
    post(kCommentPostedNotification, comment(QStringLiteral("4")), own);
    EXPECT_EQ(section.comments().first()->commentId, QStringLiteral("4")) << "newest first";

    // The list page deletes its own copy of a comment: the id tells it, in the hot comments too.
    shown->hotComments = {comment(QStringLiteral("3"))};
    const QString removed = CommentListViewController::DidRemoveCommentNotification;
    const QVariantMap ownRemoval{{CommentListViewController::ArticleIdUserInfoKey, QStringLiteral("3101")}};
    // Comment 3 is in the list, but the event belongs to article 9. A matching comment id is not
    // enough, and the count stays at 2.
    post(removed, comment(QStringLiteral("3")), {{CommentListViewController::ArticleIdUserInfoKey, QStringLiteral("9")}});
    EXPECT_EQ(shown->commentsCount, 2);
    // One removal has to reach three places: the shown list, the article's hot comments and the
    // stored count, which goes from 2 to 1.
    post(removed, comment(QStringLiteral("3")), ownRemoval);
    ASSERT_EQ(section.comments().size(), 1);
    EXPECT_EQ(section.comments().first()->commentId, QStringLiteral("4"));
    EXPECT_TRUE(shown->hotComments.isEmpty());
    EXPECT_EQ(shown->commentsCount, 1);
    // Id 8 is not in the list, yet the removal is for this article and lowers the stored count
    // from 1 to 0. The two further rounds would take it to -2 without a lower bound.
    for (int i = 0; i < 3; ++i)
        post(removed, comment(QStringLiteral("8")), ownRemoval);
    EXPECT_EQ(shown->commentsCount, 0);
    // The stored count is now 0 while comment 4 is still listed, so commentCount must not fall
    // below the length of the list.
    EXPECT_EQ(section.commentCount(), 1) << "the comment still listed counts";
}

namespace {

using articletest::ArticleScreenTest;

// Keeps the host in the fixture, so it outlives the sections created in the test bodies, which are
// constructed with it.
class ArticleCommentsSectionServerTest : public ArticleScreenTest
{
protected:
    TableHost host;
};

} // namespace

// With no hot comments to take, the list has to come from the server. The 20 received comments
// still give 1 + 3 + 1 = 5 rows, and the host is told once, when they arrive.
TEST_F(ArticleCommentsSectionServerTest, ArticleWithoutHotCommentsAsksTheServer)
{
    ArticleCommentsSection section(host);
    section.setArticle(article(QStringLiteral("3104"), 60));
    section.maybeGetArticleComments();
    // Checked before the event loop runs again, so the reply cannot have been handled yet.
    EXPECT_TRUE(section.isGettingComments());
    ASSERT_TRUE(waitUntil([&] { return !section.isGettingComments(); }));
    EXPECT_EQ(section.comments().size(), 20);
    EXPECT_EQ(section.tableViewNumberOfRowsInSection(&host.table, 1), 5);
    EXPECT_EQ(host.changes, 1);
}

// Runs once with an error status and once with a reply that cannot be parsed. Either way the
// request must end, with isGettingComments false again, and the old list must remain.
TEST_F(ArticleCommentsSectionServerTest, AFailedOrMalformedReplyKeepsTheComments)
{
    for (const auto fault : {sample::Fault::Kind::ServerError, sample::Fault::Kind::MalformedJson}) {
        // Limited to one request, so that the fault of the first round does not reach into the
        // second, which uses the same server.
        server.faults().inject("/api/article/comments", sample::Fault::of(fault).limitedTo(1));
        ArticleCommentsSection section(host);
        section.setArticle(article(QStringLiteral("3104"), 60));
        // Puts two comments in place beforehand, so there is something that a failed reply could
        // wrongly clear.
        section.didGetComments(comments(2));
        section.maybeGetArticleComments();
        ASSERT_TRUE(waitUntil([&] { return !section.isGettingComments(); }));
        EXPECT_EQ(section.comments().size(), 2) << int(fault);
    }
}

namespace {

class ArticlePageCommentsTest : public ArticleScreenTest
{
protected:
    // The article with many comments, its body laid out natively (web bodies need the web
    // engine's test program).
    std::shared_ptr<JurvanArticle> manyCommentsArticle()
    {
        // Null when the fetch fails, so callers assert the result before they use it.
        auto shown = fetchArticle(QStringLiteral("3104"));
        if (shown) {
            shown->isHtmlContent = false;
            shown->content = QStringLiteral("你心目中云溪最好吃的早餐店是哪家？欢迎在评论区留言推荐。");
        }
        return shown;
    }
    ArticleDetailViewController *openNative(const QString &articleId)
    {
        auto *page = new ArticleDetailViewController;
        page->setArticleId(articleId);
        m_navigation = new JurvanNavigationController(page);
        showRoot(m_navigation);
        // A gtest ASSERT works only in functions returning void, so a timeout here is recorded as
        // a failure and the page is still returned.
        EXPECT_TRUE(waitUntil([page] { return page->nativeBody() && !page->nativeBody()->elementValues().isEmpty(); }));
        uitest::settle();
        return page;
    }
    // Scrolls the page's table to its end, where the related items and comments are.
    static void scrollToRows(ArticleDetailViewController *page)
    {
        pf::TableView *table = page->tableView();
        // The furthest offset is the content height less the visible height plus the bottom inset.
        // For example, 1000 of content in a table 568 high with an inset of 49 ends at 481.
        // Content shorter than the table would give a negative value, so zero is the lower limit.
        table->setContentOffset(QPointF(0, std::max<qreal>(0, table->contentSize().height() - table->bounds().height()
                                                                 + table->contentInset().bottom())));
        EXPECT_TRUE(uitest::waitForRest(page->view()->window()));
    }
    pf::ViewController *top() const { return m_navigation->topViewController(); }

    // Set when a page is opened, and top() reads through it, so a page must be open first. A
    // QPointer turns null if the controller is deleted.
    QPointer<JurvanNavigationController> m_navigation;
};

} // namespace

// Goes through the page's own table and its delegate, so it also covers how the section is wired
// into the page. After each related item the opened screen is popped without animation, so that
// the first page is on top again.
TEST_F(ArticlePageCommentsTest, ListsRelatedItemsAndHotCommentsAndOpensThem)
{
    ArticleDetailViewController *page = openNative(QStringLiteral("3101"));
    pf::TableView *table = page->tableView();
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(0), 6) << "the first five of seven related items";
    EXPECT_EQ(table->numberOfRowsInSection(1), 4) << "three hot comments, no more to see";
    EXPECT_EQ(page->comments().size(), 3);
    scrollToRows(page);
    writeShot(QStringLiteral("article-comments"));

    // An image set opens the image article page, any other item the article page.
    table->delegate()->tableViewDidSelectRowAtIndexPath(table, pf::IndexPath(0, 2));
    uitest::settle();
    // The cast gives null for a screen of another type, so this checks which page class was
    // pushed. Row 2 is the second related item, after the header.
    auto *imagePage = qobject_cast<ImageArticleDetailViewController *>(top());
    ASSERT_TRUE(imagePage);
    EXPECT_EQ(imagePage->articleId(), QStringLiteral("3200"));
    m_navigation->popViewController(false);
    table->delegate()->tableViewDidSelectRowAtIndexPath(table, pf::IndexPath(0, 1));
    uitest::settle();
    auto *related = qobject_cast<ArticleDetailViewController *>(top());
    // The starting page has this type too, so without the comparison a selection that opened
    // nothing would get past this line.
    ASSERT_TRUE(related && related != page);
    EXPECT_EQ(related->articleId(), QStringLiteral("3102"));
    m_navigation->popViewController(false);

    // Row 1 of section 1 is the first hot comment. Selecting a comment leads to the article's
    // comment list.
    table->delegate()->tableViewDidSelectRowAtIndexPath(table, pf::IndexPath(1, 1));
    uitest::settle();
    ASSERT_TRUE(qobject_cast<CommentListViewController *>(top()));
    EXPECT_EQ(qobject_cast<CommentListViewController *>(top())->articleId(), QStringLiteral("3101"));
}

// The article holds three hot comments of 60, so the page shows a header, three comments and the
// more-comments row.
TEST_F(ArticlePageCommentsTest, ManyCommentsEndInTheMoreRowAndPostedOnesCountOnTheButton)
{
    auto shown = manyCommentsArticle();
    ASSERT_TRUE(shown);
    auto *page = new ArticleDetailViewController;
    page->setArticle(shown);
    m_navigation = new JurvanNavigationController(page);
    showRoot(m_navigation);
    ASSERT_TRUE(waitUntil([page] { return page->comments().size() == 3; }));
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(1), 5);
    EXPECT_EQ(page->toolbar()->commentButton()->currentTitle(), QStringLiteral("60"));

    // The new comment goes to the front of the list, and the toolbar's title follows the article's
    // count from 60 to 61.
    post(kCommentPostedNotification, comment(QStringLiteral("9001")), {{kCommentPostedArticleIdKey, QStringLiteral("3104")}});
    EXPECT_EQ(page->toolbar()->commentButton()->currentTitle(), QStringLiteral("61"));
    EXPECT_EQ(page->comments().first()->commentId, QStringLiteral("9001"));
    // The new comment changes the table's content, so it must come to rest before the end of the
    // content is worked out for scrolling.
    EXPECT_TRUE(uitest::waitForRest(&window()));
    scrollToRows(page);
    writeShot(QStringLiteral("article-comments-more"));
}

// Without hot comments the page has to ask, and the reply cannot be read. The failure is shown as
// a toast while the article itself stays on screen.
TEST_F(ArticlePageCommentsTest, AFailedCommentsRequestSaysSoAndKeepsThePage)
{
    auto shown = manyCommentsArticle();
    ASSERT_TRUE(shown);
    shown->hotComments.clear();
    // Not limited to one request, so a repeated one would fail as well.
    server.faults().inject("/api/article/comments", sample::Fault::of(sample::Fault::Kind::MalformedJson));
    auto *page = new ArticleDetailViewController;
    page->setArticle(shown);
    m_navigation = new JurvanNavigationController(page);
    showRoot(m_navigation);
    ASSERT_TRUE(waitUntil([this] { return toastText() == QStringLiteral("获取数据失败"); }));
    EXPECT_TRUE(page->comments().isEmpty());
    // The article still claims 60 comments though none is loaded, which is the case of a header
    // directly followed by the more-comments row.
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(1), 2) << "the header and the more-comments row";
    EXPECT_TRUE(page->tableView()->tableHeaderView());
}

TEST_F(ArticlePageCommentsTest, AnAdEndsTheHeaderAndBodyTapsAreRouted)
{
    // Opened with its article, so that the header is there before the ad (an ad that comes
    // before the article has no header to go into and is dropped).
    auto shown = fetchArticle(QStringLiteral("3101"));
    ASSERT_TRUE(shown);
    auto &settings = WelmAppInfoManager::defaultManager().settings();
    // The settings belong to a shared manager and outlast this page, so the values changed below
    // are kept and put back once the banner has been checked.
    const bool showAd = settings.showAd;
    const QString slot = settings.adslotId;
    QImage picture(640, 100, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    auto network = std::make_shared<AdNetworkStandIn>();
    // The picture is found by its slot name, which must match the adslotId set below. At 640 by
    // 100 it has the proportions of the 320 by 50 banner expected later.
    network->setCreative(QStringLiteral("slot-9"), {AdNetworkStandIn::Creative::Outcome::Presented, picture});
    // Installed, like the settings, before the page is created, so the page finds them when it
    // looks for an ad.
    AdNetwork::install(network);
    settings.showAd = true;
    settings.adslotId = QStringLiteral("slot-9");

    auto *page = new ArticleDetailViewController;
    page->setArticle(shown);
    m_navigation = new JurvanNavigationController(page);
    showRoot(m_navigation);
    uitest::settle();
    auto *header = qobject_cast<ArticleHeaderView *>(page->tableView()->tableHeaderView());
    ASSERT_TRUE(header);
    // A banner that fails to come is recorded without leaving the test, so the network and the
    // settings are still put back. The condition below keeps the checks from using a null view.
    EXPECT_TRUE(waitUntil([header] { return header->viewWithTag(ArticleAdBanner::kBannerTag); }, 2000));
    if (pf::View *banner = header->viewWithTag(ArticleAdBanner::kBannerTag)) {
        // The banner starts below whatever ends the header: the source button with its gap if
        // there is one, otherwise the body. The header then has to grow to the banner's bottom
        // edge, or the first table rows would cover it.
        const qreal above = header->sourceButtonWrapper()
            ? header->sourceButtonWrapper()->frame().bottom() + ArticleHeaderView::kSourceButtonGap
            : header->body()->frame().bottom();
        EXPECT_EQ(banner->frame(), QRectF(0, above, 320, 50));
        EXPECT_EQ(header->frame().height(), banner->frame().bottom());
    }
    AdNetwork::install(nullptr);
    settings.showAd = showAd;
    settings.adslotId = slot;

    // Taps are passed to the page's handlers directly, so this tests where they lead and not
    // whether a touch hits the picture or link.
    page->imageViewTapped(QStringLiteral("portal.900.600.0.901"));
    uitest::settle();
    EXPECT_TRUE(qobject_cast<ArticleAlbumViewController *>(top())) << "a picture opens the album";
    m_navigation->popViewController(false);
    uitest::settle();
    page->linkViewTapped(true, QStringLiteral("tel://0571-88886666"));
    uitest::settle();
    const auto sheets = window().findChildren<pf::ActionSheet *>();
    ASSERT_FALSE(sheets.isEmpty());
    EXPECT_EQ(sheets.last()->title(), QStringLiteral("电话：0571-88886666"));
}
