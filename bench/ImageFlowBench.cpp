// Scrolls the image flow page of a 300-picture article (100 rows of three thumbnails) by one
// screen per frame, offscreen at scale 2, beside the QListView yardstick of the scrolling
// benchmarks, in the same run. The thumbnails come from the local sample server through the
// image loader, as the page loads them; a decode observer counts decodes on the GUI thread.

#include "Core/API/Hosts/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/MainBundle.h"
#include "Core/Config/WelmAppClientContext.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "UICategories/UIImageViewExtensions.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/ImageFlow/ArticleImagesFlowViewController.h"
#include "ViewControllers/ImageFlow/ImagesArrayCell.h"
#include "support/LocalServer.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"
#include "ScrollFrames.h"
#include "TextListBaseline.h"

#include <QApplication>
#include <QAtomicInt>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kPictures = 300;

QAtomicInt guiThreadDecodes;
QAtomicInt decodes;

FrameTimes flowTimes;
FrameTimes listTimes;

// Square, landscape and portrait pictures of the sample server's generated kind.
std::shared_ptr<JurvanArticle> flowArticle()
{
    static const char *const shapes[] = {"600.600", "640.480", "480.640"};
    auto article = std::make_shared<JurvanArticle>();
    article->title = QStringLiteral("云溪街景三百张");
    QStringList ids;
    for (int i = 0; i < kPictures; ++i)
        ids.append(QStringLiteral("portal.%1.0.%2").arg(QLatin1String(shapes[i % 3])).arg(5001 + i));
    article->imageIds = ids;
    return article;
}

// Every thumbnail on screen shows its picture, not the placeholder.
bool thumbnailsShown(const pf::TableView &table)
{
    const qint64 placeholder = UIImageViewExtensions::defaultPlaceholder().bitmap().cacheKey();
    for (pf::TableViewCell *cell : table.visibleCells()) {
        auto *row = qobject_cast<ImagesArrayCell *>(cell);
        for (int k = 0; row && k < row->imageIds().size(); ++k) {
            if (row->imageViewAt(k)->image().bitmap().cacheKey() == placeholder)
                return false;
        }
    }
    return true;
}

template<typename Scroll>
void runFrames(benchmark::State &state, QWidget *widget, qreal maxOffset, Scroll scroll, FrameTimes &times,
               std::function<void()> afterWarmStep = {})
{
    const ScrollRun run{textlist::kViewport, textlist::kScale, qreal(textlist::kViewport.height()), maxOffset,
                        std::move(afterWarmStep)};
    const QImage frame = runScrollFrames(state, widget, run, scroll, times);
    if (qEnvironmentVariableIsSet("IMAGE_FLOW_BENCH_FRAME"))
        frame.save(QString::fromLocal8Bit(qgetenv("IMAGE_FLOW_BENCH_FRAME")) + widget->metaObject()->className() + ".png");
    state.counters["gui_thread_decodes"] = guiThreadDecodes.loadRelaxed();
}

void BM_ImageFlowScroll(benchmark::State &state)
{
    ArticleImagesFlowViewController page;
    page.setArticle(flowArticle());
    // The table gets the yardstick's viewport, so both draw the same area a frame.
    const QSizeF size(textlist::kViewport.width(), textlist::kViewport.height() + FrameMetrics::kNavigationBarHeight);
    page.view()->setFrame(QRectF(QPointF(0, 0), size));
    page.view()->layoutIfNeeded();
    processEventsFor(50);
    pf::TableView *table = page.tableView();
    table->layoutIfNeeded();
    // The pictures are loaded while the first pass shows each screen: loading is not scrolling.
    int unloadedScreens = 0;
    runFrames(state, table, table->maximumContentOffset().y(), [&](qreal y) {
        table->setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    }, flowTimes, [&] { unloadedScreens += !waitUntil([&] { return thumbnailsShown(*table); }, 5000); });
    state.counters["unloaded_screens"] = unloadedScreens;
}

void BM_ListViewScroll(benchmark::State &state)
{
    textlist::Baseline list;
    runFrames(state, list.view(), list.maximumOffset(), [&](qreal y) { list.scrollTo(y); }, listTimes);
}

BENCHMARK(BM_ImageFlowScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListViewScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TempDataRoot dataRoot;
    LocalServer server;
    MainBundle::setResourceFolder(QStringLiteral(PORTAL_RESOURCES_DIR));
    pf::ImageCatalog::shared().setSearchFolders({QStringLiteral(PORTAL_RESOURCES_DIR)});
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
    WelmClientContext::install(std::make_shared<WelmAppClientContext>());
    JurvanHttpClient::setAPIHost(server.host());
    WelmAppHostInfo::info().setImageHost(server.host());
    pf::ImageLoader::Settings settings;
    settings.cacheFolder = dataRoot.path() + QStringLiteral("/image-cache");
    auto loader = std::make_unique<pf::ImageLoader>(settings);
    pf::ImageLoader::setShared(loader.get());
    QThread *guiThread = QThread::currentThread();
    pf::ImageDecoder::setObserver([guiThread](const QSize &, const QSize &) {
        decodes.ref();
        if (QThread::currentThread() == guiThread)
            guiThreadDecodes.ref();
    });
    textlist::rows();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!flowTimes.ms.empty() && !listTimes.ms.empty()) {
        std::printf("\nframe time (ms)          median    p99\n");
        std::printf("image flow (%d)        %7.3f %6.3f\n", kPictures, flowTimes.percentile(0.5), flowTimes.percentile(0.99));
        std::printf("QListView               %7.3f %6.3f\n", listTimes.percentile(0.5), listTimes.percentile(0.99));
        std::printf("median ratio %.2f (target <= 1.5)\n", flowTimes.percentile(0.5) / listTimes.percentile(0.5));
        std::printf("pictures decoded: %d, on the GUI thread: %d\n", decodes.loadRelaxed(), guiThreadDecodes.loadRelaxed());
    }
    pf::ImageDecoder::setObserver({});
    pf::ImageLoader::setShared(nullptr);
    JurvanHttpClient::sharedClient().clearConnectionCache();
    return 0;
}
