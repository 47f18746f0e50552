/*
 * Checks the headers, parameters and replies of two clients: PortalAPIClient, which names a
 * portal, and MultiAppAPIClient, which names the container app. Calls go mostly through
 * JurvanMultiRegionLibrary and MultiAppLibrary to a local server, and send() returns the one
 * request that arrived. The test context supplies token, portal id and build date, which are read
 * again for each request, whereas the container's app id is fixed when its client is made. That id
 * is a setting of the whole process, so tests that change it put it back.
 */
#include "Core/API/Catalog/CatalogTestSupport.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/Facade/JurvanMultiRegionLibrary.h"
#include "Core/API/Transport/MultiAppAPIClient.h"
#include "Core/API/Facade/MultiAppLibrary.h"
#include "Core/API/Transport/PortalAPIClient.h"
#include "Core/API/Transport/WelmUserAgent.h"
#include "Core/Config/ContainerAppSettings.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/JurvanRegion.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QJsonArray>

using catalogtest::Call;
using catalogtest::CatalogRequestCase;

namespace {

// Both ids differ from the app id yunxi set by the fixture, so a client that sent the wrong one
// would be caught.
const QString portalId = QStringLiteral("yunxi-portal");
const QString containerAppId = QStringLiteral("yunxi-box");

// The container client takes the container's app id once, when it is made, and the container's
// launch sets that id before any container request; so does this program, before any test makes
// the shared client, whatever the order the tests run in.
class ContainerLaunch : public ::testing::Environment
{
public:
    void SetUp() override { ContainerAppSettings::setContainerAppId(containerAppId); }
};
// Registered while the program's statics are set up, which is before the tests run. GoogleTest
// takes ownership of the object and deletes it.
[[maybe_unused]] const auto *const containerLaunch = ::testing::AddGlobalTestEnvironment(new ContainerLaunch);

class PortalAndMultiAppClientsTest : public ::testing::Test
{
protected:
    PortalAndMultiAppClientsTest()
    {
        context->appIdValue = QStringLiteral("yunxi");
        context->portalIdValue = portalId;
        context->buildDateValue = QStringLiteral("20240601");
        context->tokenValue = QStringLiteral("portal-user-token");
        PortalAPIClient::setAPIHost(server.host());
        MultiAppAPIClient::setAPIHost(server.host());
    }
    ~PortalAndMultiAppClientsTest() override
    {
        // The shared clients outlive the fixture. Their connections are dropped here, while the
        // server member still exists, as members are destroyed after this body.
        PortalAPIClient::sharedClient().clearConnectionCache();
        MultiAppAPIClient::sharedClient().clearConnectionCache();
    }

    sample::RecordedRequest send(const Call &call, apitest::Completion &completion)
    {
        // The log is emptied first, so the count of one below covers this call alone and would
        // show a repeated request.
        server.requests().clear();
        call(completion.block());
        EXPECT_TRUE(completion.waitForCall());
        EXPECT_TRUE(completion.onMainThread);
        const auto requests = server.requests().all();
        EXPECT_EQ(requests.size(), 1);
        // value(0) gives a default request when none arrived, so the test then fails on its
        // expectations and does not read past the list.
        return requests.value(0);
    }

    sample::RecordedRequest send(const Call &call)
    {
        apitest::Completion completion;
        return send(call, completion);
    }

    apitest::ScopedClientContext context;
    LocalServer server;
};

// Header values both clients share with the app's own client.
void expectPlatformHeaders(const sample::RecordedRequest &request)
{
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_EQ(request.header("UA"), WelmUserAgent::text().toUtf8());
    EXPECT_EQ(request.header("Accept-Encoding"), "gzip, deflate");
    EXPECT_EQ(request.header("device"), JurvanAPIUtil::defaultUniqueIdentifier().toUtf8());
    EXPECT_EQ(request.header("bundleVersion"), QCoreApplication::applicationVersion().toUtf8());
    // This is the build date given by the fixture, so the check does not fit a request made after
    // buildDateValue was changed.
    EXPECT_EQ(request.header("Ver"), "20240601");
}

TEST_F(PortalAndMultiAppClientsTest, PortalRequestsCarryThePortalAndNoApp)
{
    const auto request = send([](auto block) { return JurvanMultiRegionLibrary::getRegionsWithCompletionBlock(block); });

    expectPlatformHeaders(request);
    EXPECT_EQ(request.header("portal"), portalId.toUtf8());
    EXPECT_EQ(request.header("token"), "portal-user-token");
    // Null means the header was not sent at all, as against one sent empty.
    EXPECT_TRUE(request.header("app").isNull());
}

TEST_F(PortalAndMultiAppClientsTest, ContainerRequestsKeepTheContainersAppAfterAnotherAppWasChosen)
{
    // Makes sure the shared container client exists before the ids change, for it keeps the app id
    // it was made with.
    send([](auto block) { return MultiAppLibrary::getAppListWithCompletionBlock(block); });
    context->appIdValue = QStringLiteral("nanshan");
    ContainerAppSettings::setContainerAppId(QStringLiteral("changed-too-late"));
    apitest::Completion list;
    const auto request = send([](auto block) { return MultiAppLibrary::getAppListWithCompletionBlock(block); }, list);
    // Put back before the expectations: the setting is process-wide, and a container client made
    // later would take the wrong id.
    ContainerAppSettings::setContainerAppId(containerAppId);

    EXPECT_EQ(request.method, QStringLiteral("GET"));
    EXPECT_EQ(request.path, QStringLiteral("/api/portal/appRegions"));
    expectPlatformHeaders(request);
    EXPECT_EQ(request.header("app"), containerAppId.toUtf8());
    EXPECT_TRUE(request.header("portal").isNull());
    EXPECT_EQ(list.reply[QStringLiteral("items")].toArray().size(), 3);
}

TEST_F(PortalAndMultiAppClientsTest, TheTokenPortalAndBuildDateAreTakenAfreshOnEveryCall)
{
    const auto startUp = [](auto block) { return JurvanMultiRegionLibrary::getPortalStartUpInfoWithCompletionBlock(block); };
    // A cleared value must drop its header. The calls go through shared clients, so a value
    // remembered from an earlier call would show in a later one.
    context->tokenValue.clear();
    context->portalIdValue.clear();
    context->buildDateValue.clear();
    const auto before = send(startUp);
    context->tokenValue = QStringLiteral("later-token");
    context->portalIdValue = QStringLiteral("later-portal");
    context->buildDateValue = QStringLiteral("20250101");
    const auto portal = send(startUp);
    const auto container = send([](auto block) { return MultiAppLibrary::getAppListWithCompletionBlock(block); });

    for (const char *field : {"token", "portal", "Ver"})
        EXPECT_TRUE(before.header(field).isNull()) << field;
    for (const auto &request : {portal, container}) {
        EXPECT_EQ(request.header("token"), "later-token");
        EXPECT_EQ(request.header("Ver"), "20250101");
    }
    // Checked on the portal request alone, since container requests carry no portal.
    EXPECT_EQ(portal.header("portal"), "later-portal");
}

TEST_F(PortalAndMultiAppClientsTest, ABuildWithoutItsValuesSendsNeitherPortalNorVer)
{
    context->portalIdValue.clear();
    context->buildDateValue.clear();
    // The container client made below finds no app id. The setting is restored as soon as both
    // clients exist and before they send, which is enough because the id is taken when the client
    // is made.
    ContainerAppSettings::setContainerAppId(QString());
    PortalAPIClient portal(QUrl(server.apiBaseUrl()));
    MultiAppAPIClient container(QUrl(server.apiBaseUrl()));
    ContainerAppSettings::setContainerAppId(containerAppId);

    // The casts give both pointers one type, which the braced list needs for the loop.
    for (WelmPlatformAPIClient *client : {static_cast<WelmPlatformAPIClient *>(&portal), static_cast<WelmPlatformAPIClient *>(&container)}) {
        const auto request = send([client](auto block) { return client->GETOperationOfPath(QStringLiteral("portal/startup"), {}, block); });
        EXPECT_TRUE(request.header("portal").isNull());
        EXPECT_TRUE(request.header("app").isNull());
        EXPECT_TRUE(request.header("Ver").isNull());
        EXPECT_EQ(request.header("token"), "portal-user-token") << "every client reads the token per request";
        client->clearConnectionCache();
    }
}

class PortalRequestTest : public PortalAndMultiAppClientsTest, public ::testing::WithParamInterface<CatalogRequestCase>
{
};

// A null cursor or location is left out, while an empty cursor goes out as "offset=". The version
// and share-text calls are given no app: the one they send is the portal id from the fixture.
const CatalogRequestCase portalRequests[] = {
    {"regions", [](auto block) { return JurvanMultiRegionLibrary::getRegionsWithCompletionBlock(block); }, "GET",
     "/api/portal/regions", ""},
    {"regionsNearbyWithoutLocationOrCursor",
     [](auto block) { return JurvanMultiRegionLibrary::getRegionsWithLBS(QString(), QString(), 30, block); }, "GET",
     "/api/portal/regions", "size=30"},
    {"regionsNearby",
     [](auto block) {
         return JurvanMultiRegionLibrary::getRegionsWithLBS(QStringLiteral("119.659000,27.838000"), QStringLiteral("30"), 30, block);
     },
     "GET", "/api/portal/regions", "lbs=119.659000,27.838000&offset=30&size=30"},
    {"search",
     [](auto block) { return JurvanMultiRegionLibrary::searchRegionsWithKeyword(QStringLiteral("南山乡"), QString(), QStringLiteral(""), 30, block); },
     "GET", "/api/portal/search", "keyword=南山乡&offset=&size=30"},
    {"chooseRegion",
     [](auto block) { return JurvanMultiRegionLibrary::setRegionWithRegionId(QStringLiteral("r703"), block); }, "POST",
     "/api/portal/setRegion", "region=r703"},
    {"chooseRegionByNumber", [](auto block) { return JurvanMultiRegionLibrary::setRegionWithRegionId(303, block); },
     "POST", "/api/portal/setRegion", "region="},
    {"startUp", [](auto block) { return JurvanMultiRegionLibrary::getPortalStartUpInfoWithCompletionBlock(block); },
     "GET", "/api/portal/startup", ""},
    {"version", [](auto block) { return JurvanMultiRegionLibrary::getPortalAppVersionWithCompletionBlock(block); },
     "GET", "/api/version", "app=yunxi-portal&client=iphone"},
    {"shareText", [](auto block) { return JurvanMultiRegionLibrary::getShareTextWithCompletionBlock(block); }, "GET",
     "/api/share/appText", "app=yunxi-portal"},
    {"appList", [](auto block) { return MultiAppLibrary::getAppListWithCompletionBlock(block); }, "GET",
     "/api/portal/appRegions", ""},
};

TEST_P(PortalRequestTest, SendsItsExactRequest)
{
    const CatalogRequestCase &row = GetParam();
    apitest::Completion completion;
    const auto request = send(row.call, completion);
    EXPECT_EQ(request.method, QString::fromLatin1(row.method));
    EXPECT_EQ(request.path, QString::fromLatin1(row.path));
    // Read as UTF-8 because the search row holds Chinese text; method and path are plain ASCII.
    EXPECT_EQ(catalogtest::parameterText(request), QString::fromUtf8(row.parameters));
    EXPECT_FALSE(completion.error);
}

INSTANTIATE_TEST_SUITE_P(Table, PortalRequestTest, ::testing::ValuesIn(portalRequests),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(PortalAndMultiAppClientsTest, ChosenRegionComesBackAsTheRegion)
{
    apitest::Completion chosen;
    send([](auto block) { return JurvanMultiRegionLibrary::setRegionWithRegionId(QStringLiteral("r703"), block); }, chosen);
    // The reply to choosing r703 is itself a region dictionary, and its app id, 1203, is not the
    // region id that was sent.
    const auto region = JurvanRegion::fromDictionary(chosen.reply);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->appId, QStringLiteral("1203"));

    apitest::Completion page;
    send([](auto block) { return JurvanMultiRegionLibrary::getRegionsWithLBS(QString(), QString(), 30, block); }, page);
    EXPECT_EQ(page.reply[QStringLiteral("items")].toArray().size(), 30);
    // The cursor for the next page: 30 items were read from the start, so next is 30, the value
    // the regionsNearby row sends as its offset.
    EXPECT_EQ(page.reply[QStringLiteral("next")].toInt(), 30);
}

// Both calls send the portal id as app, so without one they return nullptr and answer the block
// with an error instead of asking the server.
TEST_F(PortalAndMultiAppClientsTest, WithoutAPortalIdVersionAndShareTextSendNothing)
{
    context->portalIdValue.clear();
    apitest::Completion version, shareText;
    EXPECT_EQ(JurvanMultiRegionLibrary::getPortalAppVersionWithCompletionBlock(version.block()), nullptr);
    EXPECT_EQ(JurvanMultiRegionLibrary::getShareTextWithCompletionBlock(shareText.block()), nullptr);
    ASSERT_TRUE(waitUntil([&] { return version.calls && shareText.calls; }));
    waitForPostedTasks();

    // Each count is at least one after the wait, so a sum of two means one answer each.
    EXPECT_EQ(version.calls + shareText.calls, 2);
    EXPECT_EQ(version.error->code(), 10002);
    EXPECT_EQ(shareText.error->code(), 10002);
    EXPECT_TRUE(server.requests().all().isEmpty());
}

TEST_F(PortalAndMultiAppClientsTest, FailuresReachTheBlockAsErrors)
{
    server.faults().inject(QStringLiteral("/api/portal/appRegions"), sample::Fault::of(sample::Fault::Kind::ServerError));
    apitest::Completion list;
    // send() expects a single request here too, so a failed call must not be tried again.
    send([](auto block) { return MultiAppLibrary::getAppListWithCompletionBlock(block); }, list);
    ASSERT_TRUE(list.error);
    EXPECT_TRUE(list.reply.isNull());
}

} // namespace
