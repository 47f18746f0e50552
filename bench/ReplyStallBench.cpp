// How long the GUI thread goes without a turn while the API client reads, inflates and parses a
// reply: a normal feed page, a reply near the size cap, a 61 KB gzip body that inflates to 60 MB
// of JSON, and a 100 MB body. Each iteration is one call through the shared client against the
// local server; a 1 ms main-thread timer measures the longest gap between its ticks, and the
// GUI thread's processor time within it. Goal: the GUI thread never busy for longer than one
// 120 Hz frame (8.3 ms) in any case; the refused replies also end in their size error rather
// than a success. BM_NoCall gives the machine's own noise in the wall-clock gaps.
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

#include <chrono>
#include <functional>

namespace {

LocalServer *server = nullptr;

constexpr double frameMs = 1000.0 / 120.0;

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

// Longest wall-clock gap (the machine's noise included) and longest busy gap (the GUI thread's
// own work within one gap), and how many iterations went over a frame by the busy measure.
struct StallCounters
{
    double longestGapMs = 0;
    double longestBusyMs = 0;
    int busyOverFrame = 0;

    void add(const MainThreadStallProbe &probe)
    {
        longestGapMs = std::max(longestGapMs, milliseconds(probe.longestGap()));
        const double busyMs = milliseconds(probe.longestBusyGap());
        longestBusyMs = std::max(longestBusyMs, busyMs);
        busyOverFrame += busyMs > frameMs ? 1 : 0;
    }
    void report(benchmark::State &state) const
    {
        state.counters["longest_gap_ms"] = longestGapMs;
        state.counters["longest_busy_ms"] = longestBusyMs;
        state.counters["busy_over_frame"] = busyOverFrame;
    }
};

void measureStalls(benchmark::State &state, const QString &path, const QVariantMap &parameters, int expectedCode)
{
    MainThreadStallProbe probe;
    StallCounters counters;
    for (auto _ : state) {
        probe.reset();
        const int code = call(path, parameters);
        if (code != expectedCode) {
            state.SkipWithError("the call did not end as expected");
            break;
        }
        counters.add(probe);
    }
    counters.report(state);
}

void withFault(const sample::Fault &fault, const std::function<void()> &run)
{
    server->faults().inject(QStringLiteral("/api/version"), fault);
    run();
    server->faults().clear(QStringLiteral("/api/version"));
}

// The machine's own noise: the longest gap while the loop only waits, for as long as a call.
void BM_NoCall(benchmark::State &state)
{
    MainThreadStallProbe probe;
    StallCounters counters;
    for (auto _ : state) {
        probe.reset();
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
        counters.add(probe);
    }
    counters.report(state);
}

void BM_FeedPage(benchmark::State &state)
{
    measureStalls(state, QStringLiteral("clip/items"), {{QStringLiteral("clipId"), 101}}, 0);
}

void BM_ReplyNearTheCap(benchmark::State &state)
{
    withFault(sample::Fault::sized(sample::Fault::Kind::HugeBody, 4000 * 1000),
              [&] { measureStalls(state, QStringLiteral("version"), {}, 0); });
}

void BM_GzipBomb(benchmark::State &state)
{
    withFault(sample::Fault::sized(sample::Fault::Kind::GzipBomb, 60 * 1000 * 1000), [&] {
        state.counters["compressed_kb"] = double(sample::FaultBodies::gzipBomb(60 * 1000 * 1000).size()) / 1000;
        measureStalls(state, QStringLiteral("version"), {}, WelmURLError::DataLengthExceedsMaximum);
    });
}

void BM_HundredMegabyteBody(benchmark::State &state)
{
    withFault(sample::Fault::sized(sample::Fault::Kind::HugeChunkedBody, 100 * 1000 * 1000),
              [&] { measureStalls(state, QStringLiteral("version"), {}, WelmURLError::DataLengthExceedsMaximum); });
}

BENCHMARK(BM_NoCall)->MinTime(1.0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FeedPage)->MinTime(1.0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyNearTheCap)->MinTime(1.0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GzipBomb)->MinTime(1.0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredMegabyteBody)->MinTime(1.0)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LocalServer localServer;
    server = &localServer;
    JurvanHttpClient::setAPIHost(localServer.host());

    bench::Results results;
    bench::runAll(argc, argv, results);
    // The GUI thread's longest busy stretch in any case, in frames of 120 Hz.
    double longestBusyMs = 0;
    for (const char *name : {"BM_FeedPage", "BM_ReplyNearTheCap", "BM_GzipBomb", "BM_HundredMegabyteBody"})
        longestBusyMs = std::max(longestBusyMs, results.counter(name, "longest_busy_ms"));
    bench::printRatio("reply_stall_frames", longestBusyMs / frameMs);

    JurvanHttpClient::sharedClient().clearConnectionCache();
    return 0;
}
