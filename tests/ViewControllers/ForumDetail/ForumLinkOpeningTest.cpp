/*
 * Checks where a link in a forum post leads: to a native screen, the in-app web page, the mail
 * handler or nowhere. The fixture registers recording screens, shows a plain page on a navigation
 * stack, fetches the post and gives both to an opener using the forum's table. Most tests hand the
 * opener a finished route, while the last one goes through the object that receives taps from the
 * body. Results are read from the top of the stack, the recorded screen requests, the recorded
 * URLs or the server's log.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Platform/UI/Controls/UrlOpener.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLinkRouteOpener.h"
#include "ViewControllers/ArticleDetail/OpenedScreen.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/WebViewController.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleLinks.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>

namespace {

using Kind = ArticleLinkRoute::Kind;

// What the forum post page opens for a link of its body, from the sample post 3311 by aming (2001).
// The screens of other areas are small stand-ins registered under their names.
class ForumLinkOpeningTest : public articletest::ArticleScreenTest
{
protected:
    ForumLinkOpeningTest()
    {
        for (const char *name : {"OtherUserHomeViewController", "ShopDetailViewController",
                                 "BuyerGroupProductDetailViewController"}) {
            // The maker notes the request before it builds the screen, so requests also tells
            // whether a screen was made at all, not just whether it was pushed.
            registrations.registerClass(QString::fromLatin1(name), [this](const ScreenRequest &request) {
                requests.append(request);
                return std::unique_ptr<QObject>(std::make_unique<OpenedScreen>());
            });
        }
        page = new pf::ViewController;
        stack = new JurvanNavigationController(page);
        showRoot(stack);
        // The post has to be there before the opener is made, since the opener is given it.
        post = fetchArticle(QStringLiteral("3311"));
        opener = new ArticleLinkRouteOpener(page, post, ArticleLinkRouter::Table::Forum);
    }
    ~ForumLinkOpeningTest() override
    {
        // The URL opener is shared by the whole program. Resetting it here and not at the end of a
        // test also covers a test that leaves early on a failed ASSERT.
        pf::UrlOpener::shared().setRecording(false);
        pf::UrlOpener::shared().clearRecordedUrls();
    }

    // Null when the top of the stack is another kind of screen, such as the root page or a web
    // page; tests check for that before reading its ids.
    OpenedScreen *opened() const { return qobject_cast<OpenedScreen *>(stack->viewControllers().last()); }

    ScopedScreenRegistrations registrations;
    QList<ScreenRequest> requests;
    QPointer<pf::ViewController> page;
    QPointer<JurvanNavigationController> stack;
    std::shared_ptr<JurvanArticle> post;
    QPointer<ArticleLinkRouteOpener> opener;
};

} // namespace

TEST_F(ForumLinkOpeningTest, TheReadersOwnHomeOpensNothingAnotherUsersHomeOpens)
{
    // aming is user 2001, so the first route points at the reader's own home. Settling lets any
    // push take effect before the count, and a size of 1 means the root page alone.
    signIn(QStringLiteral("aming"));
    opener->open({Kind::UserHome, QStringLiteral("2001")});
    uitest::settle();
    EXPECT_EQ(stack->viewControllers().size(), 1);

    opener->open({Kind::UserHome, QStringLiteral("42")});
    ASSERT_NE(opened(), nullptr);
    EXPECT_EQ(opened()->userId, QStringLiteral("42"));
}

TEST_F(ForumLinkOpeningTest, AShopOpensOnlyForASignedInReader)
{
    // Nobody has signed in yet at this point; the same route is opened again after signing in.
    opener->open({Kind::Shop, QStringLiteral("9")});
    uitest::settle();
    EXPECT_EQ(stack->viewControllers().size(), 1);
    EXPECT_TRUE(requests.isEmpty()) << "no shop screen is even made";

    signIn(QStringLiteral("xiaoyu"));
    opener->open({Kind::Shop, QStringLiteral("9")});
    ASSERT_NE(opened(), nullptr);
    EXPECT_EQ(opened()->formId, QStringLiteral("9"));
}

TEST_F(ForumLinkOpeningTest, MailGoesToItsHandlerAndALinkOfAnotherSchemeOpensNothing)
{
    // Recording has to be on before the mail link is opened. The exact comparison of the list
    // afterwards also shows that the second route added no URL.
    pf::UrlOpener::shared().setRecording(true);
    opener->open({Kind::Mail, QStringLiteral("mailto:someone@example.org")});
    opener->open({Kind::Nothing, QString()});
    uitest::settle();
    EXPECT_EQ(pf::UrlOpener::shared().recordedUrls(), QList<QUrl>{QUrl(QStringLiteral("mailto:someone@example.org"))});
    EXPECT_EQ(stack->viewControllers().size(), 1);
}

TEST_F(ForumLinkOpeningTest, TheGroupCardRecordsTheViewAndOpensTheProductPage)
{
    opener->openGroupProduct(QStringLiteral("8006"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].initializer, ScreenRequest::Initializer::WithProductId);
    EXPECT_EQ(requests[0].argument, QStringLiteral("8006"));
    EXPECT_TRUE(requests[0].hidesBottomBarWhenPushed);
    EXPECT_NE(opened(), nullptr);
    // The view is reported by a request of its own that may arrive after the screen is pushed, so
    // the test waits for it before reading its parameter.
    ASSERT_TRUE(waitUntil([this] { return server.requests().lastTo(QStringLiteral("/api/product/view")).has_value(); }));
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/product/view"))->param(QStringLiteral("productId")),
              QStringLiteral("8006"));
}

// What the body view reports, carried out: links of the HTML body by the forum's table, native
// web links always to the in-app page on the current main host, hostile schemes nowhere.
TEST_F(ForumLinkOpeningTest, TheBodysLinksOpenByTheForumsTable)
{
    // A known main host makes the rewritten address of the native link further down predictable.
    WelmAppHostInfo::info().setMainHost(QStringLiteral("127.0.0.1:1"));
    auto *links = new ForumArticleLinks(page, post);
    const auto top = [this] { return stack->viewControllers().last(); };
    // Gives empty text when the top screen is no web page, so a wrong screen fails the comparison
    // and is not dereferenced.
    const auto webAddress = [&] {
        auto *web = qobject_cast<WebViewController *>(top());
        return web ? web->orginURL() : QString();
    };

    // Each address goes through both entry points, for HTML links and for native ones. Nothing is
    // popped in between, so a single push by any of them would raise the count above 1.
    for (const char *hostile : {"javascript:alert(document.cookie)", "file:///etc/passwd", "weixin://dl/chat",
                                "data:text/html,<script>alert(1)</script>"}) {
        links->webLinkTapped(QUrl(QString::fromLatin1(hostile)));
        links->urlTapped(QString::fromLatin1(hostile));
    }
    uitest::settle();
    EXPECT_EQ(stack->viewControllers().size(), 1);

    // The /u/ path on the content host is routed to the user's home screen. Popping after each
    // step brings the root page back to the top, so the next check cannot read the previous
    // screen.
    links->webLinkTapped(QUrl(QStringLiteral("http://%1/u/42").arg(ContentHost::name())));
    ASSERT_NE(opened(), nullptr);
    EXPECT_EQ(opened()->userId, QStringLiteral("42"));
    stack->popViewController(false);

    links->webLinkTapped(QUrl(QStringLiteral("https://example.org/news")));
    EXPECT_EQ(webAddress(), QStringLiteral("https://example.org/news"));
    stack->popViewController(false);

    // A native link is not routed to a native screen; on the content host it moves to the main host.
    links->urlTapped(QStringLiteral("http://%1/u/42").arg(ContentHost::name()));
    EXPECT_EQ(webAddress(), QStringLiteral("http://127.0.0.1:1/u/42"));
    stack->popViewController(false);

    links->groupProductTapped(QStringLiteral("8006"));
    // The two requests are the user's home from the first link and this product page; the web
    // pages in between are not made by the recording makers.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.last().argument, QStringLiteral("8006"));
}
