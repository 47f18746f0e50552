/*
 * Shows a forum post with an HTML body on its full page and checks that the page's header takes
 * the height the body settles at. The test stores the style sheet, opens the page, and then waits
 * in turn for the body, the first page of the list and the fitted height. Only after these waits
 * are the picture written and the sizes compared.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"
#include "PlatformWeb/WebTestSupport.h"

#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleWebBody.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleDetailViewController.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleView.h"
#include "support/LocalServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The post page over an HTML post with the real web engine, drawn to
// screenshots/forum-page-web.png beside the test program.
class ForumArticleWebPageTest : public articletest::ArticleScreenTest
{
};

TEST_F(ForumArticleWebPageTest, AnHtmlPostHeadsThePageAtItsFittedHeight)
{
    QFile css(LocalServer::bundledData() + QStringLiteral("/routes/api/css.json"));
    ASSERT_TRUE(css.open(QIODevice::ReadOnly));
    const QJsonObject reply = QJsonDocument::fromJson(css.readAll()).object().value(QStringLiteral("reply")).toObject();
    // Written before the page is created, so that the style sheet is on disk by the time the body
    // is put together.
    pf::AtomicFile::write(JurvanSDLibrarySettings::getCssPath(), reply.value(QStringLiteral("article")).toString().toUtf8());

    auto post = fetchArticle(QStringLiteral("3303"));
    // A post that is not HTML would leave nothing for the web checks below to measure.
    ASSERT_TRUE(post && post->isHtmlContent);
    auto *page = new ForumArticleDetailViewController;
    page->setArticle(post);
    showRoot(new JurvanNavigationController(page));
    ASSERT_TRUE(waitUntil([page] { return page->articleView()->isBodyShown(); }, 20000));
    ASSERT_TRUE(waitUntil([page] { return !page->paging().isLoadingFirstPage(); }));
    ArticleWebBody *web = page->articleView()->webView();
    // Being shown does not mean being fitted: the frame may follow the document's height later, so
    // both are read again on each poll, with less than one point of difference allowed.
    ASSERT_TRUE(waitUntil([&] {
        const qreal document = webtest::evaluate(*web, QStringLiteral("document.documentElement.scrollHeight")).toDouble();
        return qAbs(web->frame().height() - document) < 1;
    }, 10000));
    EXPECT_TRUE(uitest::waitForRest(&window()));
    webtest::waitForDrawing(*web);
    writeShot(QStringLiteral("forum-page-web"));

    EXPECT_TRUE(uitest::showsTexts(&window(), {ForumArticleDetailViewController::Title, post->title, post->creator->userName}));
    ArticleWebBody *body = web;
    EXPECT_GT(body->frame().height(), 100);
    // The header holds the whole post, so its height is the content height of the post view, not
    // that of the web body alone.
    EXPECT_EQ(page->headerView()->frame().height(), page->articleView()->contentSize().height());
    const QString text = webtest::evaluate(*body, QStringLiteral("document.body.innerText")).toString();
    EXPECT_TRUE(text.contains(QStringLiteral("供水"))) << text.toStdString();
}

} // namespace
