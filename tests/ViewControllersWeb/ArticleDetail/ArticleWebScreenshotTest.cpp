#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"
#include "PlatformWeb/WebTestSupport.h"

#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/ViewRenderer.h"
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTitleView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleToolbarView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleWebBody.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "support/LocalServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// An HTML article drawn to screenshots/article-web.png beside the test program, with the style
// sheet the sample portal's start-up data carries.
class ArticleWebScreenshotTest : public articletest::ArticleScreenTest
{
protected:
    // Article 3102 with the style sheet the sample portal's start-up data carries, once its body
    // has loaded and drawn.
    ArticleDetailViewController *openStyledArticle()
    {
        QFile css(LocalServer::bundledData() + QStringLiteral("/routes/api/css.json"));
        EXPECT_TRUE(css.open(QIODevice::ReadOnly));
        const QJsonObject reply = QJsonDocument::fromJson(css.readAll()).object().value(QStringLiteral("reply")).toObject();
        pf::AtomicFile::write(JurvanSDLibrarySettings::getCssPath(), reply.value(QStringLiteral("article")).toString().toUtf8());

        article = fetchArticle(QStringLiteral("3102"));
        article->content.replace(QStringLiteral("http://%1/").arg(ContentHost::DefaultName),
                                 QStringLiteral("http://%1/").arg(ContentHost::name()));
        auto *page = new ArticleDetailViewController;
        page->setArticle(article);
        showRoot(new JurvanNavigationController(page));
        EXPECT_TRUE(waitUntil([page] { return page->webView() && page->webView()->hasLoaded(); }, 20000));
        EXPECT_TRUE(uitest::waitForRest(&window()));
        if (page->webView()) {
            webtest::waitForDrawing(*page->webView());
            EXPECT_TRUE(waitUntil([page] { return showsBody(*page->webView()); }));
        }
        return page;
    }
    // Whether the view's picture has the body's dark text under the title view.
    static bool showsBody(ArticleWebBody &web)
    {
        const QImage picture = pf::ViewRenderer::render(&web, 1);
        const int top = int(web.viewWithTag(ArticleDetailViewController::TitleViewTag)->frame().bottom());
        for (int y = top; y < std::min(picture.height(), top + 60); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qGray(picture.pixel(x, y)) < 128)
                    return true;
            }
        }
        return false;
    }

    std::shared_ptr<JurvanArticle> article;
};

TEST_F(ArticleWebScreenshotTest, HtmlArticle)
{
    ArticleDetailViewController *page = openStyledArticle();
    ASSERT_TRUE(page->webView());
    writeShot(QStringLiteral("article-web"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {article->title, QStringLiteral("2024-5-27"), QStringLiteral("云溪日报")}));
    // The body is the article's, drawn with the portal's style sheet.
    const QString body = webtest::evaluate(*page->webView(), QStringLiteral("document.body.innerText")).toString();
    EXPECT_FALSE(body.trimmed().isEmpty());
    EXPECT_TRUE(article->content.contains(body.trimmed().left(8))) << body.toStdString();
    EXPECT_GT(webtest::evaluate(*page->webView(), QStringLiteral("document.styleSheets.length")).toInt(), 0);

    // The body's text starts on the title's margin, not beside it.
    const auto titles = window().findChildren<ArticleTitleView *>();
    ASSERT_EQ(titles.size(), 1);
    const pf::Label *title = titles.first()->articleTitle();
    const qreal titleLeft = title->convertPointTo(QPointF(0, 0), nullptr).x();
    const qreal bodyLeft = page->webView()->convertPointTo(QPointF(0, 0), nullptr).x()
        + webtest::evaluate(*page->webView(), QStringLiteral("document.querySelector('p').getBoundingClientRect().left"))
              .toDouble();
    EXPECT_NEAR(bodyLeft, titleLeft, 0.5);
    // And 10 points under the title view, as a native body does.
    const qreal firstLineTop =
        webtest::evaluate(*page->webView(), QStringLiteral("document.querySelector('p').getBoundingClientRect().top")).toDouble();
    EXPECT_NEAR(firstLineTop - titles.first()->frame().height(), 10, 0.5);
}

// At the large font the body lies under the toolbar wherever the page is scrolled: the toolbar
// hides it whole (its picture stays the same over other parts of the body), and at the end of
// the page the body ends on the toolbar's top. Drawn to screenshots/article-web-large.png.
TEST_F(ArticleWebScreenshotTest, TheBodyAtTheLargeFontNeverShowsThroughTheToolbar)
{
    PerAppSettings::setArticleFontSize(20);
    ArticleDetailViewController *page = openStyledArticle();
    ArticleWebBody *web = page->webView();
    ASSERT_TRUE(web);
    EXPECT_EQ(webtest::evaluate(*web, QStringLiteral("getComputedStyle(document.body).fontSize")).toString(),
              QStringLiteral("20px"));
    writeShot(QStringLiteral("article-web-large"));
    const pf::View *toolbar = page->toolbar();
    const QRectF toolbarArea = toolbar->convertRectTo(toolbar->bounds(), nullptr);
    const QRect toolbarPixels = QRectF(toolbarArea.topLeft() * 2, toolbarArea.size() * 2).toRect();
    const QImage atTop = pf::ViewRenderer::render(&window(), 2).copy(toolbarPixels);

    pf::TableView *table = page->tableView();
    const qreal top = table->contentOffset().y();
    const qreal end = table->contentSize().height() + table->contentInset().bottom() - table->bounds().height();
    ASSERT_GT(end - top, 100) << "the body is longer than a screen";
    for (const qreal offset : {(top + end) / 2, end}) {
        SCOPED_TRACE(offset);
        table->setContentOffset(QPointF(0, offset));
        EXPECT_TRUE(uitest::waitForRest(&window()));
        webtest::waitForDrawing(*web);
        EXPECT_TRUE(pf::ViewRenderer::render(&window(), 2).copy(toolbarPixels) == atTop) << "the body shows through";
    }
    const qreal bodyEnd = page->tableView()->tableHeaderView()->convertRectTo(
                              page->tableView()->tableHeaderView()->bounds(), nullptr).bottom();
    EXPECT_LE(web->convertRectTo(web->bounds(), nullptr).bottom(), bodyEnd);
    EXPECT_LE(bodyEnd, toolbarArea.top() + 0.5) << "the end of the page rests on the toolbar";
}

} // namespace
