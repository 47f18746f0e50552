/*
 * Checks that ServerTime learns the time from a local server's replies and keeps it when a date
 * field cannot be read. The time is held statically, outside the fixture, so it is forgotten
 * before and after each test.
 */
#include "ApiTestSupport.h"
#include "Core/API/Transport/ServerTime.h"
#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"
#include "support/LocalServer.h"

#include <gtest/gtest.h>

using apitest::Completion;

namespace {

class ServerTimeTest : public ::testing::Test
{
protected:
    ServerTimeTest() : manager(QUrl(server.apiBaseUrl())) { ServerTime::forget(); }
    ~ServerTimeTest() override
    {
        manager.clearConnectionCache();
        ServerTime::forget();
    }
    void ask()
    {
        Completion completion;
        manager.GETOperationOfPath(QStringLiteral("version"), {}, completion.block());
        ASSERT_TRUE(completion.waitForCall());
    }

    // Declared before manager, whose initializer needs the server's address.
    LocalServer server;
    WelmHTTPRequestOperationManager manager;
};

// A device set minutes off still reads the server's own time from its replies, to the second.
TEST_F(ServerTimeTest, FollowsTheServersClockWhateverTheDevicesSays)
{
    EXPECT_FALSE(ServerTime::now()) << "nothing heard yet";
    // Seconds the server is ahead of the device: level, three minutes behind, ten minutes ahead.
    for (const qint64 serverAhead : {0, -180, 600}) {
        SCOPED_TRACE(serverAhead);
        server.clock().setNow(QDateTime::currentSecsSinceEpoch() + serverAhead);
        ask();
        const std::optional<QDateTime> now = ServerTime::now();
        ASSERT_TRUE(now);
        EXPECT_NEAR(double(now->toSecsSinceEpoch()), double(server.clock().now()), 2.0);
    }
}

TEST_F(ServerTimeTest, AFieldThatIsNoHttpDateChangesNothing)
{
    ServerTime::noteDateField("Fri, 18 Dec 2026 08:00:00 GMT");
    const QDateTime before = *ServerTime::now();
    for (const QByteArray &field : {QByteArray(), QByteArray("yesterday"), QByteArray("Fri, 32 Dec 2026 08:00:00 GMT"),
                                    QByteArray("\xff\xfe")}) {
        ServerTime::noteDateField(field);
        // The time runs on from the noted date between two reads, so a second's difference is
        // allowed.
        EXPECT_LE(qAbs(ServerTime::now()->secsTo(before)), 1) << field.toStdString();
    }
}

} // namespace
