// Sequential keep-alive GETs against the local server: requests per second through the API
// facade, and the facade's cost per call as a ratio to a bare QNetworkAccessManager GET of the
// same path.
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "support/LocalServer.h"
#include "BenchResult.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

LocalServer *server = nullptr;

using Clock = std::chrono::steady_clock;

void bareGet(QNetworkAccessManager &network, const QNetworkRequest &request)
{
    QEventLoop loop;
    QNetworkReply *reply = network.get(request);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    benchmark::DoNotOptimize(reply->readAll());
    reply->deleteLater();
}

void facadeGet()
{
    QEventLoop loop;
    JurvanSDLibrary::getAppVersionWithCompletionBlock(
        [&loop](const QJsonValue &reply, const std::optional<pf::Error> &) {
            benchmark::DoNotOptimize(reply);
            loop.quit();
        });
    loop.exec();
}

// The very request the facade sends (URL, query and headers), so that the server's share of
// the time is the same on both sides and only the facade's own work differs.
QNetworkRequest versionRequest()
{
    return JurvanHttpClient::sharedClient()
        .requestWithMethod("GET", QStringLiteral("version"), {{QStringLiteral("client"), QStringLiteral("iphone")}})
        .request;
}

void BM_BareGet(benchmark::State &state)
{
    QNetworkAccessManager network;
    const QNetworkRequest request = versionRequest();
    for (auto _ : state)
        bareGet(network, request);
    state.counters["requests_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_FacadeGet(benchmark::State &state)
{
    for (auto _ : state)
        facadeGet();
    state.counters["requests_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

template <class Get>
Clock::duration timed(Get get)
{
    const auto start = Clock::now();
    get();
    return Clock::now() - start;
}

// One bare and one facade GET per iteration, taking turns at going first, so both see the same
// machine load and neither always follows the other.
void BM_FacadeToBareRatio(benchmark::State &state)
{
    QNetworkAccessManager network;
    const QNetworkRequest request = versionRequest();
    Clock::duration bare{};
    Clock::duration facade{};
    bool bareFirst = true;
    for (auto _ : state) {
        if (bareFirst)
            bare += timed([&] { bareGet(network, request); });
        facade += timed(facadeGet);
        if (!bareFirst)
            bare += timed([&] { bareGet(network, request); });
        bareFirst = !bareFirst;
    }
    const double iterations = double(state.iterations());
    state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bare).count() / iterations;
    state.counters["facade_us"] = std::chrono::duration<double, std::micro>(facade).count() / iterations;
    state.counters["ratio_to_bare"] = std::chrono::duration<double>(facade) / std::chrono::duration<double>(bare);
}

BENCHMARK(BM_BareGet)->MinTime(2.0)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FacadeGet)->MinTime(2.0)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FacadeToBareRatio)->MinTime(4.0)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LocalServer localServer;
    server = &localServer;
    JurvanHttpClient::setAPIHost(localServer.host());

    bench::Results results;
    bench::runAll(argc, argv, results);
    bench::printRatio("facade_get", results.counter("BM_FacadeToBareRatio", "ratio_to_bare"));

    JurvanHttpClient::sharedClient().clearConnectionCache();
    return 0;
}
