/*
 * Checks where the first visible text of a plain-text article body lies when the article is opened
 * from a picture column's list. The one test builds the feed screen inside its bar container and a
 * navigation stack, finds the row once the list is filled, and selects it through the table's
 * delegate method. The pushed page is then measured by a script in its web body and by the frames
 * of the native views.
 */
#include "ViewControllers/Feed/FeedTestSupport.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "PlatformWeb/WebTestSupport.h"
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTitleView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleWebBody.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/JVNavigationBarViewController.h"
#include "ViewControllers/Feed/ListMode/FeedsListTableViewController.h"

namespace {

using webtest::evaluate;

class ColumnCardWebTest : public feedtest::FeedScreenTest
{
};

// The video card of 图说云溪 opens an article whose body is plain text (no body tag): its text, like
// any web body's, starts under the title, the source and the time.
TEST_F(ColumnCardWebTest, TheVideoCardOfAPictureColumnOpensItsArticleUnderItsTitle)
{
    auto *feeds = new FeedsViewController;
    const auto clip = column(QStringLiteral("109"));
    ASSERT_TRUE(clip);
    feeds->setClip(clip);
    feeds->setLayoutType(clip->layout);
    auto *container = new JVNavigationBarViewController(feeds);
    feeds->setNavigationBar(container->navigationBar());
    showRoot(new JurvanNavigationController(container));
    auto *list = dynamic_cast<FeedsListTableViewController *>(feeds->contentController());
    ASSERT_NE(list, nullptr);
    // The rows arrive after the screen is shown, so the list is searched again on each poll; -1
    // means not found yet, and the index found doubles as the table row selected below.
    int row = -1;
    ASSERT_TRUE(waitUntil([&] {
        const auto &rows = list->nonheadlineArticles();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i)->articleId == QStringLiteral("3069"))
                row = i;
        }
        return row >= 0;
    }));
    ASSERT_TRUE(list->nonheadlineArticles().at(row)->videos);

    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, row));
    ArticleDetailViewController *page = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        page = qobject_cast<ArticleDetailViewController *>(feeds->navigationController()->topViewController());
        return page && page->webView() && page->webView()->hasLoaded();
    }, 20000));
    ArticleWebBody &web = *page->webView();
    auto *titleView = qobject_cast<ArticleTitleView *>(web.viewWithTag(ArticleDetailViewController::TitleViewTag));
    ASSERT_TRUE(titleView);
    // The walker skips text nodes of white space alone, which would give a misleading position. A
    // text node has no rectangle of its own, so a range around its contents is measured.
    const QVariant textTop = evaluate(web, QStringLiteral(
        "(function() {"
        " var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, {acceptNode: function(n) {"
        "  return n.data.trim() ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_SKIP; }});"
        " var range = document.createRange(); range.selectNodeContents(walker.nextNode());"
        " return range.getBoundingClientRect().top; })()"));
    // The title view lies inside the web body, so the text's top in the document compares directly
    // with the title's height.
    EXPECT_GE(textTop.toDouble(), titleView->frame().height());
    EXPECT_TRUE(waitUntil([&] { return web.frame().height() > titleView->frame().height(); }))
        << "the title view, with the source and the time, shows whole";
}

} // namespace
