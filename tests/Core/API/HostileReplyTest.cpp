// Replies a hostile or broken server sends, on the API road and the download road: each ends in
// its one error (or, for the byte-order mark, its one success) while the GUI thread goes on.
#include "Core/API/Transport/WelmFileDownloadOperation.h"
#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"
#include "Core/API/Transport/WelmURLError.h"
#include "sample/FaultBodies.h"
#include "support/LocalServer.h"
#include "support/MainThreadStallProbe.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using sample::Fault;
using namespace std::chrono_literals;

namespace {

enum class Road { ApiCall, Download };

// Small size limits keep the cases quick; the bomb is the size that froze the GUI thread for
// seconds. The time limits are the app's, which a redirect loop's fifty round trips or a body
// sent slowly by a loaded machine's in-process server must not race; only the cases that a time
// limit is to end (the trickles, the slow loop) get short ones.
constexpr qint64 bombSize = 60LL * 1024 * 1024;
const WelmTransferLimits apiLimits{256 * 1024, WelmTransferLimits::ApiCallDeadline, {}};
const WelmTransferLimits downloadLimits{256 * 1024, 0ms, WelmTransferLimits::DownloadMinimumRate};
constexpr std::chrono::milliseconds shortDeadline = 3000ms;
constexpr WelmTransferLimits::MinimumRate shortMinimumRate{2000, 1000ms};

struct HostileCase
{
    const char *name;
    Road road;
    Fault fault;
    std::optional<int> code; // nullopt: the call succeeds
    std::chrono::milliseconds apiDeadline = apiLimits.deadline;
    WelmTransferLimits::MinimumRate downloadMinimumRate = downloadLimits.minimumRate;

    friend void PrintTo(const HostileCase &c, std::ostream *os) { *os << c.name; }
};

// A fault whose every answer waits first: a redirect loop then outlasts the minimum rate's window.
Fault withSlowAnswers(Fault fault)
{
    fault.delay = 40ms;
    return fault;
}

// What the caller's block was given.
struct Outcome
{
    int calls = 0;
    std::optional<pf::Error> error;
    QJsonValue reply;
};

class HostileReplyTest : public ::testing::TestWithParam<HostileCase>
{
protected:
    static void SetUpTestSuite() { sample::FaultBodies::gzipBomb(bombSize); } // made once, not inside a deadline

    HostileReplyTest() : manager(WelmHTTPRequestOperationManager::normalizedBaseURL(QUrl(server.apiBaseUrl())))
    {
        manager.setTransferLimits(apiLimits);
        // As every platform client asks, so that the compressed body reaches the client's decoder.
        manager.setDefaultHeader(QStringLiteral("Accept-Encoding"), QStringLiteral("gzip, deflate"));
    }
    ~HostileReplyTest() override
    {
        manager.clearConnectionCache();
        WelmFileDownloadOperation::clearConnectionCache();
    }

    void callApi()
    {
        manager.GETOperationOfPath(QStringLiteral("version"), {},
                                   [this](const QJsonValue &reply, const std::optional<pf::Error> &error) {
                                       ++outcome.calls;
                                       outcome.reply = reply;
                                       outcome.error = error;
                                   });
    }

    void download(const WelmTransferLimits &limits = downloadLimits)
    {
        const WelmURLRequest request = manager.requestWithMethod(
            "GET", QStringLiteral("audio"), {{QStringLiteral("audioId"), 9301}, {QStringLiteral("type"), QStringLiteral("mp3")}});
        WelmFileDownloadOperation::start(
            request, folder.filePath(QStringLiteral("9301.caf")),
            [this](const WelmFileDownloadOperation::Ptr &, const std::optional<pf::Error> &error) {
                ++outcome.calls;
                outcome.error = error;
            },
            limits);
    }

    std::chrono::microseconds runCase();

    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    LocalServer server;
    WelmHTTPRequestOperationManager manager;
    QTemporaryDir folder;
    Outcome outcome;
};

// One run of the case; answers the most processor time the GUI thread spent in one turn.
std::chrono::microseconds HostileReplyTest::runCase()
{
    const HostileCase &testCase = GetParam();
    const bool apiCall = testCase.road == Road::ApiCall;
    outcome = {};
    server.faults().inject(apiCall ? QStringLiteral("/api/version") : QStringLiteral("/api/audio"), testCase.fault);
    manager.setTransferLimits({apiLimits.maxBytes, testCase.apiDeadline, apiLimits.minimumRate});
    MainThreadStallProbe probe;
    apiCall ? callApi() : download({downloadLimits.maxBytes, downloadLimits.deadline, testCase.downloadMinimumRate});
    EXPECT_TRUE(waitUntil([&] { return outcome.calls > 0; }));
    waitForPostedTasks();

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.error.has_value(), testCase.code.has_value())
        << (outcome.error ? outcome.error->localizedDescription().toStdString() : "no error");
    if (testCase.code && outcome.error) {
        EXPECT_EQ(outcome.error->domain(), WelmURLError::Domain);
        EXPECT_EQ(outcome.error->code(), *testCase.code);
    }
    if (apiCall && !testCase.code) {
        EXPECT_EQ(outcome.reply[QStringLiteral("version")].toString(), QStringLiteral("1.0.0"));
    }
    if (!apiCall) {
        EXPECT_TRUE(filesInFolder().isEmpty()) << "nothing kept of a refused download";
    }
    return probe.longestBusyGap();
}

TEST_P(HostileReplyTest, EndsInItsOneErrorWhileTheGuiThreadGoesOn)
{
    // The GUI thread's own work between two turns, whatever the machine's load: far above a
    // frame, far below the seconds a reply taken whole on the GUI thread cost. A turn's processor
    // time also holds what a loaded virtual machine charges the thread that happens to run (a
    // thread doing 20 µs between sleeps of a millisecond was seen charged 60-100 ms in one turn),
    // so a run over the bound runs again: work of ours is there every time, such a charge is not.
    std::chrono::microseconds busiest = runCase();
    for (int again = 0; again < 2 && busiest >= 100ms && !HasFailure(); ++again)
        busiest = std::min(busiest, runCase());
    EXPECT_LT(busiest, 100ms);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileReplyTest,
    ::testing::Values(
        HostileCase{"ApiBodyAnnouncedTooLarge", Road::ApiCall, Fault::sized(Fault::Kind::HugeBody, 1024 * 1024),
                    WelmURLError::DataLengthExceedsMaximum},
        HostileCase{"ApiBodyGrowingTooLarge", Road::ApiCall, Fault::sized(Fault::Kind::HugeChunkedBody, 1024 * 1024),
                    WelmURLError::DataLengthExceedsMaximum},
        HostileCase{"ApiGzipBomb", Road::ApiCall, Fault::sized(Fault::Kind::GzipBomb, bombSize),
                    WelmURLError::DataLengthExceedsMaximum},
        HostileCase{"ApiTrickle", Road::ApiCall, Fault::trickled(50ms), WelmURLError::TimedOut, shortDeadline},
        HostileCase{"ApiByteOrderMark", Road::ApiCall, Fault::of(Fault::Kind::ByteOrderMark), std::nullopt},
        HostileCase{"ApiRedirectLoop", Road::ApiCall, Fault::of(Fault::Kind::RedirectLoop),
                    WelmURLError::HTTPTooManyRedirects},
        HostileCase{"DownloadAnnouncedTooLarge", Road::Download, Fault::sized(Fault::Kind::HugeBody, 1024 * 1024),
                    WelmURLError::DataLengthExceedsMaximum},
        HostileCase{"DownloadGrowingTooLarge", Road::Download,
                    Fault::sized(Fault::Kind::HugeChunkedBody, 1024 * 1024), WelmURLError::DataLengthExceedsMaximum},
        HostileCase{"DownloadTrickle", Road::Download, Fault::trickled(50ms), WelmURLError::TimedOut,
                    apiLimits.deadline, shortMinimumRate},
        HostileCase{"DownloadRedirectLoop", Road::Download, Fault::of(Fault::Kind::RedirectLoop),
                    WelmURLError::HTTPTooManyRedirects},
        HostileCase{"DownloadSlowRedirectLoop", Road::Download, withSlowAnswers(Fault::of(Fault::Kind::RedirectLoop)),
                    WelmURLError::HTTPTooManyRedirects, apiLimits.deadline, shortMinimumRate}),
    [](const auto &generated) { return std::string(generated.param.name); });

using ReplyBodyTest = HostileReplyTest;

// A body reaches the caller whole however it came (in chunks without a length, or announced),
// up to the cap and not a byte past it; a Content-Length that lies ends in an error, never in a
// body cut short or run over.
TEST_F(ReplyBodyTest, ArrivesWholeWithinTheCapAndALyingLengthEndsInAnError)
{
    const qint64 cap = apiLimits.maxBytes;
    const qint64 frame = sample::FaultBodies::jsonOfSize(0).size();
    const struct {
        const char *name;
        Fault fault;
        std::optional<int> code;
        qint64 dataSize; // of a reply that succeeds
    } cases[] = {
        {"chunked without a length", Fault::sized(Fault::Kind::HugeChunkedBody, cap - 1000), std::nullopt, cap - 1000 - frame},
        {"chunked up to the cap", Fault::sized(Fault::Kind::HugeChunkedBody, cap), std::nullopt, cap - frame},
        {"announced up to the cap", Fault::sized(Fault::Kind::HugeBody, cap), std::nullopt, cap - frame},
        {"chunked a byte past the cap", Fault::sized(Fault::Kind::HugeChunkedBody, cap + 1), WelmURLError::DataLengthExceedsMaximum, 0},
        {"announced a byte past the cap", Fault::sized(Fault::Kind::HugeBody, cap + 1), WelmURLError::DataLengthExceedsMaximum, 0},
        {"a length past the cap for a small body", Fault::announcing(cap * 4), WelmURLError::DataLengthExceedsMaximum, 0},
        {"a length larger than the body", Fault::announcing(cap / 2), WelmURLError::NetworkConnectionLost, 0},
        {"a length smaller than the body", Fault::announcing(10), WelmURLError::CannotParseResponse, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        outcome = {};
        // A lying length spoils the connection it came on: each case has one of its own.
        manager.clearConnectionCache();
        server.faults().inject(QStringLiteral("/api/version"), c.fault);
        callApi();
        ASSERT_TRUE(waitUntil([&] { return outcome.calls > 0; }));
        EXPECT_EQ(outcome.error ? std::optional(outcome.error->code()) : std::nullopt, c.code)
            << (outcome.error ? outcome.error->localizedDescription().toStdString() : "no error");
        if (!c.code) {
            EXPECT_EQ(outcome.reply[QStringLiteral("data")].toString().size(), c.dataSize) << "the data whole, every chunk in its place";
        }
    }
}

using DownloadCodingTest = HostileReplyTest;

// The request asks for the body as it is; a server that codes it all the same must not leave the
// coded bytes in the file as if they were the clip.
TEST_F(DownloadCodingTest, ACodedDownloadIsStoredInflatedWithinTheCapOrNotAtAll)
{
    const QString path = folder.filePath(QStringLiteral("9301.caf"));
    download();
    ASSERT_TRUE(waitUntil([&] { return outcome.calls > 0; }));
    ASSERT_FALSE(outcome.error) << outcome.error->localizedDescription().toStdString();
    QFile plainFile(path);
    ASSERT_TRUE(plainFile.open(QIODevice::ReadOnly));
    const QByteArray plain = plainFile.readAll();
    ASSERT_FALSE(plain.isEmpty());
    plainFile.close();

    const struct {
        const char *name;
        Fault fault;
        std::optional<int> code;
    } cases[] = {
        {"gzip", Fault::of(Fault::Kind::GzipCoded), std::nullopt},
        {"gzip past the cap", Fault::sized(Fault::Kind::GzipBomb, bombSize), WelmURLError::DataLengthExceedsMaximum},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        outcome = {};
        server.faults().inject(QStringLiteral("/api/audio"), c.fault);
        download();
        ASSERT_TRUE(waitUntil([&] { return outcome.calls > 0; }));
        EXPECT_EQ(outcome.error ? std::optional(outcome.error->code()) : std::nullopt, c.code);
        if (c.code) {
            EXPECT_TRUE(filesInFolder().isEmpty()) << "nothing kept of a refused download";
            continue;
        }
        QFile stored(path);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        EXPECT_TRUE(stored.readAll() == plain) << "the file holds the content, not its coding";
    }
}

} // namespace
