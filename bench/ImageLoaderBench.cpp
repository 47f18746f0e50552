// Decode-to-display time of 50 remote JPEG thumbnails through the image loader: without any cache
// (download and decode) and with the disk cache (a restarted loader) in turns, then with the
// memory cache.
// Counters show where decoding happened: no decode may run on the GUI thread, and thumbnails are
// decoded at their display size, never at the served size.

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "BenchResult.h"
#include "InTurns.h"

#include "Platform/UI/Images/LoopbackImageServer.h"

#include <QApplication>
#include <QAtomicInt>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QTimer>
#include <QThread>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kThumbnails = 50;
constexpr int kRounds = 30;
const QSize kServedSize(960, 720);
const QSizeF kDisplaySize(80, 60);

struct DecodeCounts
{
    QAtomicInt total;
    QAtomicInt onGuiThread;
    QAtomicInt atServedSize;
    QAtomicInt guiThreadFullSize;

    void reset()
    {
        total.storeRelaxed(0);
        onGuiThread.storeRelaxed(0);
        atServedSize.storeRelaxed(0);
    }
};

DecodeCounts &decodeCounts()
{
    static DecodeCounts counts;
    return counts;
}

LoopbackImageServer &server()
{
    static LoopbackImageServer *instance = [] {
        auto *made = new LoopbackImageServer;
        for (int i = 0; i < kThumbnails; ++i)
            made->setResponse(QStringLiteral("/thumb/%1.jpg").arg(i),
                              {LoopbackImageServer::jpeg(kServedSize, QColor::fromHsv(i * 7, 200, 220))});
        return made;
    }();
    return *instance;
}

std::unique_ptr<pf::ImageLoader> makeLoader(const QString &folder)
{
    pf::ImageLoader::Settings settings;
    settings.cacheFolder = folder;
    auto loader = std::make_unique<pf::ImageLoader>(settings);
    pf::ImageLoader::setShared(loader.get());
    return loader;
}

// Loads every thumbnail into its own image view and runs the event loop until all are shown
// (an event loop that sleeps between polls would add its own latency to every hop).
void showAll(QList<pf::ImageView *> &views)
{
    QEventLoop loop;
    int shown = 0;
    for (int i = 0; i < kThumbnails; ++i) {
        views[i]->loadImage({server().url(QStringLiteral("/thumb/%1.jpg").arg(i)), {}, kDisplaySize, {},
                             [&](const pf::ImageLoadResult &result) {
                                 if (!result.succeeded())
                                     qFatal("a thumbnail failed to load");
                                 if (++shown == kThumbnails)
                                     loop.quit();
                             }});
    }
    QTimer::singleShot(30000, &loop, [] { qFatal("thumbnails did not arrive"); });
    loop.exec();
}

QList<pf::ImageView *> makeViews(pf::View &root)
{
    QList<pf::ImageView *> views;
    for (int i = 0; i < kThumbnails; ++i)
        views.append(new pf::ImageView(QRectF((i % 4) * 80, (i / 4) * 60, 80, 60), &root));
    return views;
}

// Per benchmark: what its own runs decoded.
void reportDecodes(benchmark::State &state)
{
    state.counters["decodes_per_run"] =
        benchmark::Counter(decodeCounts().total.loadRelaxed(), benchmark::Counter::kAvgIterations);
    state.counters["gui_thread_decodes"] = decodeCounts().onGuiThread.loadRelaxed();
    state.counters["full_size_decodes"] = decodeCounts().atServedSize.loadRelaxed();
}

// Shows the thumbnails through a new loader on the folder (a restart: memory empty); seconds.
double showThroughNewLoader(const QString &folder)
{
    auto loader = makeLoader(folder);
    pf::View root(QRectF(0, 0, 320, 800));
    QList<pf::ImageView *> views = makeViews(root);
    return bench::InTurns::seconds([&] { showAll(views); });
}

// Downloaded into an empty disk cache, and read back from a warm one after a restart, in turns
// for a fixed count of rounds after a warm-up round of each.
void BM_DiskCacheAndDownloadInTurns(benchmark::State &state)
{
    QTemporaryDir warmFolder;
    bench::InTurns turns(
        [&] { return showThroughNewLoader(warmFolder.path()); },
        [] {
            QTemporaryDir folder;
            return showThroughNewLoader(folder.path());
        });
    decodeCounts().reset();
    for (auto _ : state)
        turns.run(kRounds);
    state.counters["disk_ms"] = 1000 * turns.medianOursSeconds();
    state.counters["download_ms"] = 1000 * turns.medianBaselineSeconds();
    state.counters["disk_to_download"] = turns.medianRatio();
    reportDecodes(state);
}

void BM_WithMemoryCache(benchmark::State &state)
{
    QTemporaryDir folder;
    auto loader = makeLoader(folder.path());
    pf::View root(QRectF(0, 0, 320, 800));
    QList<pf::ImageView *> views = makeViews(root);
    showAll(views);
    decodeCounts().reset();
    for (auto _ : state)
        showAll(views);
    reportDecodes(state);
}

BENCHMARK(BM_DiskCacheAndDownloadInTurns)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_WithMemoryCache)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QThread *guiThread = QThread::currentThread();
    pf::ImageDecoder::setObserver([guiThread](const QSize &source, const QSize &decoded) {
        DecodeCounts &counts = decodeCounts();
        counts.total.ref();
        const bool onGui = QThread::currentThread() == guiThread;
        if (onGui)
            counts.onGuiThread.ref();
        if (decoded == source)
            counts.atServedSize.ref();
        if (onGui && decoded == source)
            counts.guiThreadFullSize.ref();
    });
    bench::Results results;
    bench::runAll(argc, argv, results);
    bench::printRatio("image_loader_disk_to_download",
                      results.counter("BM_DiskCacheAndDownloadInTurns", "disk_to_download"));
    const int guiFullSize = decodeCounts().guiThreadFullSize.loadRelaxed();
    std::printf("full-size decodes on the GUI thread: %d -> %s\n", guiFullSize,
                guiFullSize == 0 ? "the GUI thread never decoded a full-size image" : "FAILED");
    return guiFullSize == 0 ? 0 : 1;
}
