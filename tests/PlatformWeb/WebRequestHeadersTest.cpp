#include "PlatformWeb/WebRequestHeaders.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace pf;

namespace {

class WebRequestHeadersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        headers.add(WebRequestHeaders::everyHost(), [] { return WebHeaderList{{"X-App", "portal/1.0"}}; });
        headers.add(WebRequestHeaders::onlyHost(QStringLiteral("127.0.0.1:41001")),
                    [this] { return WebHeaderList{{"Auth", token}}; });
    }

    WebRequestHeaders headers;
    QByteArray token = "t-1";
};

TEST_F(WebRequestHeadersTest, PlatformHeadersGoOnlyToThePlatformsHost)
{
    EXPECT_EQ(headers.headersFor(QUrl("http://127.0.0.1:41001/web/a.html")),
              (WebHeaderList{{"X-App", "portal/1.0"}, {"Auth", "t-1"}}));
    // Elsewhere the name goes out empty, so that a redirect carries no value on.
    for (const char *elsewhere : {"http://127.0.0.1:41002/a", "http://localhost:41001/a", "https://cdn.example/a.png",
                                  "portal://local/article.css"}) {
        EXPECT_EQ(headers.headersFor(QUrl(elsewhere)), (WebHeaderList{{"X-App", "portal/1.0"}, {"Auth", ""}}))
            << elsewhere;
    }
}

TEST_F(WebRequestHeadersTest, ARedirectLeaksOnlyWhenItCarriesAValueToWhereItIsWithheld)
{
    const QUrl platform("http://127.0.0.1:41001/login"), vendor("https://vendor.example/auth");
    EXPECT_TRUE(headers.leaksOnRedirect(platform, vendor));
    EXPECT_FALSE(headers.leaksOnRedirect(vendor, platform));
    EXPECT_FALSE(headers.leaksOnRedirect(platform, QUrl("http://127.0.0.1:41001/done")));
    EXPECT_FALSE(headers.leaksOnRedirect(vendor, QUrl("https://cdn.example/a")));
    token.clear(); // signed out: nothing to carry
    EXPECT_FALSE(headers.leaksOnRedirect(platform, vendor));
}

TEST_F(WebRequestHeadersTest, ValuesAreAskedAtEachRequestAndALaterRuleWins)
{
    token = "t-2";
    headers.add(WebRequestHeaders::everyHost(), [] { return WebHeaderList{{"x-app", "portal/2.0"}}; });
    EXPECT_EQ(headers.headersFor(QUrl("http://127.0.0.1:41001/")),
              (WebHeaderList{{"X-App", "portal/2.0"}, {"Auth", "t-2"}}));
    headers.clear();
    EXPECT_TRUE(headers.headersFor(QUrl("http://127.0.0.1:41001/")).isEmpty());
}

} // namespace
