#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"
#include "PlatformWeb/WebTestSupport.h"

#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleWebBody.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleActionButton.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleView.h"
#include "support/LocalServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {

using webtest::evaluate;

class LoggingDelegate : public ForumArticleViewDelegate
{
public:
    void forumArticleViewDidTapAvatar(ForumArticleView *) override {}
    void forumArticleViewDidTapLikeIcon(ForumArticleView *) override {}
    void forumArticleViewDidTapShareIcon(ForumArticleView *) override {}
    void forumArticleViewDidTapCommentIcon(ForumArticleView *) override {}
    void forumArticleViewDidTapImageId(ForumArticleView *, const QString &) override {}
    void forumArticleViewDidTapURL(ForumArticleView *, const QString &) override {}
    void forumArticleViewDidTapTel(ForumArticleView *, const QString &) override {}
    // As the page sizes its table header.
    void forumArticleViewDidFinishLoad(ForumArticleView *view) override
    {
        ++loads;
        heightWhenLoaded = view->contentSize().height();
        view->setFrame(QRectF(view->frame().topLeft(), view->contentSize()));
    }
    void forumArticleViewDidTapGroupProductView(ForumArticleView *, const QString &) override {}
    void forumArticleViewDidTapWebLink(ForumArticleView *, const QUrl &url) override { links.append(url); }

    int loads = 0;
    qreal heightWhenLoaded = 0;
    QList<QUrl> links;
};

// A document over the engine's 2 MB for a string whose bulk is a comment, so that the engine
// lays out only a page (a long text of that size keeps it busy for a minute), with a picture of
// the content host given by a relative address.
QString bulkyDocument()
{
    return QStringLiteral("<html><head><meta charset='utf-8'></head><body><p>街巷卷</p>"
                          "<img id='pic' src='/portal.200.200.0.201'><!--")
        + QString(2200 * 1024, QLatin1Char('x')) + QStringLiteral("--><p id='end'>全文完</p></body></html>");
}

// The forum post page's HTML bodies with the real engine, against the sample portal.
class ForumArticleWebBodyTest : public articletest::ArticleScreenTest
{
protected:
    ForumArticleWebBodyTest()
    {
        QFile css(LocalServer::bundledData() + QStringLiteral("/routes/api/css.json"));
        if (css.open(QIODevice::ReadOnly)) {
            const QJsonObject reply = QJsonDocument::fromJson(css.readAll()).object().value(QStringLiteral("reply")).toObject();
            pf::AtomicFile::write(JurvanSDLibrarySettings::getCssPath(),
                                  reply.value(QStringLiteral("article")).toString().toUtf8());
        }
    }

    ForumArticleView *showPost(const std::shared_ptr<JurvanArticle> &post)
    {
        auto *screen = new pf::ViewController;
        screen->view()->setBackgroundColor(Qt::white);
        view = new ForumArticleView(QRectF(0, 20, 320, 0), screen->view());
        view->setDelegate(&delegate);
        showRoot(screen);
        view->setArticle(post);
        EXPECT_TRUE(waitUntil([this] { return view->isBodyShown(); }, 30000));
        view->setFrame(QRectF(QPointF(0, 20), view->contentSize()));
        uitest::settle();
        return view;
    }
    bool bodyFitsItsDocument() const
    {
        ArticleWebBody &web = *view->webView();
        const qreal document = evaluate(web, "document.documentElement.scrollHeight").toDouble();
        return qAbs(web.frame().height() - document) < 1
            && view->containerView()->frame().height() == web.frame().height();
    }

    LoggingDelegate delegate;
    QPointer<ForumArticleView> view;
};

} // namespace

TEST_F(ForumArticleWebBodyTest, AnHtmlPostTakesTheForumsClassesAndIsAsTallAsItsDocument)
{
    showPost(fetchArticle(QStringLiteral("3303")));
    ArticleWebBody &web = *view->webView();
    EXPECT_FALSE(web.isHidden());
    EXPECT_TRUE(web.documentResource().isEmpty()) << "a small body loads as a string";
    EXPECT_EQ(evaluate(web, "document.body.className").toString(), QStringLiteral("mi t7-grey new-bg"));
    ASSERT_TRUE(waitUntil([this] { return bodyFitsItsDocument(); }));
    EXPECT_EQ(view->contentSize().height(), view->likeButton()->frame().bottom() + 20);
    EXPECT_GE(delegate.loads, 1);
    EXPECT_EQ(delegate.heightWhenLoaded, view->contentSize().height());
    EXPECT_TRUE(uitest::waitForRest(&window()));
    webtest::waitForDrawing(web);
    writeShot(QStringLiteral("forum-body-web"));
    EXPECT_TRUE(uitest::showsTexts(view, {QStringLiteral("云溪小编"), QStringLiteral("七月起城区分时供水检修通知")}));
    EXPECT_TRUE(evaluate(web, "document.body.innerText").toString().contains(QStringLiteral("县水务公司通知")));
}

// A link the reader taps goes to the page; nothing a script starts replaces the post, and the
// link that follows the script's attempt shows that the attempt was decided by then.
TEST_F(ForumArticleWebBodyTest, OnlyThePostsOwnDocumentLoadsInTheBody)
{
    auto post = fetchArticle(QStringLiteral("3303"));
    post->content = QStringLiteral("<html><body><p>县水务公司通知</p>"
                                   "<p><a id='water' href='http://yunxi.example.cn/water'>水务公告</a></p></body></html>");
    showPost(post);
    ArticleWebBody &web = *view->webView();
    const QUrl shown = web.url();
    evaluate(web, "location.href = '/web/plain.html'");
    webtest::click(web, QStringLiteral("water"));
    ASSERT_TRUE(waitUntil([this] { return !delegate.links.isEmpty(); }));
    EXPECT_EQ(delegate.links, QList<QUrl>{QUrl(QStringLiteral("http://yunxi.example.cn/water"))});
    uitest::settle();
    EXPECT_EQ(web.url(), shown);
    EXPECT_TRUE(evaluate(web, "document.body.innerText").toString().contains(QStringLiteral("县水务公司通知")));
    EXPECT_TRUE(server.requests().to(QStringLiteral("/web/plain.html")).isEmpty());
}

// Over 2 MB a body cannot travel as a string: the app's scheme serves it whole, relative
// addresses still reach the content host, and the block takes its height.
TEST_F(ForumArticleWebBodyTest, APostOverTwoMegabytesIsServedWholeByTheAppsScheme)
{
    auto post = fetchArticle(QStringLiteral("3304"));
    post->content = bulkyDocument();
    ASSERT_FALSE(pf::WebView::fitsStringDocument(post->content));
    showPost(post);
    ArticleWebBody &web = *view->webView();
    EXPECT_FALSE(web.documentResource().isEmpty());
    EXPECT_EQ(evaluate(web, "document.getElementById('end').innerText").toString(), QStringLiteral("全文完"));
    EXPECT_EQ(evaluate(web, "document.body.className").toString(), QStringLiteral("mi t7-grey new-bg"));
    EXPECT_GT(evaluate(web, "document.getElementById('pic').naturalWidth").toInt(), 0);
    ASSERT_TRUE(waitUntil([this] { return bodyFitsItsDocument(); }));
    EXPECT_GT(web.frame().height(), 100);
}

// The article page shares the web body: a large article shows there too.
TEST_F(ForumArticleWebBodyTest, TheArticlePageShowsALargeBodyToo)
{
    auto article = fetchArticle(QStringLiteral("3102"));
    article->content = bulkyDocument();
    ASSERT_FALSE(pf::WebView::fitsStringDocument(article->content));
    auto *page = new ArticleDetailViewController;
    page->setArticle(article);
    showRoot(new JurvanNavigationController(page));
    ASSERT_TRUE(waitUntil([page] { return page->webView() && page->webView()->hasLoaded(); }, 30000));
    ArticleWebBody &web = *page->webView();
    EXPECT_FALSE(web.documentResource().isEmpty());
    EXPECT_EQ(evaluate(web, "document.getElementById('end').innerText").toString(), QStringLiteral("全文完"));
    EXPECT_TRUE(waitUntil([&] {
        return qAbs(web.frame().height() - evaluate(web, "document.documentElement.scrollHeight").toDouble()) < 1;
    }));
}

// A picture that comes after the load (one a script of the post adds) grows the body, and the page
// hears of it again with the new height.
TEST_F(ForumArticleWebBodyTest, ALatePictureGrowsTheBlockAndTellsThePageAgain)
{
    server.faults().inject("/portal.640.480.0.904", sample::Fault::delayed(std::chrono::milliseconds(500)));
    auto post = fetchArticle(QStringLiteral("3303"));
    post->content = QStringLiteral("<html><body><p>灯会</p></body></html>");
    showPost(post);
    const qreal early = view->contentSize().height();
    const int loads = delegate.loads;
    evaluate(*view->webView(), "var late = new Image(); late.src = '/portal.640.480.0.904';"
                               " document.body.appendChild(late); 1");
    ASSERT_TRUE(waitUntil([&] { return view->contentSize().height() > early + 100; }, 10000));
    ASSERT_TRUE(waitUntil([&] { return delegate.heightWhenLoaded == view->contentSize().height(); }));
    EXPECT_GT(delegate.loads, loads);
}
