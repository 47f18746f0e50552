#include "ApiTestSupport.h"
#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Transport/MultiAppAPIClient.h"
#include "Core/API/Transport/PortalAPIClient.h"
#include "Core/API/Transport/WelmUserAgent.h"
#include "Core/CoreTestSupport.h"
#include "Platform/Foundation/DeviceIdentifier.h"
#include "Vendors/DeviceFingerprint/DeviceFingerprintLibrary.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>

#include <functional>

#include <gtest/gtest.h>

using apitest::Completion;

namespace {

class FixedFingerprint : public DeviceFingerprintLibrary
{
public:
    explicit FixedFingerprint(QString text) : m_text(std::move(text)) {}
    QString deviceInformation() const override { return m_text; }

private:
    QString m_text;
};

std::optional<sample::RecordedRequest> sendVersionRequest(JurvanHttpClient &client, LocalServer &server)
{
    Completion completion;
    client.GETOperationOfPath(QStringLiteral("version"), {}, completion.block());
    completion.waitForCall();
    return server.requests().lastTo(QStringLiteral("/api/version"));
}

TEST(JurvanHttpClientTest, SendsTheDefaultHeaderSetWithoutUnknownPortalAndBuildDate)
{
    apitest::ScopedClientContext context;
    context->appIdValue = QStringLiteral("yunxi");
    context->tokenValue = QStringLiteral("secret-token");
    LocalServer server;
    JurvanHttpClient client(QUrl(server.apiBaseUrl()));
    const auto request = sendVersionRequest(client, server);
    client.clearConnectionCache();

    ASSERT_TRUE(request);
    EXPECT_EQ(request->header("Accept"), "application/json");
    EXPECT_EQ(request->header("UA"), WelmUserAgent::text().toUtf8());
    EXPECT_EQ(request->header("Accept-Encoding"), "gzip, deflate");
    EXPECT_EQ(request->header("device"), pf::DeviceIdentifier::value().toUtf8());
    EXPECT_EQ(request->header("app"), "yunxi");
    EXPECT_EQ(request->header("token"), "secret-token");
    EXPECT_EQ(request->header("bundleVersion"), QCoreApplication::applicationVersion().toUtf8());
    EXPECT_TRUE(request->header("portal").isNull());
    EXPECT_TRUE(request->header("Ver").isNull());
}

TEST(JurvanHttpClientTest, SendsPortalAndBuildDateWhenTheBuildHasThem)
{
    apitest::ScopedClientContext context;
    context->portalIdValue = QStringLiteral("p-9");
    context->buildDateValue = QStringLiteral("20240501");
    LocalServer server;
    JurvanHttpClient client(QUrl(server.apiBaseUrl()));
    const auto request = sendVersionRequest(client, server);
    client.clearConnectionCache();

    ASSERT_TRUE(request);
    EXPECT_EQ(request->header("portal"), "p-9");
    EXPECT_EQ(request->header("Ver"), "20240501");
}

// "app" and "token" are read as each request is made, so a client kept across a sign-out or an
// app switch sends the new state, and taking the shared client changes nothing in it.
TEST(JurvanHttpClientTest, AKeptClientSendsTheAppAndTokenOfEachRequestsMoment)
{
    apitest::ScopedClientContext context;
    LocalServer server;
    JurvanHttpClient::setAPIHost(server.host());
    JurvanHttpClient &kept = JurvanHttpClient::sharedClient();
    context->appIdValue = QStringLiteral("first");
    context->tokenValue = QStringLiteral("t1");
    JurvanHttpClient::sharedClient();
    EXPECT_TRUE(kept.requestSerializer().valueForHTTPHeaderField(QStringLiteral("token")).isNull())
        << "taking the client sets no header";
    const auto signedIn = sendVersionRequest(kept, server);
    context->appIdValue = QStringLiteral("second");
    context->tokenValue.clear();
    const auto signedOut = sendVersionRequest(kept, server);
    kept.clearConnectionCache();

    ASSERT_TRUE(signedIn && signedOut);
    EXPECT_EQ(signedIn->header("app"), "first");
    EXPECT_EQ(signedIn->header("token"), "t1");
    EXPECT_EQ(signedOut->header("app"), "second");
    EXPECT_TRUE(signedOut->header("token").isNull()) << "no token after logout";
}

TEST(JurvanHttpClientTest, KeepsOnlyHostNamesThatFormAnApiURL)
{
    JurvanHttpClient client(QUrl(QStringLiteral("http://a.test/api")));
    client.setValidHosts({QStringLiteral("good.test"), QStringLiteral("bad host"), QStringLiteral("127.0.0.1:8080")});
    EXPECT_EQ(client.hostArray(), (QStringList{QStringLiteral("good.test"), QStringLiteral("127.0.0.1:8080")}));
}

struct ExchangeCase
{
    const char *name;
    QStringList hosts;
    QString current;
    QString next;
};

TEST(JurvanHttpClientTest, ExchangeHostMovesToTheNextListedHost)
{
    const ExchangeCase cases[] = {
        {"first to second", {"a.test", "b.test"}, "a.test", "b.test"},
        {"last wraps to first", {"a.test", "b.test"}, "b.test", "a.test"},
        {"unlisted to first", {"a.test", "b.test", "c.test"}, "x.test", "a.test"},
        {"one host stays", {"a.test"}, "x.test", "x.test"},
        {"no hosts stay", {}, "x.test", "x.test"},
    };
    for (const ExchangeCase &c : cases) {
        JurvanHttpClient client(JurvanHttpClient::apiBaseURLForHost(c.current));
        client.setValidHosts(c.hosts);
        client.exchangeHost();
        EXPECT_EQ(client.baseURL(), JurvanHttpClient::apiBaseURLForHost(c.next)) << c.name;
    }
}

TEST(JurvanHttpClientTest, FailsOverFromADeadMainHostToTheBackup)
{
    LocalServer backup;
    const QString deadMain = QStringLiteral("127.0.0.1:%1").arg(apitest::deadPort());
    JurvanHttpClient client(JurvanHttpClient::apiBaseURLForHost(deadMain));
    client.setValidHosts({deadMain, backup.host()});

    Completion first;
    client.GETOperationOfPath(QStringLiteral("version"), {}, first.block());
    ASSERT_TRUE(first.waitForCall());
    ASSERT_TRUE(first.error);
    client.exchangeHost();
    Completion retry;
    client.GETOperationOfPath(QStringLiteral("version"), {}, retry.block());
    ASSERT_TRUE(retry.waitForCall());
    client.clearConnectionCache();

    EXPECT_FALSE(retry.error);
    EXPECT_EQ(backup.requests().to(QStringLiteral("/api/version")).size(), 1);
}

TEST(JurvanHttpClientTest, ExchangingBetweenTwoLiveServersMovesTheRequests)
{
    LocalServer main;
    LocalServer backup;
    JurvanHttpClient client(JurvanHttpClient::apiBaseURLForHost(main.host()));
    client.setValidHosts({main.host(), backup.host()});
    sendVersionRequest(client, main);
    client.exchangeHost();
    sendVersionRequest(client, backup);
    client.exchangeHost();
    sendVersionRequest(client, main);
    client.clearConnectionCache();

    EXPECT_EQ(main.requests().to(QStringLiteral("/api/version")).size(), 2);
    EXPECT_EQ(backup.requests().to(QStringLiteral("/api/version")).size(), 1);
}

// The host table's main host is the one host: whoever moves it (discovery or --server writing
// the table, setAPIHost of either client, a failover), every shared client and every address
// built on it follow.
TEST(JurvanHttpClientTest, TheSharedClientsAndTheHostTableHoldOneHost)
{
    WelmAppHostInfo &table = WelmAppHostInfo::info();
    const QString previous = table.mainHost();
    const struct {
        const char *name;
        std::function<void()> move;
        QString host;
    } cases[] = {
        {"the table written", [&] { table.setMainHost(QStringLiteral("a.test")); }, "a.test"},
        {"the API client's setAPIHost", [] { JurvanHttpClient::setAPIHost(QStringLiteral("b.test")); }, "b.test"},
        {"the portal client's setAPIHost", [] { PortalAPIClient::setAPIHost(QStringLiteral("c.test:81")); },
         "c.test:81"},
        {"a failover",
         [] {
             JurvanHttpClient::setHostArray({QStringLiteral("c.test:81"), QStringLiteral("d.test")});
             JurvanHttpClient::sharedClient().exchangeHost();
         },
         "d.test"},
    };
    for (const auto &c : cases) {
        c.move();
        const QUrl api = JurvanHttpClient::apiBaseURLForHost(c.host);
        EXPECT_EQ(table.mainHost(), c.host) << c.name;
        EXPECT_EQ(JurvanHttpClient::sharedClient().baseURL(), api) << c.name;
        EXPECT_EQ(PortalAPIClient::sharedClient().baseURL(), api) << c.name;
        EXPECT_EQ(MultiAppAPIClient::sharedClient().baseURL(), api) << c.name;
        EXPECT_EQ(JurvanSDLibrarySession::mainHostURL(QStringLiteral("/login/check")),
                  QStringLiteral("http://%1/login/check").arg(c.host))
            << c.name;
    }
    JurvanHttpClient::setHostArray({});
    table.setMainHost(previous);
}

TEST(JurvanHttpClientTest, SecParametersAddTheFingerprintToACopy)
{
    JurvanHttpClient client(QUrl(QStringLiteral("http://a.test/api")));
    client.setFingerprintLibrary(std::make_shared<FixedFingerprint>(QStringLiteral("fp")));
    const QVariantMap given{{QStringLiteral("orderId"), QStringLiteral("9")}};

    EXPECT_EQ(client.secParamsWithDic({}), (QVariantMap{{QStringLiteral("sec"), QStringLiteral("fp")}}));
    EXPECT_EQ(client.secParamsWithDic(given).value(QStringLiteral("orderId")), QStringLiteral("9"));
    EXPECT_FALSE(given.contains(QStringLiteral("sec")));
    client.setFingerprintLibrary(std::make_shared<FixedFingerprint>(QString()));
    EXPECT_TRUE(client.secParamsWithDic({}).isEmpty()) << "no fingerprint, no sec";
}

TEST(JurvanHttpClientTest, SecPostSendsTheStandInFingerprint)
{
    LocalServer server;
    JurvanHttpClient client(QUrl(server.apiBaseUrl()));
    Completion completion;
    client.SECPOSTOperationOfPath(QStringLiteral("token"), {{QStringLiteral("token"), QStringLiteral("d")}},
                                  completion.block());
    ASSERT_TRUE(completion.waitForCall());
    client.clearConnectionCache();

    const auto request = server.requests().lastTo(QStringLiteral("/api/token"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->formValue(QStringLiteral("token")), QStringLiteral("d"));
    EXPECT_FALSE(request->formValue(QStringLiteral("sec")).isEmpty());
}

TEST(JurvanHttpClientTest, ApiRepliesWithoutVipHeaderEndVipForMemberLogin)
{
    apitest::ScopedClientContext context;
    context->loginTypeValue = 1;
    context->vip = true;
    LocalServer server;
    JurvanHttpClient client(QUrl(server.apiBaseUrl()));
    sendVersionRequest(client, server);
    client.clearConnectionCache();

    EXPECT_FALSE(context->vip);
    EXPECT_EQ(context->vipSwitchOffs, 1);
}

TEST(JurvanHttpClientTest, TheUserAgentNamesItsPartsInOrder)
{
    EXPECT_EQ(WelmUserAgent::compose(QStringLiteral("云溪"), QStringLiteral("1.2"), QStringLiteral("120"),
                                     QStringLiteral("x86_64"), QStringLiteral("debian"), QStringLiteral("12"),
                                     QStringLiteral("my-phone")),
              QStringLiteral("云溪 iPhone 1.2 (120) (x86_64; debian 12) Dn/my%2Dphone"));
}

} // namespace
