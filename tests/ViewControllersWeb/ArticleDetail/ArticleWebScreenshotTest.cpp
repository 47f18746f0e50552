#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"
#include "PlatformWeb/WebTestSupport.h"

#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTitleView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleWebBody.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "support/LocalServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// An HTML article drawn to screenshots/article-web.png beside the test program, with the style
// sheet the sample portal's start-up data carries.
class ArticleWebScreenshotTest : public articletest::ArticleScreenTest
{
};

TEST_F(ArticleWebScreenshotTest, HtmlArticle)
{
    QFile css(LocalServer::bundledData() + QStringLiteral("/routes/api/css.json"));
    ASSERT_TRUE(css.open(QIODevice::ReadOnly));
    const QJsonObject reply = QJsonDocument::fromJson(css.readAll()).object().value(QStringLiteral("reply")).toObject();
    pf::AtomicFile::write(JurvanSDLibrarySettings::getCssPath(), reply.value(QStringLiteral("article")).toString().toUtf8());

    auto article = fetchArticle(QStringLiteral("3102"));
    article->content.replace(QStringLiteral("http://%1/").arg(ContentHost::DefaultName),
                             QStringLiteral("http://%1/").arg(ContentHost::name()));
    auto *page = new ArticleDetailViewController;
    page->setArticle(article);
    showRoot(new JurvanNavigationController(page));
    ASSERT_TRUE(waitUntil([page] { return page->webView() && page->webView()->hasLoaded(); }, 20000));
    EXPECT_TRUE(uitest::waitForRest(&window()));
    webtest::waitForDrawing(*page->webView());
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
}

} // namespace
