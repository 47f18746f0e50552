#include "Core/Routing/BaseDetailLinkRouter.h"

#include <gtest/gtest.h>

namespace {

using Kind = ArticleLinkRoute::Kind;

} // namespace

TEST(BaseDetailLinkRouter, RoutesTappedLinksByTheShorterTable)
{
    const BaseDetailLinkRouter router(QStringLiteral("m.portal.cn"), QStringLiteral("12"));
    const struct {
        const char *url;
        ArticleLinkRoute expected;
    } cases[] = {
        {"http://m.portal.cn/viewImg/portal.640.480.0.1", {Kind::Picture, "portal.640.480.0.1"}},
        {"http://m.portal.cn/view/portal.640.480.0.2", {Kind::Picture, "portal.640.480.0.2"}},
        {"http://m.portal.cn/i/3001/13001/12", {Kind::Article, "3001"}},
        {"http://m.portal.cn/p/3200/13200/12", {Kind::ImageArticle, "3200"}},
        // No user, chat group or shop screens here: they open as the web pages they are.
        {"http://m.portal.cn/u/2003", {Kind::WebPage, "http://m.portal.cn/u/2003"}},
        {"http://m.portal.cn/g/77", {Kind::WebPage, "http://m.portal.cn/g/77"}},
        {"http://m.portal.cn/f/501", {Kind::WebPage, "http://m.portal.cn/f/501"}},
        // Neither moved to the main host nor recorded.
        {"http://m.portal.cn/c/3001", {Kind::WebPage, "http://m.portal.cn/c/3001"}},
        {"http://m.portal.cn/i/3001/13001/99", {Kind::WebPage, "http://m.portal.cn/i/3001/13001/99"}},
        // A "/view/" page of another site is a web page, not a picture.
        {"http://example.org/view/page.html", {Kind::WebPage, "http://example.org/view/page.html"}},
        {"https://example.org/a/1", {Kind::WebPage, "https://example.org/a/1"}},
        {"https://example.org/news", {Kind::LoadInPlace, ""}},
        {"tel:0571-86000001", {Kind::LoadInPlace, ""}},
        {"tel://0571-86000001", {Kind::LoadInPlace, ""}},
        {"tel://10086", {Kind::LoadInPlace, ""}},
        {"about:blank", {Kind::LoadInPlace, ""}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.url);
        EXPECT_EQ(router.route(QString::fromUtf8(testCase.url)), testCase.expected);
    }
}

TEST(BaseDetailLinkRouter, LoadsEveryNavigationThatIsNotATappedLinkInPlace)
{
    const BaseDetailLinkRouter router(QStringLiteral("m.portal.cn"), QStringLiteral("12"));
    for (const char *url : {"http://example.org/frame.html", "http://m.portal.cn/view/portal.640.480.0.2"})
        EXPECT_EQ(router.route(QString::fromUtf8(url), false).kind, Kind::LoadInPlace) << url;
}
