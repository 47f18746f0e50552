/*
 * Exercises the issue page from its static row and fade arithmetic up to a shown screen that talks
 * to a sample server. The fixture puts a page into a navigation controller as root, and tests wait
 * for the table's row count before they read views, because the issue arrives asynchronously.
 * Issues are also kept on disk through IssueArchive, whose saves are queued, so a test that reads
 * one back drains the write queue first. Faults are injected before the request they are meant to
 * hit.
 */
#include "ViewControllers/ImageArticle/ImageArticleTestSupport.h"

#include "Core/API/Archives/JurvanArchiveStore.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanIssue.h"
#include "Core/Model/JurvanIssueItem.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Labels/JurvanTaglineLabel.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/Issue/AtlasArticleViewController.h"
#include "ViewControllers/Article/Issue/IssueArchive.h"
#include "ViewControllers/Article/Issue/NavigationBar.h"
#include "ViewControllers/Article/Issue/NavigationBarTitleView.h"
#include "ViewControllers/Article/Issue/TitleView.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

#include <QFileInfo>

namespace {

using AtlasPage = AtlasArticleViewController;

// Gives an empty string when the view holds no toast label, so a comparison with expected words
// fails instead of dereferencing null.
QString atlasToastText(pf::View *view)
{
    auto *label = qobject_cast<pf::Label *>(view->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
    return label ? label->text() : QString();
}

class AtlasArticleViewControllerTest : public imagearticletest::SamplePortalTest
{
protected:
    // Sets page and stack, which the tests and waitForRows dereference, so it has to run before
    // them.
    void open(AtlasPage *made)
    {
        page = made;
        stack = new JurvanNavigationController(page);
        showRoot(stack);
        uitest::settle();
    }
    // The article is set before the page is shown, so the page knows what to load when its view
    // comes up.
    void openIssue(int articleId)
    {
        auto *made = new AtlasPage;
        made->setArticle(sampleArticle(articleId));
        open(made);
    }
    // Asks the page's data source, not the drawn cells, and gives up with false after 3 seconds.
    // The count includes gap rows: four items are 7 rows.
    bool waitForRows(int rows)
    {
        return waitUntil([&] { return page->tableViewNumberOfRowsInSection(page->tableView(), 0) == rows; }, 3000);
    }

    // QPointers turn null when their object is destroyed, so they own nothing and cannot dangle.
    QPointer<AtlasPage> page;
    QPointer<JurvanNavigationController> stack;
};

} // namespace

TEST(IssueRows, ItemsAlternateWithGapsAndAGapOpensTheItemAbove)
{
    // n items take 2n - 1 rows, since a gap lies between neighbours and none follows the last: 3
    // items give 5 rows. Zero is a case of its own and must give 0, not -1.
    const std::pair<int, int> rows[] = {{0, 0}, {1, 1}, {3, 5}};
    for (auto [items, count] : rows)
        EXPECT_EQ(AtlasPage::numberOfRowsForItemCount(items), count) << items;
    // Even rows are items and odd rows are gaps. Halving the row finds the item for both: row 4 is
    // item 2, and gap row 1 falls back to item 0 above it.
    EXPECT_FALSE(AtlasPage::isGapRow(0));
    EXPECT_TRUE(AtlasPage::isGapRow(1));
    EXPECT_EQ(AtlasPage::itemIndexForRow(1), 0);
    EXPECT_EQ(AtlasPage::itemIndexForRow(4), 2);
}

TEST(IssueBar, SolidFromTwentySixPointsAndTheTitleFadesInFromSeventy)
{
    NavigationBar bar(QRectF(0, 0, 320, 64));
    bar.setLeftButton(NavigationBar::navigationLeftButtonWithType(NavigationBar::WhiteBack));
    // The arguments are the fade's start, its end and the scroll offset. Below the start the bar
    // is opaque in alpha but not solid; from there alpha is the share covered, (46 - 26) / (66 -
    // 26) = 0.5, and past the end it stays at 1.
    EXPECT_EQ(bar.changeAlpha(26, 66, 0), 1);
    EXPECT_FALSE(bar.isSolid());
    EXPECT_DOUBLE_EQ(bar.changeAlpha(26, 66, 46), 0.5);
    EXPECT_TRUE(bar.isSolid());
    EXPECT_EQ(bar.changeAlpha(26, 66, 200), 1);
    EXPECT_EQ(NavigationBar::navigationLeftButtonWithType(2), nullptr);

    NavigationBarTitleView title(QRectF(0, 0, 288, 25));
    // Unlike the bar, the title is at 0 and hidden below its start. At 85 it has covered 15 of 30
    // points, so it shows at half strength.
    EXPECT_EQ(title.changeAlpha(70, 100, 60), 0);
    EXPECT_TRUE(title.isHidden());
    EXPECT_DOUBLE_EQ(title.changeAlpha(70, 100, 85), 0.5);
    EXPECT_FALSE(title.isHidden());
}

TEST_F(AtlasArticleViewControllerTest, IssueFilesHaveCheckedNamesApartFromArticlesAndHoldOnlyIssues)
{
    // An id becomes part of a file name, so one with path characters gets no path, and neither
    // does a null one.
    EXPECT_TRUE(IssueArchive::pathForIssueId(QStringLiteral("../13202")).isEmpty());
    EXPECT_TRUE(IssueArchive::pathForIssueId(QString()).isEmpty());
    const QString path = IssueArchive::pathForIssueId(QStringLiteral("13202"));
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("issue_13202"));

    // An article kept under the issue's name is not an issue.
    ASSERT_TRUE(JurvanArchiveStore::syncArchiveObject(sampleArticle(3202), path));
    // The write above was asserted, so this null comes from the type of the stored object and not
    // from an absent file.
    EXPECT_EQ(IssueArchive::load(QStringLiteral("13202")), nullptr);

    auto issue = std::make_shared<JurvanIssue>();
    issue->issueInfo = sampleArticle(3202);
    issue->abs = QStringLiteral("摘要");
    // The save returns before the file is written and replaces the article at the same path.
    // Loading without draining the queue could still find the article.
    IssueArchive::save(issue, QStringLiteral("13202"));
    ASSERT_TRUE(pf::ArchiveWriteQueue::waitForDone(2000));
    const std::shared_ptr<JurvanIssue> kept = IssueArchive::load(QStringLiteral("13202"));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->abs, QStringLiteral("摘要"));
}

TEST_F(AtlasArticleViewControllerTest, ShowsTheIssueItsItemsAndRelatedIssuesAndKeepsIt)
{
    openIssue(3202);
    ASSERT_TRUE(waitForRows(7));
    // The page was opened with article 3202 but asks for issue 13202, so the two ids must not be
    // mixed up.
    EXPECT_EQ(server.requests().lastTo("/api/issue")->queryValue("itemId"), QStringLiteral("13202"));
    EXPECT_EQ(page->headerTaglineLabel()->text(), QStringLiteral("共4条精选内容"));
    EXPECT_EQ(page->titleView()->titleLabel()->text(), QStringLiteral("云溪夏日生活指南"));
    EXPECT_EQ(page->titleView()->frame(), QRectF(0, 145, 320, 25));
    EXPECT_EQ(page->footerView()->frame().height(), 40 + 308);
    EXPECT_EQ(page->tableViewHeightForRowAtIndexPath(page->tableView(), pf::IndexPath(0, 1)), AtlasPage::kGapHeight);
    EXPECT_TRUE(page->navigationBarTitleView()->isHidden());
    // The page keeps a fetched issue by itself; the test never calls save here.
    ASSERT_TRUE(pf::ArchiveWriteQueue::waitForDone(2000));
    EXPECT_NE(IssueArchive::load(QStringLiteral("13202")), nullptr);

    // Offset 85 is past the bar's start at 26 and halfway through the title's fade from 70 to 100,
    // hence solid and 0.5.
    page->tableView()->setContentOffset(QPointF(0, 85));
    EXPECT_TRUE(page->navigationBar()->isSolid());
    EXPECT_DOUBLE_EQ(page->navigationBarTitleView()->alpha(), 0.5);
}

TEST_F(AtlasArticleViewControllerTest, AKeptIssueShowsAtOnceAndStaysWhenTheRefreshFails)
{
    auto kept = std::make_shared<JurvanIssue>();
    kept->issueInfo = sampleArticle(3202);
    auto item = std::make_shared<JurvanIssueItem>();
    item->article = sampleArticle(3001);
    kept->issueItems = QList<std::shared_ptr<JurvanIssueItem>>{item};
    // Written straight through the store before the page opens, so the file is there when the page
    // looks for it.
    ASSERT_TRUE(JurvanArchiveStore::syncArchiveObject(kept, IssueArchive::pathForIssueId(QStringLiteral("13202"))));
    server.faults().inject("/api/issue", sample::Fault::of(sample::Fault::Kind::MalformedJson));

    openIssue(3202);
    // Read without waiting for rows: the one row comes from the kept issue, as the refresh is set
    // to fail.
    EXPECT_EQ(page->tableViewNumberOfRowsInSection(page->tableView(), 0), 1);
    EXPECT_NE(atlasToastText(page->view()), QStringLiteral("正在获取数据"));
    ASSERT_TRUE(waitUntil([&] { return atlasToastText(page->view()) == AtlasPage::FetchFailedText; }, 3000));
    EXPECT_EQ(page->tableViewNumberOfRowsInSection(page->tableView(), 0), 1);
}

TEST_F(AtlasArticleViewControllerTest, ARelatedIssueIsFetchedByItsArticleIdAndARefusalIsReported)
{
    ScreenRequest request;
    request.className = QStringLiteral("AtlasArticleViewController");
    request.argument = QStringLiteral("3203");
    std::unique_ptr<QObject> made = ViewControllerRegistry::make({request});
    auto *related = qobject_cast<AtlasPage *>(made.get());
    ASSERT_NE(related, nullptr);
    // Ownership leaves the unique_ptr once the cast is known to have worked; keeping it would
    // delete a page that the navigation controller is showing.
    made.release();
    open(related);
    ASSERT_TRUE(waitForRows(3));
    EXPECT_EQ(page->issueId(), QStringLiteral("13203"));

    // An id with no issue behind it, pushed over the first page. The toast is looked up in this
    // page's own view, so one from the page below cannot satisfy the wait.
    auto *missing = new AtlasPage;
    missing->setIssueId(QStringLiteral("9999"));
    stack->pushViewController(missing, false);
    uitest::settle();
    ASSERT_TRUE(waitUntil([&] { return atlasToastText(missing->view()) == AtlasPage::FetchFailedText; }, 3000));
    EXPECT_EQ(missing->tableViewNumberOfRowsInSection(missing->tableView(), 0), 0);
}

TEST_F(AtlasArticleViewControllerTest, LikesToggleAtOnceAndAFailedRequestPutsTheLikeBack)
{
    openIssue(3203);
    ASSERT_TRUE(waitForRows(3));
    const std::shared_ptr<JurvanArticle> head = page->issue()->issueInfo;
    // Forces the liked state whatever the server sent, so the click takes the unlike path.
    head->userOpinion = 1;
    server.faults().inject("/api/article/reset", sample::Fault::of(sample::Fault::Kind::ServerError));
    pf::NotificationCenter::defaultCenter().post(TitleView::LikeButtonClickNotification);
    // The change is visible right after the post, before the server has answered. An unlike leaves
    // -1, not 0.
    EXPECT_EQ(head->userOpinion, -1);
    EXPECT_EQ(atlasToastText(page->view()), QStringLiteral("已取消收藏"));
    EXPECT_FALSE(page->navigationBarTitleView()->isLiked());
    ASSERT_TRUE(waitUntil([&] { return head->userOpinion == 1; }, 3000)) << "the failed unlike is put back";
    EXPECT_TRUE(page->titleView()->isLiked());
    EXPECT_EQ(atlasToastText(page->view()), QStringLiteral("操作失败，请稍后重试"));

    // From 0, the state of no opinion, the same toggle goes to 1 and uses the like request, which
    // has no fault injected.
    head->userOpinion = 0;
    page->likeButtonClick();
    EXPECT_EQ(head->userOpinion, 1);
    EXPECT_EQ(atlasToastText(page->view()), QStringLiteral("已收藏"));
    EXPECT_TRUE(waitUntil([&] { return server.requests().lastTo("/api/article/like").has_value(); }, 2000));
}

TEST_F(AtlasArticleViewControllerTest, TheCommentCountFollowsTheCommentList)
{
    openIssue(3203);
    ASSERT_TRUE(waitForRows(3));
    // The count travels as text. Both labels show it as it is, and the model takes it as the
    // number 12.
    pf::NotificationCenter::defaultCenter().post(AtlasPage::CommentListNumChangeNotification, QStringLiteral("12"));
    EXPECT_EQ(page->titleView()->commentCountLabel()->text(), QStringLiteral("12"));
    EXPECT_EQ(page->navigationBarTitleView()->commentCountLabel()->text(), QStringLiteral("12"));
    EXPECT_EQ(page->issue()->issueInfo->commentsCount, 12);
}
