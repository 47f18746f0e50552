#include "PlatformWeb/WebTestSupport.h"
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Config/WelmAppHostInfo.h"
#include "Platform/UI/ViewRenderer.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"
#include "ViewControllers/BaseViewController/ShareActionViewDelegate.h"
#include "ViewControllers/BaseViewController/WebViewController.h"
#include "support/LocalServer.h"
#include "support/ScopedScreenRegistrations.h"

#include <QCoreApplication>
#include <QDir>

namespace {

using frametest::FrameTest;

// A web page that writes down the script calls that reach it.
class RecordingPage : public WebViewController
{
    Q_OBJECT

public:
    QList<std::pair<QString, QStringList>> calls;

    void jsAPIInvokeMethod(const QString &method, const QStringList &params) override
    {
        calls.append({method, params});
        WebViewController::jsAPIInvokeMethod(method, params);
    }
};

// Stands in for the sharing screens' panels: takes the settings a page hands over and tells the
// page it shows.
class TestSharePanel : public pf::View
{
    Q_OBJECT
    Q_PROPERTY(QObject *delegate READ delegateObject WRITE setDelegateObject)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QStringList shareParameters MEMBER shareParameters)

public:
    QString title;
    QStringList shareParameters;
    QPointer<QObject> delegate;

    QObject *delegateObject() const { return delegate; }
    void setDelegateObject(QObject *object) { delegate = object; }
    Q_INVOKABLE void showInView(pf::View *view)
    {
        view->addSubview(this);
        if (auto *receiver = dynamic_cast<ShareActionViewDelegate *>(delegate.data()))
            receiver->shareActionViewDidShow(this);
    }
};

class WebBaseViewControllerTest : public FrameTest
{
protected:
    WebBaseViewControllerTest()
    {
        WelmAppHostInfo::info().setMainHost(server.host());
        for (const QString &name : {QStringLiteral("ShareTextActionView"), QStringLiteral("ShareActionView")}) {
            registrations.registerClass(name, [this, name](const ScreenRequest &) {
                auto panel = std::make_unique<TestSharePanel>();
                panel->setObjectName(name);
                panels.append(panel.get());
                return panel;
            });
        }
        page = new RecordingPage;
        page->setTitle(QStringLiteral("活动"));
    }

    void open(const QString &path)
    {
        page->setOrginURL(server.baseUrl() + path);
        showRoot(new JurvanNavigationController(page));
        ASSERT_TRUE(waitUntil([&] { return page->webView()->url().isValid() && !page->webView()->isLoading(); }, 10000));
    }

    LocalServer server;
    QPointer<RecordingPage> page;
    QList<QPointer<TestSharePanel>> panels;
    ScopedScreenRegistrations registrations;
};

TEST(WebViewControllerAddressTest, HttpIsPutInFrontOfAnAddressWithoutIt)
{
    const QList<std::pair<QString, QString>> cases{
        {"http://a.example/x", "http://a.example/x"}, {"https://a.example/x", "https://a.example/x"},
        {"a.example/x", "http://a.example/x"},        {"HTTP://a.example", "http://HTTP://a.example"},
        {"ftp://a.example/x", "http://ftp://a.example/x"}};
    for (const auto &[text, address] : cases)
        EXPECT_EQ(WebViewController::addressFromText(text), QUrl(address)) << text.toStdString();
    EXPECT_EQ(WebViewController::addressFromText(QStringLiteral("javascript:alert(1)")).scheme(), QStringLiteral("http"))
        << "never a script address";
}

TEST_F(WebBaseViewControllerTest, AScriptBridgeCallReachesThePageAndShareShowsTheScriptsPanel)
{
    open("/web/bridge.html");
    ASSERT_TRUE(waitUntil([&] { return page->calls.size() == 2; }, 10000));
    // The image's call and the navigation's may come in either order; "close" is a method the
    // application does not offer, so it does nothing more.
    const QStringList shared{"油菜花节", "a b&c=d+e", "", "http://127.0.0.1/x?y=1", "100%", "第六项"};
    EXPECT_TRUE(page->calls.contains(std::pair<QString, QStringList>{"close", {}}));
    EXPECT_TRUE(page->calls.contains(std::pair<QString, QStringList>{"share", shared}));
    ASSERT_EQ(panels.size(), 1);
    EXPECT_EQ(panels.first()->objectName(), QStringLiteral("ShareTextActionView"));
    EXPECT_EQ(panels.first()->shareParameters, shared);
    EXPECT_EQ(panels.first()->superview(), page->view());
    EXPECT_FALSE(page->panGestureRecognizerForPopViewController()->isEnabled()) << "no swipe-back under a panel";
    page->shareActionViewDidDismiss(panels.first());
    EXPECT_TRUE(page->panGestureRecognizerForPopViewController()->isEnabled());

    page->jsAPIInvokeMethod(QStringLiteral("share"), {"1", "2", "3", "4", "5"});
    EXPECT_EQ(panels.size(), 1) << "fewer than six parameters share nothing";
}

TEST_F(WebBaseViewControllerTest, TheToolbarSharesThePageAndLinksToOtherSchemesAreRefused)
{
    open("/web/links.html");
    EXPECT_EQ(page->navigationBar()->title(), QStringLiteral("活动"));
    EXPECT_EQ(page->webView()->title(), QStringLiteral("云溪生活 · 便民指南"));
    webtest::click(*page->webView(), QStringLiteral("ftp"));
    webtest::click(*page->webView(), QStringLiteral("intent"));
    processEventsFor(200);
    EXPECT_EQ(page->webView()->url(), QUrl(server.baseUrl() + "/web/links.html"));
    EXPECT_FALSE(server.requests().lastTo("/notice.txt").has_value());

    page->shareButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_EQ(panels.size(), 1);
    EXPECT_EQ(panels.first()->objectName(), QStringLiteral("ShareActionView"));
    EXPECT_EQ(panels.first()->title, QStringLiteral("页面分享"));

    {
        uitest::ImmediateAnimations immediate;
        page->setToolbarHidden(true, true);
        uitest::settle();
    }
    EXPECT_EQ(page->webView()->frame().bottom(), page->view()->bounds().bottom()) << "the page takes the toolbar's room";

    webtest::waitForDrawing(*page->webView());
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(folder);
    page->setToolbarHidden(false, false);
    EXPECT_TRUE(uitest::waitForRest(&window()));
    webtest::waitForDrawing(*page->webView());
    EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(QStringLiteral("web-page.png"))));
}

// The terms line of the account forms opens the terms page on the platform's main host, which
// shows it, and its back returns to the form over the screen the reader came from.
TEST_F(WebBaseViewControllerTest, TheTermsLineOpensTheTermsPageAndItsBackReturns)
{
    auto *reading = new pf::ViewController;
    auto *form = new JurvanScrollViewController;
    auto *stack = new JurvanNavigationController(reading);
    showRoot(stack);
    stack->pushViewController(form, false);
    uitest::settle();

    form->agreementLabelTapped();
    auto *terms = qobject_cast<WebViewController *>(stack->topViewController());
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->navigationBar()->title(), QStringLiteral("使用协议"));
    ASSERT_TRUE(waitUntil([&] { return terms->webView()->url().isValid() && !terms->webView()->isLoading(); }, 10000));
    EXPECT_EQ(terms->webView()->url(), QUrl(server.baseUrl() + "/app/mp"));
    EXPECT_EQ(webtest::evaluate(*terms->webView(), "document.querySelector('h1').textContent").toString(),
              QStringLiteral("云溪生活使用协议"));

    terms->navigationLeftButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return stack->viewControllers().size() == 2; }));
    EXPECT_EQ(stack->viewControllers(), (QList<pf::ViewController *>{reading, form}));
}

} // namespace

#include "WebBaseViewControllerTest.moc"
