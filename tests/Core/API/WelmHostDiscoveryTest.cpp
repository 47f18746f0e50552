/*
 * Runs host discovery against two loopback servers and checks which hosts end up in the host
 * table, its archive and the shared HTTP client. The main server also hands out the hosts
 * document, which names the candidates; a candidate is taken only after it answers the verify
 * request with the expected text in time. The table and the client are shared by the process, so
 * the fixture sets them before each test and puts addresses back afterwards. Further tests check
 * that discovery blocks neither the GUI thread nor a pool worker, and which documents the parser
 * accepts.
 */
#include "ApiTestSupport.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Hosts/WelmHostDiscovery.h"
#include "Core/API/Hosts/WelmHostsDocument.h"
#include "Core/CoreTestSupport.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThreadPool>

#include <gtest/gtest.h>

using sample::Fault;

namespace {

// Each test starts from a host table whose hosts are loopback ports nobody serves.
class WelmHostDiscoveryTest : public ::testing::Test
{
protected:
    // Removes the archive an earlier test may have left, points the document URL at the main
    // server and fills the table and client with dead hosts. The document then names the main
    // server, the backup server and the main server again as image host.
    WelmHostDiscoveryTest()
    {
        QFile::remove(WelmAppHostInfo::infoFilePath());
        table().setDmURL(main.baseUrl() + QStringLiteral("/hosts"));
        table().setMainHost(oldMain);
        table().setBackupHost(oldBackup);
        table().setImageHost(oldMain);
        JurvanHttpClient::setAPIHost(oldMain);
        main.setHosts({main.host(), backup.host(), main.host()});
    }
    // Runs while both servers still exist, so the shared client closes its connections to them
    // first. The defaults are put back because later tests in the process use the same client and
    // document URL.
    ~WelmHostDiscoveryTest() override
    {
        JurvanHttpClient::sharedClient().clearConnectionCache();
        table().setDmURL(WelmAppHostInfo::DefaultHostsDocumentURL);
        JurvanHttpClient::setAPIHost(WelmAppHostInfo::DefaultMainHost);
        JurvanHttpClient::setHostArray({});
    }

    static WelmAppHostInfo &table() { return WelmAppHostInfo::info(); }

    // Starts a discovery and turns the event loop until its callback has run. If none comes within
    // 10 seconds, the expectation fails and a default result is returned, so the calling test
    // still ends in an orderly way.
    WelmHostDiscoveryResult discover(std::chrono::milliseconds timeout = WelmHostDiscovery::defaultTimeout)
    {
        std::optional<WelmHostDiscoveryResult> result;
        WelmHostDiscovery::prepareHttpClient([&](const WelmHostDiscoveryResult &r) { result = r; }, timeout);
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }, 10000));
        return result.value_or(WelmHostDiscoveryResult());
    }

    // Nothing listens on these ports, so finding them in the table after a discovery shows that
    // the old host was kept.
    const QString oldMain = QStringLiteral("127.0.0.1:%1").arg(apitest::deadPort());
    const QString oldBackup = QStringLiteral("127.0.0.1:%1").arg(apitest::deadPort());
    LocalServer main;
    LocalServer backup;
};

TEST_F(WelmHostDiscoveryTest, VerifiedHostsAreStoredArchivedAndPublished)
{
    const WelmHostDiscoveryResult result = discover();

    EXPECT_TRUE(result.documentRead);
    EXPECT_TRUE(result.mainHostChanged);
    EXPECT_EQ(table().mainHost(), main.host());
    EXPECT_EQ(table().backupHost(), backup.host());
    EXPECT_EQ(table().imageHost(), main.host());
    // Reads the archive back from disk, since the live table would look right even if nothing had
    // been written.
    const auto archived = WelmAppHostInfo::loadedFromFile(WelmAppHostInfo::infoFilePath());
    EXPECT_EQ(archived->mainHost(), main.host());
    EXPECT_EQ(archived->backupHost(), backup.host());

    EXPECT_EQ(JurvanHttpClient::sharedClient().baseURL(), JurvanHttpClient::apiBaseURLForHost(main.host()));
    // The document names three hosts, but the failover list holds just the main and the backup
    // host.
    EXPECT_EQ(JurvanHttpClient::sharedClient().hostArray(), (QStringList{main.host(), backup.host()}));
    // The shared upload service asks only when it holds no valid token, which an earlier test of
    // the process may have left it.
    EXPECT_TRUE(waitUntil([&] {
        return main.requests().lastTo(QStringLiteral("/api/upload/qiniu")).has_value()
            || QNImageUploadService::defaultService().hasValidToken();
    })) << "the upload token is prepared through the new main host";
}

// One disturbance of the discovery and what should survive it. Hosts expected to be verified take
// the servers' addresses; the others keep their old ones.
struct FailureCase
{
    const char *name;
    // Called after the fixture's constructor, so it can override the hosts document or document
    // URL set there.
    std::function<void(LocalServer &main, LocalServer &backup)> arrange;
    bool documentRead;
    bool mainVerified;
    bool backupVerified;
    // Long enough for a loaded machine's answers; only the late answer's case is to outlast it.
    std::chrono::milliseconds timeout{8000};

    friend void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }
};

class WelmHostDiscoveryFailureTest : public WelmHostDiscoveryTest, public ::testing::WithParamInterface<FailureCase>
{
};

// The main and backup hosts are judged apart: one may be replaced while the other keeps its old
// address. The failover list follows the table, so it can mix a new host with an old one.
TEST_P(WelmHostDiscoveryFailureTest, OnlyHostsThatAnswerTheVerifyTextInTimeAreTaken)
{
    GetParam().arrange(main, backup);
    const WelmHostDiscoveryResult result = discover(GetParam().timeout);

    EXPECT_EQ(result.documentRead, GetParam().documentRead);
    EXPECT_EQ(table().mainHost(), GetParam().mainVerified ? main.host() : oldMain);
    EXPECT_EQ(table().backupHost(), GetParam().backupVerified ? backup.host() : oldBackup);
    EXPECT_EQ(JurvanHttpClient::sharedClient().hostArray(), (QStringList{table().mainHost(), table().backupHost()}))
        << "the failover list is set in every case";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WelmHostDiscoveryFailureTest,
    ::testing::Values(
        FailureCase{"DeadBackupHost",
                    [](LocalServer &main, LocalServer &) {
                        // The document itself is fine and names a dead backup, so the main host is
                        // still taken.
                        main.setHosts({main.host(), QStringLiteral("127.0.0.1:%1").arg(apitest::deadPort()), {}});
                    },
                    true, true, false},
        FailureCase{"WrongVerifyText",
                    [](LocalServer &, LocalServer &backup) {
                        backup.faults().inject(QStringLiteral("/verify"), Fault::of(Fault::Kind::WrongVerifyText));
                    },
                    true, true, false},
        FailureCase{"VerifyTooLate",
                    [](LocalServer &main, LocalServer &) {
                        // The verify answer takes 6000 ms against a limit of 3000 ms. The fault
                        // covers /verify alone, so the same server still delivers the document at
                        // once, and the backup server is not slowed.
                        main.faults().inject(QStringLiteral("/verify"), Fault::delayed(std::chrono::milliseconds(6000)));
                    },
                    true, false, true, std::chrono::milliseconds(3000)},
        FailureCase{"MalformedDocument",
                    [](LocalServer &main, LocalServer &) {
                        main.faults().inject(QStringLiteral("/hosts"), Fault::of(Fault::Kind::MalformedJson));
                    },
                    false, false, false},
        FailureCase{"DeadDocumentHost",
                    [](LocalServer &, LocalServer &) {
                        // Without a document there are no candidates to verify, so both old hosts
                        // stay. The fixture's destructor puts the default URL back.
                        WelmAppHostInfo::info().setDmURL(
                            QStringLiteral("http://127.0.0.1:%1/hosts").arg(apitest::deadPort()));
                    },
                    false, false, false}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(WelmHostDiscoveryTest, TheGuiThreadGoesOnWhileTheDocumentIsSlow)
{
    // Returning before the document could have come is what counts; a loaded machine may take
    // a while over the call itself.
    constexpr std::chrono::milliseconds documentDelay(1500);
    main.faults().inject(QStringLiteral("/hosts"), Fault::delayed(documentDelay));
    std::optional<WelmHostDiscoveryResult> result;
    QElapsedTimer timer;
    timer.start();
    WelmHostDiscovery::prepareHttpClient([&](const WelmHostDiscoveryResult &r) { result = r; });
    EXPECT_LT(timer.elapsed(), documentDelay.count());
    int turns = 0;
    // The condition is evaluated again on each pass of the wait, so counting its calls counts how
    // often the event loop got its turn.
    ASSERT_TRUE(waitUntil([&] {
        ++turns;
        return result.has_value();
    }));
    EXPECT_GT(turns, 20) << "the event loop kept turning";
    EXPECT_TRUE(result->documentRead);
}

TEST_F(WelmHostDiscoveryTest, NoWorkerWaitsForTheProbes)
{
    // The document is held for 600 ms and the pool is looked at after about 300 ms, while the
    // discovery is still waiting for it.
    main.faults().inject(QStringLiteral("/hosts"), Fault::delayed(std::chrono::milliseconds(600)));
    std::optional<WelmHostDiscoveryResult> result;
    WelmHostDiscovery::prepareHttpClient([&](const WelmHostDiscoveryResult &r) { result = r; });
    processEventsFor(300);

    EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0) << "the probes travel without a thread";
    // The callback writes to a local of this test, so the discovery has to finish before the test
    // returns.
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->documentRead);
}

TEST(WelmHostsDocumentTest, TakesOnlyBareHostNamesAndAPlainVerifyPath)
{
    // The main host may carry a port. The backup has a path and the image host a scheme, so those
    // two are dropped while the rest of the document stays valid.
    const auto document = WelmHostsDocument::fromJson(
        R"({"main":"a.test:8080","backup":"evil.test/x","image":"http://i.test","verifyPath":"/verify","verifyText":"ok"})");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->mainHost, QStringLiteral("a.test:8080"));
    EXPECT_TRUE(document->backupHost.isNull());
    EXPECT_TRUE(document->imageHost.isNull());

    // A path starting with two slashes names another host when resolved as a URL, here x.test, so
    // the whole document is refused.
    EXPECT_FALSE(WelmHostsDocument::fromJson(R"({"main":"a.test","verifyPath":"//x.test/v","verifyText":"ok"})"));
    // Without a verify text there is nothing to compare a host's answer with, so the document is
    // refused.
    EXPECT_FALSE(WelmHostsDocument::fromJson(R"({"main":"a.test","verifyPath":"/verify"})"));
    EXPECT_FALSE(WelmHostsDocument::fromJson("[1]"));
}

} // namespace
