#include "Core/Routing/ArticleLinkRouter.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable failures (found by argument-dependent lookup, so outside the anonymous namespace).
void PrintTo(const ArticleLinkRoute &route, std::ostream *os)
{
    *os << int(route.kind) << " " << route.value.toStdString() << (route.recordsClick ? " recorded" : "");
}

namespace {

using Kind = ArticleLinkRoute::Kind;

const ArticleLinkRouter articleRouter(QStringLiteral("m.portal.cn"), QStringLiteral("127.0.0.1:8080"), QStringLiteral("12"));

} // namespace

TEST(ArticleLinkRouter, RoutesTappedLinksByTheRulesInTheirOrder)
{
    const struct {
        const char *url;
        ArticleLinkRoute expected;
    } cases[] = {
        {"http://m.portal.cn/viewImg/portal.640.480.0.1", {Kind::Picture, "portal.640.480.0.1"}},
        {"http://m.portal.cn/view/portal.640.480.0.2", {Kind::Picture, "portal.640.480.0.2"}},
        {"http://m.portal.cn/i/3001/13001/12", {Kind::Article, "3001"}},
        {"http://m.portal.cn/p/3200/13200/12", {Kind::ImageArticle, "3200"}},
        {"http://m.portal.cn/u/2003", {Kind::UserHome, "2003"}},
        {"http://m.portal.cn/g/77", {Kind::ChatGroup, "77"}},
        {"http://m.portal.cn/f/501", {Kind::Shop, "501"}},
        // Another application's article opens as a web page, on the main host.
        {"http://m.portal.cn/i/3001/13001/99", {Kind::WebPage, "http://127.0.0.1:8080/i/3001/13001/99"}},
        {"http://m.portal.cn/c/3001", {Kind::WebPage, "http://127.0.0.1:8080/c/3001", true}},
        {"http://example.org/news.html", {Kind::WebPage, "http://example.org/news.html"}},
        {"https://example.org/a/1", {Kind::WebPage, "https://example.org/a/1"}},
        {"https://example.org/news", {Kind::LoadInPlace, ""}},
        {"tel:0571-86000001", {Kind::Phone, "0571-86000001"}},
        {"tel://0571-86000001", {Kind::Phone, "0571-86000001"}},
        // Numbers a parsed URL would take for IPv4 hosts.
        {"tel://10086", {Kind::Phone, "10086"}},
        {"tel://114", {Kind::Phone, "114"}},
        {"tel://+86-571-86000001", {Kind::Phone, "+86-571-86000001"}},
        {"tel:", {Kind::Phone, ""}},
        {"mailto:someone@example.org", {Kind::LoadInPlace, ""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(articleRouter.route(QString::fromUtf8(c.url)), c.expected) << c.url;
}

TEST(ArticleLinkRouter, OnlyTheContentHostItselfOpensNativeScreens)
{
    const char *const lookalikes[] = {
        "http://m.portal.cn.evil.example/u/2003",   // the host as a prefix of another host
        "http://mXportal.cn/u/2003",                // "." is no wildcard
        "http://example.org/?next=http://m.portal.cn/u/2003", // the address inside a query
        "http://example.org/viewImg/portal.640.480.0.1",      // a picture link elsewhere
    };
    for (const char *url : lookalikes)
        EXPECT_EQ(articleRouter.route(QString::fromUtf8(url)).kind, Kind::WebPage) << url;
    EXPECT_EQ(articleRouter.route(QStringLiteral("http://M.PORTAL.CN/u/2003")).kind, Kind::UserHome);
}

// A content host given with its port (a local server) is that host on that port only.
TEST(ArticleLinkRouter, AContentHostWithAPortMatchesThatPortOnly)
{
    const ArticleLinkRouter local(QStringLiteral("127.0.0.1:8080"), QStringLiteral("m.portal.cn"), QStringLiteral("12"));
    EXPECT_EQ(local.route(QStringLiteral("http://127.0.0.1:8080/u/2003")), (ArticleLinkRoute{Kind::UserHome, "2003"}));
    EXPECT_EQ(local.route(QStringLiteral("http://127.0.0.1:8080/a/1")), (ArticleLinkRoute{Kind::WebPage, "http://m.portal.cn/a/1"}));
    for (const char *other : {"http://127.0.0.1/u/2003", "http://127.0.0.1:9090/u/2003"})
        EXPECT_EQ(local.route(QString::fromLatin1(other)), (ArticleLinkRoute{Kind::WebPage, QString::fromLatin1(other)})) << other;
    EXPECT_EQ(articleRouter.route(QStringLiteral("http://m.portal.cn:80/u/2003")).kind, Kind::UserHome);
}

TEST(ArticleLinkRouter, NavigationsThatAreNotTapsLoadAsTheyAre)
{
    EXPECT_EQ(articleRouter.route(QStringLiteral("http://m.portal.cn/u/2003"), false).kind, Kind::LoadInPlace);
    EXPECT_EQ(articleRouter.route(QStringLiteral("http://example.org/frame.html"), false).kind, Kind::LoadInPlace);
}

namespace {

const ArticleLinkRouter forumRouter(QStringLiteral("m.portal.cn"), QStringLiteral("127.0.0.1:8080"), QStringLiteral("12"),
                                    ArticleLinkRouter::Table::Forum);

} // namespace

// The forum's table keeps the content-host rules; after them nothing a post links may load in its
// body: web addresses open the in-app page, mail goes to its handler, other schemes open nothing.
TEST(ArticleLinkRouterForumTable, NoLinkLoadsInThePostsBody)
{
    const struct {
        const char *url;
        ArticleLinkRoute expected;
    } cases[] = {
        {"http://m.portal.cn/viewImg/portal.640.480.0.1", {Kind::Picture, "portal.640.480.0.1"}},
        {"http://m.portal.cn/i/123/456/12", {Kind::Article, "123"}},
        {"http://m.portal.cn/p/123/456/12", {Kind::ImageArticle, "123"}},
        {"http://m.portal.cn/u/42", {Kind::UserHome, "42"}},
        {"http://m.portal.cn/g/7", {Kind::ChatGroup, "7"}},
        {"http://m.portal.cn/f/9", {Kind::Shop, "9"}},
        {"http://m.portal.cn/i/123/456/99", {Kind::WebPage, "http://127.0.0.1:8080/i/123/456/99"}},
        {"http://m.portal.cn/c/3001", {Kind::WebPage, "http://127.0.0.1:8080/c/3001", true}},
        {"https://example.org/news", {Kind::WebPage, "https://example.org/news"}},
        {"HTTPS://example.org/news", {Kind::WebPage, "https://example.org/news"}},
        {"http://example.org/news.html", {Kind::WebPage, "http://example.org/news.html"}},
        {"tel://0571-86000001", {Kind::Phone, "0571-86000001"}},
        {"tel:0571-86000001", {Kind::Phone, "0571-86000001"}},
        {"mailto:someone@example.org", {Kind::Mail, "mailto:someone@example.org"}},
        {"mailto:", {Kind::Nothing, ""}},
        {"javascript:location='http://m.portal.cn/a/1'", {Kind::Nothing, ""}},
        {"javascript:alert(document.cookie)", {Kind::Nothing, ""}},
        {"data:text/html,<script>alert(1)</script>", {Kind::Nothing, ""}},
        {"file:///etc/passwd", {Kind::Nothing, ""}},
        {"weixin://dl/chat", {Kind::Nothing, ""}},
        {"portal://local/article/article.css", {Kind::Nothing, ""}},
        {"http:///a/1", {Kind::Nothing, ""}},
        {"", {Kind::Nothing, ""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(forumRouter.route(QString::fromUtf8(c.url)), c.expected) << c.url;
}

TEST(ArticleLinkRouterForumTable, LookalikeHostsAndNonTapsOpenNoNativeScreen)
{
    const char *const lookalikes[] = {
        "http://m.portal.cn.evil.example/u/1",
        "http://mXportal.cn/u/1",
        "http://example.org/?next=http://m.portal.cn/u/1",
        "https://m.portal.cn/u/1", // the rules are the content host's plain http links
    };
    for (const char *url : lookalikes) {
        const ArticleLinkRoute route = forumRouter.route(QString::fromUtf8(url));
        EXPECT_EQ(route.kind, Kind::WebPage) << url;
        EXPECT_EQ(route.value, QUrl(QString::fromUtf8(url)).toString()) << "not moved to the main host: " << url;
    }
    // A script or form navigation, a redirect: nothing opens, and the body does not load it either.
    EXPECT_EQ(forumRouter.route(QStringLiteral("http://m.portal.cn/u/2003"), false).kind, Kind::Nothing);
    EXPECT_EQ(forumRouter.route(QStringLiteral("https://example.org/"), false).kind, Kind::Nothing);
}
