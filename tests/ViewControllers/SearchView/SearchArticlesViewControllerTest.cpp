/*
 * Drives the article search screen against the sample server and checks its bar, its requests, its
 * paging and its rows. A test shows the screen inside a navigation controller, types a keyword,
 * triggers the search through the right bar button and waits until the list has the expected
 * number of rows. The server's request log then tells what was sent, and faults injected for the
 * search path make a single reply fail or come late. Reply parsing is tested apart from the
 * screen, on small JSON texts.
 */
#include "ViewControllers/Feed/FeedTestSupport.h"

#include "ViewControllers/ColumnTestScreens.h"

#include "Core/Model/AdSearchResultItem.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Articles/JVSDArticleListCell.h"
#include "UICommon/Articles/JVSDSpliterLabelView.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Feed/SearchView/SearchArticlesViewController.h"
#include "ViewControllers/Shared/ColumnSearch/AdSearchResultTableViewCell.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using namespace feedtest;

// The one path used to count requests, to look up the last one and to inject faults, so all three
// speak of the same traffic.
const QString kSearchPath = QStringLiteral("/api/search/article");

class SearchArticlesViewControllerTest : public FeedScreenTest
{
protected:
    // Makes the screen by its registered name, as the app's screen lookup does, and sets both bar
    // options before the screen is put in a navigation controller and shown. Ownership leaves the
    // smart pointer with release(). A test may call this repeatedly; each call shows a new root.
    SearchArticlesViewController *show(bool asTab = false, int leftType = 0)
    {
        auto made = ScreenByName::make(QStringLiteral("SearchArticlesViewController"));
        auto *screen = qobject_cast<SearchArticlesViewController *>(made.release());
        screen->setShowAsTabbedView(asTab);
        screen->setLeftnavButtonType(leftType);
        auto *navigation = new JurvanNavigationController(screen);
        showRoot(navigation);
        uitest::settle();
        return screen;
    }
    // Goes through the handler of the right bar button, so the checks on the typed text that come
    // before a request are covered too.
    void search(SearchArticlesViewController *screen, const QString &text)
    {
        screen->searchBar()->setText(text);
        screen->navigationRightButtonTapped();
    }
    int searches() { return requestsTo(kSearchPath); }
    // Waits for an exact row count, promoted rows included. It returns at once if the list already
    // has that many rows, so it proves a new reply only when the count is expected to change.
    bool settled(SearchArticlesViewController *screen, int rows)
    {
        return waitUntil([&] { return screen->searchResults().size() == rows; });
    }
};

TEST_F(SearchArticlesViewControllerTest, TheBarDependsOnHowTheScreenShows)
{
    // Each case gives the two options and the bar expected from them. As a tab the bar is 270
    // wide, so the field is 270 - 16 = 254 wide and starts at 5 + 8 = 13; with a left button it is
    // 230 - 16 = 214 wide and starts at 45 + 8 = 53.
    struct Case
    {
        bool asTab;
        int leftType;
        QString left;
        qreal fieldX;
        qreal fieldWidth;
    };
    // The bar of 45..275 (5..275 as a tab) holds its field 8 points in, clear of the buttons' titles.
    const QList<Case> cases{{true, 0, QString(), 13, 254},
                            {false, 0, QStringLiteral("关闭"), 53, 214},
                            {false, 2, QStringLiteral("取消"), 53, 214}};
    for (const Case &c : cases) {
        SearchArticlesViewController *screen = show(c.asTab, c.leftType);
        // Null as a tab, which the expected empty title stands for; the loop below skips it for
        // the same reason.
        const pf::Button *left = screen->navigationBar()->leftButton();
        EXPECT_EQ(left ? left->title(pf::Control::Normal) : QString(), c.left);
        EXPECT_EQ(screen->navigationBar()->rightButton()->title(pf::Control::Normal), QStringLiteral("搜索"));
        EXPECT_EQ(screen->searchBar()->frame(), QRectF(c.fieldX, 28, c.fieldWidth, 28)) << c.asTab;
        // The field and the button titles have different parents, so both are converted to one
        // common space before they are compared.
        const QRectF field = screen->searchBar()->convertRectTo(screen->searchBar()->bounds(), nullptr);
        for (const pf::Button *button : {left, static_cast<const pf::Button *>(screen->navigationBar()->rightButton())}) {
            if (!button)
                continue;
            const pf::Label *title = button->titleLabel();
            const QRectF shown = title->convertRectTo(title->bounds(), nullptr);
            // One of the two differences is positive when the title is clear of the field,
            // whichever side it is on; both are negative when they overlap. With the field at
            // 53..267, a title starting at 275 gives 275 - 267 = 8, and one ending at 45 gives 53
            // - 45 = 8.
            EXPECT_GE(std::max(shown.left() - field.right(), field.left() - shown.right()), 1)
                << button->title(pf::Control::Normal).toStdString() << " touches the field";
        }
        EXPECT_EQ(screen->tableView()->frame().top(), 64);
        EXPECT_TRUE(screen->searchBar()->isFirstResponder()) << "the field takes the keyboard at first";
    }
    // "取消" only ends editing; the screen stays.
    SearchArticlesViewController *screen = show(false, 2);
    // The field had the keyboard when the screen appeared, as the loop above checked, so losing it
    // here is the effect of this tap.
    screen->navigationLeftButtonTapped();
    EXPECT_FALSE(screen->searchBar()->isFirstResponder());
    EXPECT_EQ(screen->navigationController()->topViewController(), screen);
    EXPECT_EQ(screen->tabTitle(), QStringLiteral("搜索"));
}

// The keyword goes as typed; whole pages make the next offset, so promoted rows do not shift it.
TEST_F(SearchArticlesViewControllerTest, SearchesTheKeywordAsTypedAndPagesByWholePages)
{
    SearchArticlesViewController *screen = show();
    // A space, a tab and a full-width space: the check for blanks has to know Unicode white space,
    // not just ASCII.
    search(screen, QStringLiteral(" \t　"));
    EXPECT_EQ(searches(), 0) << "blanks search nothing";

    // 31 articles of the sample portal hold "云溪"; two promoted ones come first.
    search(screen, QStringLiteral(" 云溪 "));
    EXPECT_EQ(toastText(), QStringLiteral("努力搜索中…"));
    // 22 rows are the 20 articles of a full page and the 2 promoted ones in front of them.
    ASSERT_TRUE(settled(screen, 22));
    const auto first = server.requests().lastTo(kSearchPath);
    ASSERT_TRUE(first);
    // The spaces around the word are sent too: the blank check decides whether to search, but does
    // not trim what is searched.
    EXPECT_EQ(first->queryValue(QStringLiteral("keyword")), QStringLiteral(" 云溪 "));
    EXPECT_EQ(first->queryValue(QStringLiteral("size")), QStringLiteral("20"));
    EXPECT_EQ(first->queryValue(QStringLiteral("offset")), QStringLiteral("0"));
    EXPECT_EQ(first->queryValue(QStringLiteral("full")), QStringLiteral("1"));
    // This search is not bound to a column, so the parameter has to be absent, not merely empty.
    EXPECT_FALSE(first->hasParam(QStringLiteral("clipId")));
    EXPECT_TRUE(toastText().isEmpty());

    pf::TableView *table = screen->tableView();
    EXPECT_TRUE(qobject_cast<AdSearchResultTableViewCell *>(table->cellForRowAtIndexPath(pf::IndexPath(0, 0))));
    // Row 1 is the second promoted row and row 2 the first article, so the two heights show where
    // one kind ends and the other begins.
    EXPECT_NEAR(table->rectForRowAtIndexPath(pf::IndexPath(0, 1)).height(), 54, 1e-3);
    EXPECT_NEAR(table->rectForRowAtIndexPath(pf::IndexPath(0, 2)).height(), 86, 1e-3);
    // The next offset is 20 although 22 rows are listed. Taking the row count instead would skip
    // two articles.
    EXPECT_EQ(screen->currentOffset(), QStringLiteral("20"));

    // No footer yet, because the last row has not been on screen; scrolling to row 21, the last of
    // 22, brings it.
    EXPECT_FALSE(table->tableFooterView());
    table->scrollToRowAtIndexPath(pf::IndexPath(0, 21), pf::TableView::ScrollPosition::Bottom, false);
    uitest::settle();
    ASSERT_TRUE(screen->tableFooterView()) << "the footer comes with the last row";
    EXPECT_EQ(table->tableFooterView(), screen->tableFooterView());

    // Calls the footer's delegate method directly in place of a drag. The flag must be set before
    // the reply comes, so it is checked without waiting.
    screen->refreshFooterDidTriggerRefresh(screen->tableFooterView());
    EXPECT_TRUE(screen->isSearchingMoreArticles());
    // The second page is short (11 articles) and ends the paging.
    ASSERT_TRUE(settled(screen, 33));
    EXPECT_EQ(server.requests().lastTo(kSearchPath)->queryValue(QStringLiteral("offset")), QStringLiteral("20"));
    EXPECT_FALSE(screen->isSearchingMoreArticles());
    EXPECT_TRUE(screen->isNoMoreArticles());
    EXPECT_FALSE(table->tableFooterView());
    const int sent = searches();
    // With the paging ended the trigger must return before it sends anything; the footer is gone
    // by then, so null is passed.
    screen->refreshFooterDidTriggerRefresh(nullptr);
    EXPECT_EQ(searches(), sent);
}

TEST_F(SearchArticlesViewControllerTest, AFailureKeepsTheListAndASupersededSearchChangesNothing)
{
    SearchArticlesViewController *screen = show();
    search(screen, QStringLiteral("云溪"));
    ASSERT_TRUE(settled(screen, 22));

    // limitedTo(1) spends the fault on the next request to this path, so the searches after it are
    // answered normally.
    server.faults().inject(kSearchPath, sample::Fault::of(sample::Fault::Kind::ServerError).limitedTo(1));
    search(screen, QStringLiteral("公交"));
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("搜索失败"); }));
    // The old 22 rows remain, which the next steps need: they scroll to row 21 and ask for more
    // from there.
    EXPECT_EQ(screen->searchResults().size(), 22);

    // A slow search overtaken by a newer one is cancelled and says nothing.
    server.faults().inject(kSearchPath, sample::Fault::delayed(std::chrono::milliseconds(300)).limitedTo(1));
    search(screen, QStringLiteral("的"));
    // The slow reply is still under way, so the table shows the earlier rows and row 21 is still
    // the last one that brings the footer.
    screen->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, 21), pf::TableView::ScrollPosition::Bottom, false);
    uitest::settle();
    screen->refreshFooterDidTriggerRefresh(screen->tableFooterView());
    // 22 + 20 = 42: a full page was added to the rows already there. The second page of the first
    // keyword has 11 articles and would have given 33.
    ASSERT_TRUE(settled(screen, 42));
    // Longer than the 300 ms delay, so a reply that had not been cancelled would have arrived and
    // changed the count by now.
    processEventsFor(400);
    EXPECT_EQ(screen->searchResults().size(), 42) << "the slow first page did not replace the list";
    EXPECT_NE(toastText(), QStringLiteral("搜索失败"));
}

TEST_F(SearchArticlesViewControllerTest, RepliesAreReadByTheirShape)
{
    const auto reply = [](const char *json) { return QJsonDocument::fromJson(json).object(); };
    // An error reply, or items that are not an array, gives no value at all, which a caller can
    // tell from a search that found nothing.
    EXPECT_FALSE(SearchArticlesViewController::articlesFromSearchResult(reply(R"({"code": 2, "message": "x"})")));
    EXPECT_FALSE(SearchArticlesViewController::articlesFromSearchResult(reply(R"({"article": {"items": {}}})")));
    // For promoted rows a wrong shape is simply an empty list, so they cannot make a search fail.
    EXPECT_TRUE(SearchArticlesViewController::adItemsFromSearchResult(reply(R"({"article": []})")).isEmpty());

    // Four entries give two articles. The third has no article and the fourth has a string in its
    // place, so both are dropped without spoiling the rest. Only the numeric type 1 of the first
    // makes it an article in a clip; the second has the string "1" and gets no clip, though its
    // clip object is well formed.
    const auto articles = SearchArticlesViewController::articlesFromSearchResult(reply(R"({"article": {"items": [
        {"type": 1, "clip": {"clipId": 5, "name": "云溪"}, "article": {"id": 1, "title": "甲"}},
        {"type": "1", "clip": {"clipId": 6, "name": "乙"}, "article": {"id": 2, "title": "乙"}},
        {"type": 1},
        {"article": "wrong"}]}})"));
    ASSERT_TRUE(articles);
    ASSERT_EQ(articles->size(), 2);
    EXPECT_TRUE(articles->at(0)->isInClip);
    ASSERT_TRUE(articles->at(0)->clip);
    EXPECT_EQ(articles->at(0)->clip->name, QStringLiteral("云溪"));
    EXPECT_FALSE(articles->at(1)->isInClip) << "a type that is not a number";
    EXPECT_FALSE(articles->at(1)->clip);
}

TEST_F(SearchArticlesViewControllerTest, ARowOpensTheScreenOfItsArticle)
{
    // Registered before a row is tapped and kept for the whole test, so that last() tells which
    // article screen was opened, whatever kind the sample article needs.
    const RegisteredColumnScreens articleScreens(
        {"ArticleDetailViewController", "ImageArticleDetailViewController", "AtlasArticleViewController",
         "ArticleImagesFlowViewController", "ForumArticleDetailViewController", "WebViewController"});
    SearchArticlesViewController *screen = show();
    search(screen, QStringLiteral("云溪"));
    ASSERT_TRUE(settled(screen, 22));
    pf::NavigationController *navigation = screen->navigationController();
    // Row 0 is a promoted row and row 2 the first article, so both ways of opening are taken. The
    // pop without animation puts the search screen back on top before the next tap.
    for (int row : {0, 2}) {
        screen->tableViewDidSelectRowAtIndexPath(screen->tableView(), pf::IndexPath(0, row));
        uitest::settle();
        ASSERT_TRUE(articleScreens.last()) << row;
        EXPECT_EQ(navigation->topViewController(), articleScreens.last()) << row;
        navigation->popViewController(false);
        uitest::settle();
    }
    auto *cell = qobject_cast<JVSDArticleListCell *>(screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 2)));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->title().isEmpty());
}

} // namespace

// Every result row shows its source line (the source, the column, or both with " / "), article
// rows are as high as one another with their texts inside, and rows are separated.
TEST_F(SearchArticlesViewControllerTest, ResultRowsShowTheirSourceLinesEvenlyAndSeparated)
{
    // The first keyword leads to an article with both source and column, the second to one with a
    // single text and therefore no separator.
    const struct
    {
        const char *keyword;
        QString firstArticleLine;
    } cases[] = {{"云溪", QStringLiteral("云溪日报  /  本地新闻")}, {"米粉", QStringLiteral("美食探店")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keyword);
        SearchArticlesViewController *screen = show();
        search(screen, QString::fromUtf8(c.keyword));
        // The number of hits does not matter here, so any rows will do; the wait for rest then
        // lets pictures and layout finish before frames are measured.
        ASSERT_TRUE(waitUntil([&] { return !screen->searchResults().isEmpty(); }));
        ASSERT_TRUE(uitest::waitForRest(&window()));
        pf::TableView *table = screen->tableView();
        EXPECT_EQ(table->separatorStyle(), pf::TableView::SeparatorStyle::SingleLine);
        EXPECT_GT(table->separatorColor().alpha(), 0);
        QStringList articleLines;
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            const pf::IndexPath path(0, row);
            // A cell exists for a row in view, so each row is scrolled in first. This also makes
            // the table reuse cells, which is how leftovers of an earlier article would show.
            table->scrollToRowAtIndexPath(path, pf::TableView::ScrollPosition::None, false);
            pf::TableViewCell *cell = table->cellForRowAtIndexPath(path);
            // Promoted rows have another cell class and height. They are checked for their
            // separator and skipped, so articleLines holds article rows alone.
            if (auto *promoted = qobject_cast<AdSearchResultTableViewCell *>(cell)) {
                EXPECT_TRUE(promoted->detailTextLabel()->text().contains(QStringLiteral(" / "))) << row;
                continue;
            }
            auto *article = qobject_cast<JVSDArticleListCell *>(cell);
            ASSERT_TRUE(article) << row;
            const JVSDSpliterLabelView *meta = article->spliterLabel();
            // The labels are joined in reading order, so an unused separator or right label must
            // be empty: "美食探店" has to come out without a trailing slash.
            const QString line = meta->leftLabel()->text() + meta->spliterLabel()->text() + meta->rightLabel()->text();
            EXPECT_FALSE(line.trimmed().isEmpty()) << "row " << row << ": " << article->title().toStdString();
            articleLines.append(line);
            // Whole, also in a row used before for an article with a topic alone.
            for (const pf::Label *part : {meta->leftLabel(), meta->rightLabel()}) {
                EXPECT_LE(part->frame().right(), meta->frame().width()) << row;
                // Measuring with an empty size gives the width the text wants; a frame more than a
                // point narrower would cut it off.
                EXPECT_NEAR(part->frame().width(), part->sizeThatFits(QSizeF()).width(), 1) << row;
            }
            EXPECT_NEAR(table->rectForRowAtIndexPath(path).height(), JVSDArticleListCell::height(), 0.001);
            EXPECT_LE(meta->frame().bottom(), JVSDArticleListCell::height()) << row;
            // The gap above the title must equal the gap under the source line. In a row 86 high,
            // a title starting at 12 needs a source line ending at 74.
            EXPECT_NEAR(article->titleLabel()->frame().top(), JVSDArticleListCell::height() - meta->frame().bottom(), 1)
                << "row " << row << ": no gap of its own under the source line";
        }
        // Stops here when there were promoted rows alone, since first() must not be called on an
        // empty list.
        ASSERT_FALSE(articleLines.isEmpty());
        EXPECT_EQ(articleLines.first(), c.firstArticleLine);
    }
}
