#include "support/LocalServer.h"
#include "support/WaitUntil.h"
#include "PlatformWeb/WebTestSupport.h"

#include "Platform/UI/Screen.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ViewRenderer.h"
#include "Platform/UI/Window.h"
#include "PlatformWeb/WebError.h"
#include "PlatformWeb/WebProfile.h"
#include "PlatformWeb/WebResources.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace pf;
using webtest::evaluate;

namespace {

QString failure(WebError::Code code)
{
    return QStringLiteral("fail %1").arg(code);
}

class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = makeView(&window, window.bounds());
        window.makeKeyAndVisible();
    }

    WebView *makeView(View *superview, const QRectF &frame)
    {
        auto *made = new WebView(frame);
        superview->addSubview(made);
        made->setDelegate(&delegate);
        made->setScriptBridgeDelegate(&delegate);
        made->setScriptBridgeHost(server.host());
        return made;
    }

    QUrl page(const QString &path) const { return QUrl(server.baseUrl() + path); }
    void open(const QString &path)
    {
        const int finished = delegate.count("finish");
        view->load(page(path));
        ASSERT_TRUE(delegate.waitForFinishes(finished + 1)) << path.toStdString();
    }
    int requestsTo(const QString &path) { return int(server.requests().to(path).size()); }

    LocalServer server;
    Window window;
    WebView *view = nullptr;
    webtest::RecordingDelegate delegate;
};

TEST_F(WebViewTest, LoadsAPageAndReportsItsHeight)
{
    open("/web/links.html");
    EXPECT_EQ(delegate.events, (QStringList{"start", "finish"}));
    EXPECT_EQ(view->title(), QStringLiteral("云溪生活 · 便民指南"));
    ASSERT_TRUE(waitUntil([&] { return view->contentHeight() > 0; }));
    const qreal documentHeight = evaluate(*view, "document.documentElement.scrollHeight").toDouble();
    EXPECT_GT(documentHeight, window.bounds().height());
    EXPECT_EQ(view->contentHeight(), documentHeight);
    EXPECT_EQ(delegate.heights.value(delegate.heights.size() - 1), documentHeight);

    // The page as the user sees it, for a look.
    webtest::waitForDrawing(*view);
    const QString shot = QDir(QCoreApplication::applicationDirPath()).filePath("web-links-page.png");
    ASSERT_TRUE(ViewRenderer::writePng(&window, shot));
}

TEST_F(WebViewTest, OnlyScriptBridgeCallsReachTheApp)
{
    LocalServer other;
    open("/web/links.html");
    view->load(page("/web/bridge.html?other=" + other.host()));
    ASSERT_TRUE(waitUntil([&] { return delegate.calls.size() >= 2 && requestsTo("/jsapix/share") == 1; }));
    ASSERT_TRUE(waitUntil([&] { return other.requests().to("/jsapi/share").size() == 1; }));
    ASSERT_TRUE(delegate.waitForFinishes(2)) << "the page's own load ends";
    processEventsFor(100); // no further call or report

    const QStringList shared{"油菜花节", "a b&c=d+e", "", "http://127.0.0.1/x?y=1", "100%", "第六项"};
    EXPECT_EQ(delegate.calls.size(), 2);
    EXPECT_TRUE(delegate.calls.contains(std::pair<QString, QStringList>("close", {})));
    EXPECT_TRUE(delegate.calls.contains(std::pair<QString, QStringList>("share", shared)));
    // Calls never load: the platform's host saw none of them, the page stayed, and the
    // delegate was never asked about them.
    for (const auto &request : server.requests().all())
        EXPECT_FALSE(request.path.startsWith("/jsapi/")) << request.path.toStdString();
    EXPECT_EQ(view->url(), page("/web/bridge.html?other=" + other.host()));
    for (const WebNavigation &navigation : delegate.navigations)
        EXPECT_FALSE(navigation.url.path().startsWith("/jsapi/")) << navigation.url.toString().toStdString();
    EXPECT_EQ(delegate.events, (QStringList{"start", "finish", "start", "finish"}));
}

TEST_F(WebViewTest, LinksToOtherSchemesAreRefused)
{
    open("/web/links.html");
    delegate.events.clear();
    // The engine drops the first two without a load at all; the others fail once each.
    for (const char *link : {"javascript", "file", "ftp", "intent", "qrc"}) {
        const qsizetype failures = delegate.events.size();
        webtest::click(*view, link);
        if (QByteArray(link) != "javascript" && QByteArray(link) != "file") {
            ASSERT_TRUE(waitUntil([&] { return delegate.events.size() > failures; })) << link;
        }
    }
    processEventsFor(150);
    EXPECT_EQ(delegate.events, QStringList(3, failure(WebError::UnsupportedScheme)));
    EXPECT_EQ(delegate.navigations.size(), 1); // the page's own load only
    EXPECT_EQ(view->url(), page("/web/links.html"));
    EXPECT_EQ(view->title(), QStringLiteral("云溪生活 · 便民指南")); // the javascript: link did not run
}

TEST_F(WebViewTest, TheAppsOwnLoadsOfOtherSchemesFailOnceWithoutTheEngine)
{
    for (const char *address : {"file:///etc/hostname", "ftp://127.0.0.1/a", "javascript:void(0)", "data:text/html,x",
                                "about:blank", "qrc:/a", "intent://open#Intent;end", "not an address"}) {
        delegate.events.clear();
        view->load(QUrl(address));
        ASSERT_TRUE(waitUntil([&] { return !delegate.events.isEmpty(); })) << address;
        processEventsFor(50);
        EXPECT_EQ(delegate.events, QStringList{failure(WebError::UnsupportedScheme)}) << address;
    }
    delegate.events.clear();
    view->loadHtml("<p>" + QString(2 * 1024 * 1024, QLatin1Char('x')), page("/web/"));
    ASSERT_TRUE(waitUntil([&] { return !delegate.events.isEmpty(); }));
    EXPECT_EQ(delegate.events, QStringList{failure(WebError::DocumentTooLarge)});
    EXPECT_TRUE(delegate.navigations.isEmpty());
}

TEST_F(WebViewTest, NavigationsSayHowTheyCameAbout)
{
    open("/web/links.html");
    webtest::click(*view, "plain");
    ASSERT_TRUE(delegate.waitForFinishes(2));
    open("/web/links.html");
    webtest::click(*view, "redirect");
    ASSERT_TRUE(delegate.waitForFinishes(4));
    open("/web/links.html#navigate");
    ASSERT_TRUE(delegate.waitForFinishes(6));
    view->reload();
    ASSERT_TRUE(delegate.waitForFinishes(7));

    using Type = WebNavigationType;
    const QList<std::pair<QUrl, Type>> expected{
        {page("/web/links.html"), Type::Typed},
        {page("/web/plain.html"), Type::LinkClicked},
        {page("/web/links.html"), Type::Typed},
        {page("/web/redirect?to=/web/plain.html"), Type::LinkClicked},
        {page("/web/plain.html"), Type::Redirect},
        {page("/web/links.html#navigate"), Type::Typed},
        {page("/web/plain.html"), Type::Other}, // the page's script after its load, untouched
        {page("/web/plain.html"), Type::Reload},
    };
    QList<std::pair<QUrl, Type>> seen;
    for (const WebNavigation &navigation : delegate.navigations) {
        EXPECT_TRUE(navigation.isMainFrame);
        seen.append({navigation.url, navigation.type});
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(WebViewTest, ARefusedNavigationLoadsAndReportsNothing)
{
    delegate.refuses = [](const WebNavigation &navigation) { return navigation.url.path() == "/web/plain.html"; };
    open("/web/links.html");
    webtest::click(*view, "plain");
    ASSERT_TRUE(waitUntil([&] { return delegate.navigations.size() == 2; }));
    processEventsFor(200);
    EXPECT_EQ(delegate.events, (QStringList{"start", "finish"}));
    EXPECT_EQ(requestsTo("/web/plain.html"), 0);
    EXPECT_EQ(view->url(), page("/web/links.html"));

    // A refused redirect ends the load that had started.
    webtest::click(*view, "redirect");
    ASSERT_TRUE(waitUntil([&] { return delegate.events.size() == 4; }));
    EXPECT_EQ(delegate.events.mid(2), (QStringList{"start", failure(WebError::Cancelled)}));
    EXPECT_EQ(requestsTo("/web/plain.html"), 0);
}

TEST_F(WebViewTest, AFailedOrStoppedLoadEndsOnce)
{
    view->load(QUrl("http://127.0.0.1:1/web/links.html"));
    ASSERT_TRUE(waitUntil([&] { return delegate.events.size() == 2; }));
    EXPECT_EQ(delegate.events, (QStringList{"start", failure(WebError::LoadFailed)}));

    server.faults().inject("/web/plain.html", sample::Fault::delayed(std::chrono::milliseconds(2000)));
    view->load(page("/web/plain.html"));
    ASSERT_TRUE(waitUntil([&] { return delegate.events.size() == 3; }));
    EXPECT_TRUE(view->isLoading());
    view->stop();
    ASSERT_TRUE(waitUntil([&] { return delegate.events.size() == 4; }));
    processEventsFor(100);
    EXPECT_EQ(delegate.events.mid(2), (QStringList{"start", failure(WebError::Cancelled)}));
    EXPECT_FALSE(view->isLoading());
}

TEST_F(WebViewTest, HeadersReachOnlyTheHostsTheirRulesName)
{
    LocalServer other;
    view->requestHeaders().add(WebRequestHeaders::everyHost(), [] { return WebHeaderList{{"X-App", "portal"}}; });
    view->requestHeaders().add(WebRequestHeaders::onlyHost(server.host()),
                               [] { return WebHeaderList{{"Auth", "secret-token"}}; });
    // A picture from the other host inside a page of the platform's, then a redirect across.
    view->loadHtml(QStringLiteral("<!DOCTYPE html><img src=\"%1/elsewhere.20.20.0.1\">").arg(other.baseUrl()),
                   page("/article/"));
    ASSERT_TRUE(delegate.waitForFinishes(1));
    ASSERT_EQ(other.requests().to("/elsewhere.20.20.0.1").size(), 1);
    view->load(page("/web/redirect?to=" + other.baseUrl() + "/web/plain.html"));
    ASSERT_TRUE(delegate.waitForFinishes(2));
    // The redirect went afresh, as one load the delegate decided once.
    EXPECT_EQ(delegate.events, (QStringList{"start", "finish", "start", "finish"}));
    ASSERT_EQ(delegate.navigations.size(), 3);
    EXPECT_EQ(delegate.navigations[2].url, QUrl(other.baseUrl() + "/web/plain.html"));
    EXPECT_EQ(delegate.navigations[2].type, WebNavigationType::Redirect);
    EXPECT_EQ(view->url(), QUrl(other.baseUrl() + "/web/plain.html"));

    const auto platformRequest = server.requests().lastTo("/web/redirect");
    ASSERT_TRUE(platformRequest);
    EXPECT_EQ(platformRequest->header("Auth"), "secret-token");
    EXPECT_EQ(platformRequest->header("X-App"), "portal");
    for (const QString path : {"/elsewhere.20.20.0.1", "/web/plain.html"}) {
        const auto elsewhere = other.requests().lastTo(path);
        ASSERT_TRUE(elsewhere) << path.toStdString();
        EXPECT_EQ(elsewhere->header("Auth"), "") << path.toStdString();
        EXPECT_EQ(elsewhere->header("X-App"), "portal") << path.toStdString();
    }
}

TEST_F(WebViewTest, AStringDocumentTakesItsStyleSheetFromTheAppsScheme)
{
    WebProfile::shared().resources().setResource("styles/article.css",
        "p { color: rgb(1, 2, 3); } body.font20 p { font-size: 20px; }", "text/css");
    view->addUserScript("function changeFont(name) { document.body.className = name; }");
    view->loadHtml(QStringLiteral(
        "<!DOCTYPE html><html><head><link rel=\"stylesheet\" href=\"%1\"></head>"
        "<body class=\"font14\"><p id=\"text\">油菜花开了</p><a id=\"next\" href=\"plain.html\">下一页</a>"
        "<script>addEventListener('load', function () {"
        " document.body.dataset.seen = typeof changeFont; });</script></body></html>")
                       .arg(WebResources::url("styles/article.css").toString()),
                   page("/web/"));
    ASSERT_TRUE(delegate.waitForFinishes(1));
    EXPECT_EQ(delegate.navigations.value(0).url, page("/web/"));
    EXPECT_EQ(delegate.navigations.value(0).type, WebNavigationType::Typed);

    EXPECT_EQ(evaluate(*view, "getComputedStyle(document.getElementById('text')).color").toString(), "rgb(1, 2, 3)");
    // Relative references follow the base address.
    EXPECT_EQ(evaluate(*view, "document.getElementById('next').href").toString(), page("/web/plain.html").toString());
    // The injected function is the app's: the page's scripts do not see it.
    EXPECT_EQ(evaluate(*view, "document.body.dataset.seen").toString(), "undefined");
    evaluate(*view, "changeFont('font20')");
    EXPECT_EQ(evaluate(*view, "getComputedStyle(document.getElementById('text')).fontSize").toString(), "20px");
}

TEST_F(WebViewTest, APagesDialogsNeitherShowNorBlock)
{
    view->loadHtml("<!DOCTYPE html><script>alert('提示'); var ok = confirm('确定吗？');"
                   " var name = prompt('名字', '阿明'); document.title = ok + ',' + name;</script>",
                   page("/web/"));
    ASSERT_TRUE(delegate.waitForFinishes(1));
    EXPECT_EQ(view->title(), "false,null");
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1); // the phone's window only
}

TEST_F(WebViewTest, FittedViewIsAsTallAsItsDocumentAndLeavesTheWheelToItsScroller)
{
    server.faults().inject("/web-late.320.400.0.1", sample::Fault::delayed(std::chrono::milliseconds(400)));
    auto *scroller = new ScrollView(window.bounds());
    window.addSubview(scroller);
    delete view;
    view = makeView(scroller, QRectF(0, 0, 320, 100));
    view->setFitsContentHeight(true);

    view->load(page("/web/height.html"));
    ASSERT_TRUE(waitUntil([&] { return view->frame().height() == 1000; })) << view->frame().height();
    // A late picture grows the page, and the view with it. The page has it put in only now, as
    // the view could measure a page that loads it only once it has come.
    evaluate(*view, "var late = document.createElement('img'); late.src = '/web-late.320.400.0.1';"
                    " document.body.appendChild(late)");
    ASSERT_TRUE(waitUntil([&] { return view->frame().height() == 1400; }));
    EXPECT_EQ(view->contentHeight(), 1400);
    // The delegate hears of it on a later turn.
    EXPECT_TRUE(waitUntil([&] { return delegate.heights.last() == 1400; })) << delegate.heights.last();
    // A smaller document (a font change) shrinks it again.
    evaluate(*view, "document.querySelector('.block').style.height = '500px'");
    ASSERT_TRUE(waitUntil([&] { return view->frame().height() == 900; }));

    scroller->setContentSize(QSizeF(320, 900));
    QTest::qWait(0);
    const QPoint over = view->mapTo(&window, view->pointToWidget(QPointF(160, 300)).toPoint());
    QWidget *input = window.childAt(over);
    ASSERT_TRUE(input);
    QWheelEvent wheel(input->mapFrom(&window, QPointF(over)), window.mapToGlobal(QPointF(over)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(input, &wheel);
    EXPECT_GT(scroller->contentOffset().y(), 0);
    processEventsFor(100);
    EXPECT_EQ(evaluate(*view, "window.scrollY").toDouble(), 0);
}

// Shown, a fitted view stays within a screen until the document's first frame is out; a view the
// engine does not draw must grow all the same.
TEST_F(WebViewTest, FittedViewGrowsToALongDocumentShownOrNot)
{
    for (const bool shown : {true, false}) {
        Window hidden;
        View *host = shown ? static_cast<View *>(&window) : &hidden;
        auto *fitted = makeView(host, QRectF(0, 0, 320, 100));
        fitted->setFitsContentHeight(true);
        delegate.heights.clear();
        fitted->load(page("/web/height.html"));
        ASSERT_TRUE(waitUntil([&] { return fitted->frame().height() == 1000; })) << shown;
        for (const qreal height : delegate.heights.mid(0, delegate.heights.size() - 1))
            EXPECT_LE(height, Screen::main().bounds().height()) << shown;
        delete fitted;
    }
}

} // namespace
