#include "Core/Config/JurvanNotificationCenter.h"

#include "Core/API/ApiTestSupport.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/ConfigTestSupport.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

namespace {

const QByteArray countsRoute = R"({"method": "GET", "reply": {"code": 0, "user": {"messages": 0, "level": "3"},
    "last": {"101": 13001}, "time": {"101": 1717200600}, "count": {"101": 18},
    "tasks": {"9001": 2, "9002": 0}}})";

// The counts fetch against a local server that answers "app/counts".
class JurvanNotificationCenterServerTest : public AppStateTest
{
protected:
    explicit JurvanNotificationCenterServerTest(const QByteArray &route = countsRoute)
        : routes({{QStringLiteral("api/app/counts"), route}}), server(routes.path())
    {
        JurvanHttpClient::setAPIHost(server.host());
    }
    ~JurvanNotificationCenterServerTest() override { JurvanHttpClient::sharedClient().clearConnectionCache(); }

    // Asks for the counts and waits until the center shows the reply.
    void fetch(JurvanNotificationCenter &center, const std::function<bool()> &shown)
    {
        center.getLatestServerInfo();
        ASSERT_TRUE(waitUntil(shown));
    }
    // Asks for counts the center must drop: nothing shows, so the reply is given time to arrive.
    void fetchDropped(JurvanNotificationCenter &center)
    {
        const qsizetype before = server.requests().all().size();
        center.getLatestServerInfo();
        ASSERT_TRUE(waitUntil([&] { return server.requests().all().size() > before; }));
        processEventsFor(50);
    }

    // The shared center as this test's data root has it: it still holds what an earlier test
    // gave it until the app's change makes it read its store again.
    static JurvanNotificationCenter &defaultCenterOfThisDataRoot()
    {
        pf::NotificationCenter::defaultCenter().post(PortalAppDidChangeAppIDNotification);
        return JurvanNotificationCenter::defaultCenter();
    }
    static std::shared_ptr<JurvanPublicTask> task(const QString &id)
    {
        auto made = std::make_shared<JurvanPublicTask>();
        made->taskId = id;
        return made;
    }

    apitest::RouteFolder routes;
    LocalServer server;
};

TEST_F(JurvanNotificationCenterServerTest, TheFirstReplyIsTheBaseAndTheNextTheLatest)
{
    auto &center = defaultCenterOfThisDataRoot();
    fetch(center, [&center] { return !center.baseCountsInfo().isEmpty(); });
    const auto request = server.requests().lastTo(QStringLiteral("/api/app/counts"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->queryValue(QStringLiteral("user")), QStringLiteral("1"));
    EXPECT_EQ(request->queryValue(QStringLiteral("contrib")), QStringLiteral("1"));
    EXPECT_EQ(center.baseCountsInfo()[QStringLiteral("count")][QStringLiteral("101")].toInt(), 18);
    EXPECT_TRUE(center.latestCountsInfo().isEmpty());

    fetch(center, [&center] { return !center.latestCountsInfo().isEmpty(); });
    EXPECT_EQ(center.latestCountsInfo(), center.baseCountsInfo());
    EXPECT_TRUE(task(QStringLiteral("9001"))->isNew());
    EXPECT_FALSE(task(QStringLiteral("9002"))->isNew());
    EXPECT_FALSE(task(QStringLiteral("9003"))->isNew());
}

TEST_F(JurvanNotificationCenterServerTest, AFailedFetchLeavesTheCountsAsTheyWere)
{
    server.faults().inject(QStringLiteral("/api/app/counts"), sample::Fault::of(sample::Fault::Kind::ServerError));
    JurvanNotificationCenter center;
    fetchDropped(center);
    EXPECT_TRUE(center.baseCountsInfo().isEmpty());
}

class UnusableCountsTest : public JurvanNotificationCenterServerTest
{
protected:
    UnusableCountsTest() : JurvanNotificationCenterServerTest(R"({"method": "GET", "reply": [1, 2]})") {}
};

TEST_F(UnusableCountsTest, AReplyThatIsNoDictionaryIsIgnored)
{
    JurvanNotificationCenter center;
    fetchDropped(center);
    EXPECT_TRUE(center.baseCountsInfo().isEmpty());
}

} // namespace
