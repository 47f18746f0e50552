#include "App/Shell/ShellTestSupport.h"

#include "App/Shell/UserTrackManager.h"

using sample::Fault;

namespace {

QStringList recordsOf(const sample::RecordedRequest &request)
{
    return request.param(QStringLiteral("records")).split(QLatin1Char('\n'));
}

QStringList visits(int from, int count)
{
    QStringList records;
    for (int i = from; i < from + count; ++i)
        records.append(QStringLiteral("1700000000 3 5 %1").arg(i));
    return records;
}

} // namespace

// Twenty waiting records go at once, in order; a batch the server did not take goes again, before
// the newer records, and once one is taken a full batch goes at once again.
TEST_F(ShellTest, UsageRecordsGoInOrderedBatchesAndNoneIsLostOnAFailure)
{
    launch();
    const QString path = QStringLiteral("/api/") + UserTrackManager::LogPath;
    UserTrackManager tracks;

    server.faults().inject(path, [] {
        Fault fault = Fault::of(Fault::Kind::ServerError);
        fault.times = 1;
        return fault;
    }());
    for (const QString &record : visits(0, 20))
        tracks.addTrackRecord(record);
    ASSERT_TRUE(waitUntil([&] { return !tracks.isSending(); }));
    EXPECT_EQ(tracks.waitingRecords(), visits(0, 20));
    // The refusal came from the server, which has used up its fault: the next batch goes through.
    ASSERT_EQ(server.requests().to(path).size(), 1) << "the first batch reached the server";

    tracks.addTrackRecord(visits(20, 1).first());
    tracks.flush();
    ASSERT_TRUE(waitUntil([&] { return !tracks.isSending() && tracks.waitingRecords().isEmpty(); }))
        << "sending " << tracks.isSending() << ", waiting " << tracks.waitingRecords().size()
        << ", batches the server saw " << server.requests().to(path).size();
    ASSERT_EQ(server.requests().to(path).size(), 2);
    EXPECT_EQ(recordsOf(server.requests().to(path).last()), visits(0, 21));

    for (const QString &record : visits(21, 20))
        tracks.addTrackRecord(record);
    ASSERT_TRUE(waitUntil([&] { return server.requests().to(path).size() == 3; }));
    EXPECT_EQ(recordsOf(server.requests().to(path).last()), visits(21, 20));
}

// The app's last batch, still on its way when the app has ended, is answered before the test's
// server goes, so nothing of it is left for a later test in the process.
TEST_F(ShellTest, TheBatchSentAtTheEndIsAnsweredBeforeTheServerGoes)
{
    launch();
    const QString path = QStringLiteral("/api/") + UserTrackManager::LogPath;
    server.faults().inject(path, Fault::delayed(std::chrono::milliseconds(300)));
    UserTrackManager::sharedInstance().addTrackRecord(visits(0, 1).first());
    stop();
    EXPECT_FALSE(UserTrackManager::sharedInstance().isSending());
    EXPECT_TRUE(UserTrackManager::sharedInstance().waitingRecords().isEmpty());
    ASSERT_EQ(server.requests().to(path).size(), 1);
    EXPECT_TRUE(recordsOf(server.requests().to(path).first()).contains(visits(0, 1).first()));
}
