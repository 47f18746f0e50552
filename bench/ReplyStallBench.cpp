// How long the GUI thread goes without a turn while the API client reads, inflates and parses a
// reply: a normal feed page, a reply near the size cap, a 61 KB gzip body that inflates to 60 MB
// of JSON, and a 100 MB body. Each case makes a warm-up call and then twelve calls through the
// shared client against the local server; a 1 ms main-thread timer measures the GUI thread's
// processor time within the longest gap between its ticks. The 90th percentile of a case's
// calls is judged against one 120 Hz frame (8.3 ms), so one call the machine slowed does not
// decide it; the refused replies must end in their size error rather than a success. In turns
// with the calls, the loop waiting alone gives the machine's own noise.
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Transport/WelmURLError.h"
#include "sample/FaultBodies.h"
#include "support/LocalServer.h"
#include "support/MainThreadStallProbe.h"
#include "BenchResult.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

LocalServer *server = nullptr;

constexpr double frameMs = 1000.0 / 120.0;
constexpr int kCalls = 12;
constexpr double kShare = 0.9;

// One call, waited for on the GUI thread's own event loop; the error code it ended with (0 for
// success).
int call(const QString &path, const QVariantMap &parameters)
{
    QEventLoop loop;
    int code = 0;
    JurvanHttpClient::sharedClient().GETOperationOfPath(
        path, parameters, [&](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            benchmark::DoNotOptimize(reply);
            code = error ? error->code() : 0;
            loop.quit();
        });
    loop.exec();
    return code;
}

double milliseconds(std::chrono::microseconds duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Nearest rank: the value that many of the sorted values reach.
double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto rank = std::size_t(std::ceil(share * double(values.size())));
    return values.at(std::max<std::size_t>(rank, 1) - 1);
}

// The GUI thread's longest busy stretch within each of kCalls calls of a case and, in turns with
// them, within as many waits of the loop alone (the machine's own noise).
struct CaseStalls
{
    std::vector<double> callBusyMs;
    std::vector<double> noiseBusyMs;
};

// The loop only waiting, about as long as a short call.
void waitAlone()
{
    QEventLoop loop;
    QTimer::singleShot(2, &loop, &QEventLoop::quit);
    loop.exec();
}

struct StallCase
{
    const char *name;
    QString path;
    QVariantMap parameters;
    std::optional<sample::Fault> fault;
    int expectedCode;
};

std::optional<CaseStalls> measureCase(const StallCase &stallCase)
{
    MainThreadStallProbe probe;
    CaseStalls stalls;
    call(stallCase.path, stallCase.parameters); // warm-up: the connection and the first allocations
    for (int i = 0; i < kCalls; ++i) {
        probe.reset();
        if (call(stallCase.path, stallCase.parameters) != stallCase.expectedCode)
            return std::nullopt;
        stalls.callBusyMs.push_back(milliseconds(probe.longestBusyGap()));
        probe.reset();
        waitAlone();
        stalls.noiseBusyMs.push_back(milliseconds(probe.longestBusyGap()));
    }
    return stalls;
}

QList<StallCase> cases()
{
    return {
        {"feed page", QStringLiteral("clip/items"), {{QStringLiteral("clipId"), 101}}, std::nullopt, 0},
        {"reply near the cap", QStringLiteral("version"), {},
         sample::Fault::sized(sample::Fault::Kind::HugeBody, 4000 * 1000), 0},
        {"gzip bomb of 60 MB", QStringLiteral("version"), {},
         sample::Fault::sized(sample::Fault::Kind::GzipBomb, 60 * 1000 * 1000), WelmURLError::DataLengthExceedsMaximum},
        {"100 MB body", QStringLiteral("version"), {},
         sample::Fault::sized(sample::Fault::Kind::HugeChunkedBody, 100 * 1000 * 1000),
         WelmURLError::DataLengthExceedsMaximum},
    };
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LocalServer localServer;
    server = &localServer;
    JurvanHttpClient::setAPIHost(localServer.host());

    // The worst case's 90th percentile of the GUI thread's longest busy stretch, in 120 Hz frames.
    double worstMs = 0;
    for (const StallCase &stallCase : cases()) {
        if (stallCase.fault)
            server->faults().inject(QStringLiteral("/api/version"), *stallCase.fault);
        const std::optional<CaseStalls> stalls = measureCase(stallCase);
        server->faults().clear(QStringLiteral("/api/version"));
        if (!stalls) {
            std::printf("%s: a call did not end as expected\n", stallCase.name);
            return 1;
        }
        const double callMs = percentile(stalls->callBusyMs, kShare);
        std::printf("%-20s longest busy stretch of %d calls: p90 %.2f ms, max %.2f ms; loop alone p90 %.2f ms\n",
                    stallCase.name, kCalls, callMs, percentile(stalls->callBusyMs, 1.0),
                    percentile(stalls->noiseBusyMs, kShare));
        worstMs = std::max(worstMs, callMs);
    }
    bench::printRatio("reply_stall_frames", worstMs / frameMs);

    JurvanHttpClient::sharedClient().clearConnectionCache();
    return 0;
}
