/*
 * Runs real web pages inside the article screen and checks that the native layout around them
 * follows their content. An article's HTML is loaded into a web body, the body takes on the height
 * of its document, and the table header that holds it grows or shrinks with it. Font changes and
 * late pictures alter that height after the first display, so the tests wait for a measurement
 * instead of reading it once. Scripts evaluated in the page supply the other side of each
 * comparison. The last test uses a web body by itself to separate taps from other navigations.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/TableView.h"
#include "PlatformWeb/WebTestSupport.h"
#include "UICommon/Sheets/JVSDDropDownSheet.h"
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleFontMenu.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTitleView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTopBar.h"
#include "ViewControllers/Article/ArticleDetail/ArticleWebBody.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

namespace {

using articletest::ArticleScreenTest;
using webtest::evaluate;

// The style sheet the start-up data leaves in Documents.
const QByteArray styleSheet = "body{margin:0 12px;color:rgb(1, 2, 3);}body.sm{font-size:14px;}"
                              "body.mi{font-size:16px;}body.bi{font-size:20px;}body.t7-grey{background:rgb(250, 250, 250);}";

class ArticleWebBodyTest : public ArticleScreenTest
{
protected:
    // The style sheet must be on disk before a page opens. Its odd text colour and a font size for
    // each body class let a test tell from computed styles that this very sheet was applied.
    ArticleWebBodyTest() { pf::AtomicFile::write(JurvanSDLibrarySettings::getCssPath(), styleSheet); }

    // The sample articles link their style sheet on the platform's content host, which is the
    // local server here.
    ArticleDetailViewController *openWeb(const QString &articleId, bool waitForLoad = true)
    {
        // Changes the host inside the content before the article is handed to the page, as the
        // links are followed once the body loads.
        auto article = fetchArticle(articleId);
        article->content.replace(QStringLiteral("http://%1/").arg(ContentHost::DefaultName),
                                 QStringLiteral("http://%1/").arg(ContentHost::name()));
        auto *page = new ArticleDetailViewController;
        page->setArticle(article);
        showRoot(new JurvanNavigationController(page));
        // Without the wait the web view may not exist yet, so such a caller has to check for it.
        if (!waitForLoad)
            return page;
        EXPECT_TRUE(waitUntil([page] { return page->webView() && page->webView()->hasLoaded(); }, 20000));
        uitest::settle();
        return page;
    }
    // The property is joined on as a script name, so it is fontSize and not font-size. The answer
    // is the resolved value, such as 16px.
    static QString bodyStyle(pf::WebView &view, const char *property)
    {
        return evaluate(view, QStringLiteral("getComputedStyle(document.body).%1").arg(QLatin1String(property))).toString();
    }
};

// Whatever form the server's body takes (a whole document; the plain text of the video card in
// 图说云溪, which has no body tag), the text starts under the title view that lies over it.
TEST_F(ArticleWebBodyTest, AnHtmlArticleIsAsTallAsItsDocumentUnderItsTitle)
{
    // Finds the first text that is more than white space and measures it through a range, because
    // a text node has no rectangle of its own. This also works for a body of bare text without
    // elements around it.
    const QString firstTextTop = QStringLiteral(
        "(function() {"
        " var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, {acceptNode: function(n) {"
        "  return n.data.trim() ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_SKIP; }});"
        " var range = document.createRange(); range.selectNodeContents(walker.nextNode());"
        " return range.getBoundingClientRect().top; })()");
    for (const char *articleId : {"3102", "3069"}) {
        SCOPED_TRACE(articleId);
        ArticleDetailViewController *page = openWeb(QString::fromLatin1(articleId));
        ArticleWebBody *web = page->webView();
        ASSERT_TRUE(web);
        EXPECT_EQ(web->tag(), ArticleDetailViewController::WebBodyTag);
        EXPECT_TRUE(page->navigationBar()->fontButton()->isEnabled());

        // The title view lies over the spacer at the top of the document.
        auto *titleView = qobject_cast<ArticleTitleView *>(web->viewWithTag(ArticleDetailViewController::TitleViewTag));
        ASSERT_TRUE(titleView);
        EXPECT_EQ(titleView->frame().topLeft(), QPointF(0, 0));
        // The spacer is the first element of the body and as high as the title view, which keeps
        // the text from starting beneath it.
        EXPECT_EQ(evaluate(*web, "document.body.firstElementChild.getBoundingClientRect().height").toInt(),
                  int(titleView->frame().height()));
        EXPECT_GE(evaluate(*web, firstTextTop).toDouble(), titleView->frame().height());
        // The class mi selects the 16 pixel size, and t7-grey the background.
        EXPECT_EQ(evaluate(*web, "document.body.className").toString(), QStringLiteral("mi t7-grey"));

        // As tall as the document, and the header as tall as the body.
        ASSERT_TRUE(waitUntil([web] {
            // The height is adjusted after the document has been measured, hence the wait. A
            // difference below 1 is accepted because scrollHeight is a whole number.
            return qAbs(web->frame().height() - evaluate(*web, "document.documentElement.scrollHeight").toDouble()) < 1;
        }));
        EXPECT_EQ(page->tableView()->tableHeaderView()->frame().height(), web->frame().bottom());
    }
}

TEST_F(ArticleWebBodyTest, TheCachedStyleSheetAppliesAndChangeFontSwapsTheBodyClass)
{
    ArticleDetailViewController *page = openWeb(QStringLiteral("3102"));
    ArticleWebBody &web = *page->webView();
    EXPECT_EQ(bodyStyle(web, "color"), QStringLiteral("rgb(1, 2, 3)"));
    EXPECT_EQ(bodyStyle(web, "fontSize"), QStringLiteral("16px"));
    EXPECT_EQ(evaluate(web, "document.body.className").toString(), QStringLiteral("mi t7-grey"));
    // Remembers the height at 16 pixels, the mark for both the larger and the smaller font below.
    const qreal before = web.frame().height();

    page->applyFontSize(20);
    ASSERT_TRUE(waitUntil([&] { return bodyStyle(web, "fontSize") == QStringLiteral("20px"); }));
    // The order shows how the swap works: the old size class is taken out and the new one added at
    // the end, while the background class stays.
    EXPECT_EQ(evaluate(web, "document.body.className").toString(), QStringLiteral("t7-grey bi"));
    ASSERT_TRUE(waitUntil([&] { return web.frame().height() > before; }));
    // The header is resized in a step after the body, so it is waited for separately.
    EXPECT_TRUE(waitUntil([&] { return page->tableView()->tableHeaderView()->frame().height() == web.frame().bottom(); }));

    page->applyFontSize(14);
    // Falling below the height at 16 pixels, not just the one at 20, shows that the body does not
    // keep the tallest size it once had.
    ASSERT_TRUE(waitUntil([&] { return web.frame().height() < before; })) << "a smaller font shrinks the body again";
}

// The reader's font menu works on every web body: one that links no style sheet, and one that links
// the platform's own host rather than the cached copy.
TEST_F(ArticleWebBodyTest, TheFontMenuChangesABodyWhateverItsStyleSheetLink)
{
    for (const char *articleId : {"3001", "3102"}) {
        SCOPED_TRACE(articleId);
        auto *page = new ArticleDetailViewController;
        // Sets the article as fetched, without the host change of openWeb, so the link still names
        // the platform's own host.
        page->setArticle(fetchArticle(QString::fromLatin1(articleId)));
        showRoot(new JurvanNavigationController(page));
        ASSERT_TRUE(waitUntil([page] { return page->webView() && page->webView()->hasLoaded(); }, 20000));
        ArticleWebBody &web = *page->webView();
        EXPECT_EQ(bodyStyle(web, "fontSize"), QStringLiteral("16px"));

        page->fontNavigationButtonTapped();
        uitest::settle();
        JVSDDropDownSheet *sheet = page->fontMenu()->sheet();
        ASSERT_TRUE(sheet && sheet->isVisible());
        // Reports the choice of the large size straight to the menu, as the sheet would after a
        // tap.
        page->fontMenu()->dropDownSheetDidSelectTitle(sheet, QStringLiteral("大"), pf::IndexPath(0, 0));
        EXPECT_TRUE(waitUntil([&] { return bodyStyle(web, "fontSize") == QStringLiteral("20px"); }));
        // The font size is a stored setting, so it is put back for the second article, which is
        // expected to start at 16 pixels.
        PerAppSettings::setArticleFontSize(PerAppSettings::DefaultArticleFontSize);
    }
}

TEST_F(ArticleWebBodyTest, ALatePictureGrowsTheBody)
{
    // The delay has to be in place before the page asks for the picture. It leaves 1.5 seconds in
    // which the body is laid out without it.
    server.faults().inject("/portal.640.480.0.904", sample::Fault::delayed(std::chrono::milliseconds(1500)));
    // The load ends only once the picture is in; the document is drawn, and measured, before.
    ArticleDetailViewController *page = openWeb(QStringLiteral("3103"), false);
    // Waits for a real height instead of the end of the load, which would come too late to see the
    // body without its picture.
    ASSERT_TRUE(waitUntil([page] { return page->webView() && page->webView()->frame().height() > 100; }, 20000));
    ArticleWebBody &web = *page->webView();
    const qreal early = web.frame().height();
    // Asks for over 100 more, so that a small shift in the text does not pass for the picture.
    ASSERT_TRUE(waitUntil([&] { return web.frame().height() > early + 100; }, 10000));
    const auto headerHeight = [page] { return page->tableView()->tableHeaderView()->frame().height(); };
    // This article has a button below the body: 45 and 15 are added, so a body ending at 900 needs
    // a header of 960.
    EXPECT_TRUE(waitUntil([&] { return headerHeight() == web.frame().bottom() + 45 + 15; }))
        << "the source-page button below the body: header " << headerHeight() << ", body to " << web.frame().bottom();
}

TEST_F(ArticleWebBodyTest, ALinkTheReaderTapsGoesToThePageAndOtherNavigationsLoad)
{
    QList<QUrl> tapped;
    int loads = 0;
    // Records what the body reports, so the test can count loads and taps independently.
    ArticleWebBody::Handlers handlers;
    handlers.loaded = [&loads] { ++loads; };
    handlers.linkTapped = [&tapped](const QUrl &url) { tapped.append(url); };
    auto *web = new ArticleWebBody(QRectF(0, 64, 320, 400), handlers);
    window().addSubview(web);
    uitest::show(window());
    web->loadContent(QStringLiteral("<html><body><p><a id='next' href='/web/plain.html'>下一页</a></p>"
                                    "<p style='height:600px'>县城公交</p></body></html>"),
                     16, 0);
    ASSERT_TRUE(waitUntil([&] { return loads == 1; }, 20000));

    // Clicks the link by its id inside the page, which counts as the reader's own action.
    webtest::click(*web, QStringLiteral("next"));
    ASSERT_TRUE(waitUntil([&] { return !tapped.isEmpty(); }));
    // The link was written without a host; it arrives complete because the content is loaded with
    // the server as its base.
    EXPECT_EQ(tapped.first(), QUrl(QStringLiteral("http://%1/web/plain.html").arg(server.host())));
    // Nothing can be awaited when no load is expected, so events run for a while to give a wrong
    // one time to show.
    processEventsFor(200);
    EXPECT_EQ(loads, 1) << "a tapped link never loads in the body";

    // A script that changes the location is not a tap: the body loads the page itself and the list
    // of taps stays at one.
    evaluate(*web, "location.href = '/web/plain.html'");
    ASSERT_TRUE(waitUntil([&] { return loads == 2; }));
    EXPECT_EQ(tapped.size(), 1);
    EXPECT_EQ(web->url(), QUrl(QStringLiteral("http://%1/web/plain.html").arg(server.host())));
}

} // namespace
