#include "PlatformWeb/WebScriptBridge.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace pf;

namespace {

struct BridgeCase {
    const char *url;
    bool claimed;
    std::optional<WebScriptCall> call;
};

WebScriptCall call(const QString &method, const QStringList &params)
{
    return {method, params};
}

TEST(WebScriptBridgeTest, SortsAddressesIntoCalls)
{
    WebScriptBridge bridge;
    bridge.setMainHost(QStringLiteral("Portal.example:8080"));
    const BridgeCase cases[] = {
        {"http://portal.example:8080/jsapi/share?p=a&p=b", true, call("share", {"a", "b"})},
        {"https://PORTAL.example:8080/jsapi/close", true, call("close", {})},
        // Parameters are decoded once each, in order; "+" stays a plus; empty ones count.
        {"http://portal.example:8080/jsapi/share?p=%E6%B2%B9%E8%8F%9C&p=a%20b%26c%3Dd%2Be&p=&p=1+1&p=100%25",
         true, call("share", {"油菜", "a b&c=d+e", "", "1+1", "100%"})},
        // Other items and an item without a value are not parameters.
        {"http://portal.example:8080/jsapi/share?x=1&p&p=y&pp=z", true, call("share", {"y"})},
        // Claimed (so they never load) but malformed: no call.
        {"http://portal.example:8080/jsapi/", true, std::nullopt},
        {"http://portal.example:8080/jsapi/bad-name!", true, std::nullopt},
        {"http://portal.example:8080/jsapi/share/more", true, std::nullopt},
        // Not the bridge: other hosts, ports, schemes and paths.
        {"http://other.example:8080/jsapi/share?p=a", false, std::nullopt},
        {"http://portal.example/jsapi/share?p=a", false, std::nullopt},
        {"http://portal.example.evil:8080/jsapi/share", false, std::nullopt},
        {"ftp://portal.example:8080/jsapi/share", false, std::nullopt},
        {"http://portal.example:8080/jsapix/share", false, std::nullopt},
        {"http://portal.example:8080/api/jsapi/share", false, std::nullopt},
        {"http://portal.example:8080/%2Fjsapi%2Fshare", false, std::nullopt},
        // An encoded letter is the letter, as the engine sends it.
        {"http://portal.example:8080/%6Asapi/share", true, call("share", {})},
    };
    for (const BridgeCase &c : cases) {
        const QUrl url(QString::fromUtf8(c.url));
        EXPECT_EQ(bridge.claims(url), c.claimed) << c.url;
        EXPECT_EQ(bridge.callFor(url), c.call) << c.url;
    }
}

TEST(WebScriptBridgeTest, HostWithoutPortMeansTheSchemesDefault)
{
    WebScriptBridge bridge;
    EXPECT_FALSE(bridge.claims(QUrl("http://portal.example/jsapi/share"))); // no host: nothing is a call
    bridge.setMainHost(QStringLiteral("portal.example"));
    EXPECT_TRUE(bridge.claims(QUrl("http://portal.example/jsapi/share")));
    EXPECT_TRUE(bridge.claims(QUrl("https://portal.example:443/jsapi/share")));
    EXPECT_FALSE(bridge.claims(QUrl("http://portal.example:8080/jsapi/share")));
}

} // namespace
