// The forum post page against the local sample server, offscreen at scale 2, each measure beside a
// plain Qt baseline in the same run, the two sides' turns interleaved:
// - scrolling all floors of the post of 500 floors by one screen per frame, against the yardstick
//   textlist::Baseline: median and 99th-percentile frame (target: at most 1.5 times each). Every
//   floor page is loaded, and every picture of the floors is on screen once, before timing.
// Throughout, every picture decode is watched: none may happen on the GUI thread.

#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/ContentHost.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanArticle.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/ForumDetail/ForumArticleDetailViewController.h"
#include "support/LocalServer.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"
#include "ScrollFrames.h"
#include "TextListBaseline.h"
#include "AppResources.h"
#include "BenchResult.h"

#include <QApplication>
#include <QAtomicInt>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// The sample board's post of thirty pictures and 500 generated floors.
const QString kPostId = QStringLiteral("3305");
constexpr int kFloors = 500;
constexpr qreal kScale = 2;

QAtomicInt decodes;
QAtomicInt guiThreadDecodes;

std::shared_ptr<JurvanArticle> fetchedPost;

FrameTimes floorFrames;
FrameTimes yardstickFrames;
int floorsShown = 0;

std::shared_ptr<JurvanArticle> fetchPost()
{
    std::shared_ptr<JurvanArticle> fetched;
    bool answered = false;
    JurvanSDLibraryArticles::getArticleWithArticleId(
        kPostId, [&](const std::shared_ptr<JurvanArticle> &article, const std::optional<pf::Error> &) {
            fetched = article;
            answered = true;
        });
    waitUntil([&] { return answered; });
    return fetched;
}

ForumArticleDetailViewController *makePage()
{
    ScreenRequest request;
    request.className = ForumArticleDetailViewController::ClassName;
    request.initializer = ScreenRequest::Initializer::WithArticle;
    request.record = fetchedPost;
    return qobject_cast<ForumArticleDetailViewController *>(ViewControllerRegistry::make({request}).release());
}

// No picture of the rows on screen is still on its way.
bool picturesShown(const pf::TableView &table)
{
    for (pf::TableViewCell *cell : table.visibleCells())
        for (const pf::ImageView *picture : cell->findChildren<pf::ImageView *>())
            if (picture->remoteImage().isLoading())
                return false;
    return true;
}

// Every floor page, one after another, as the reader pulls them.
bool loadAllFloors(ForumArticleDetailViewController &page)
{
    const auto idle = [&page] { return !page.paging().isLoadingFirstPage() && !page.paging().isFetchingMore(); };
    while (waitUntil(idle) && !page.paging().isNoMore() && !page.paging().firstPageFailed()) {
        const qsizetype before = page.floors().count();
        page.getMoreComments();
        if (!waitUntil(idle) || page.floors().count() == before)
            return false;
    }
    return page.floors().count() == kFloors;
}

void BM_FloorsScroll(benchmark::State &state)
{
    pf::Window window;
    ForumArticleDetailViewController *page = makePage();
    window.setRootViewController(new JurvanNavigationController(page));
    window.makeKeyAndVisible();
    if (!loadAllFloors(*page)) {
        state.SkipWithError("the floors did not all load");
        return;
    }
    JVSDUtilitiesToast::removeToastFromParentView();
    pf::TableView *table = page->tableView();
    table->layoutIfNeeded();
    floorsShown = table->numberOfRowsInSection(0);
    // From the first floor under the body to the last.
    const qreal floorsTop = table->rectForRowAtIndexPath(pf::IndexPath(0, 0)).top() - table->contentInset().top();
    const qreal maxOffset = table->maximumContentOffset().y() - floorsTop;
    std::function<void(qreal)> scroll = [table, floorsTop](qreal y) {
        table->setContentOffset(QPointF(0, floorsTop + y));
        pf::LayoutScheduler::flush();
    };
    int unloadedScreens = 0;
    const ScrollRun run{table->size(), kScale, qreal(table->height()), maxOffset,
                        [&] { unloadedScreens += !waitUntil([table] { return picturesShown(*table); }, 5000); }};
    QImage loading = scrollFrameImage(run);
    warmScrollFrames(loading, table, run, scroll);
    state.counters["unloaded_screens"] = unloadedScreens;
    textlist::Baseline yardstick;
    const auto [floorFrame, yardstickFrame] = runPairedScrollFrames(
        state, {table->size(), kScale, qreal(table->height()), 0, {}}, {table, maxOffset, scroll, &floorFrames},
        {yardstick.view(), yardstick.maximumOffset(), [&yardstick](qreal y) { yardstick.scrollTo(y); }, &yardstickFrames});
    state.counters["yardstick_p99_ms"] = yardstickFrames.percentile(0.99);
    saveFrameIfAsked("FORUM_POST_BENCH_FRAME", floorFrame, table);
    saveFrameIfAsked("FORUM_POST_BENCH_FRAME", yardstickFrame, yardstick.view());
}

BENCHMARK(BM_FloorsScroll)->UseManualTime()->Iterations(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    TempDataRoot dataRoot;
    LocalServer server;
    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
    WelmClientContext::install(std::make_shared<WelmAppClientContext>());
    JurvanHttpClient::setAPIHost(server.host());
    WelmAppHostInfo::info().setImageHost(server.host());
    ContentHost::setName(server.host());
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
    fetchedPost = fetchPost();
    if (!fetchedPost) {
        std::fprintf(stderr, "the sample server gave no post %s\n", qPrintable(kPostId));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pf::ImageDecoder::setObserver({});
    if (!floorFrames.ms.empty() && !yardstickFrames.ms.empty()) {
        const double median = floorFrames.percentile(0.5) / yardstickFrames.percentile(0.5);
        const double p99 = floorFrames.percentile(0.99) / yardstickFrames.percentile(0.99);
        std::printf("\nframe time (ms)            median    p99\n");
        std::printf("forum floors (%d rows) %7.3f %6.3f\n", floorsShown, floorFrames.percentile(0.5),
                    floorFrames.percentile(0.99));
        std::printf("textlist::Baseline       %7.3f %6.3f\n", yardstickFrames.percentile(0.5),
                    yardstickFrames.percentile(0.99));
        std::printf("ratios: median %.2f, p99 %.2f (target <= 1.5)\n", median, p99);
        bench::printRatio("forum_floors_scroll", median);
        bench::printRatio("forum_floors_scroll_p99", p99);
    }
    std::printf("pictures decoded: %d, on the GUI thread: %d (target: none)\n", decodes.loadRelaxed(),
                guiThreadDecodes.loadRelaxed());
    if (decodes.loadRelaxed() > 0)
        bench::printRatio("forum_gui_thread_decodes", double(guiThreadDecodes.loadRelaxed()) / decodes.loadRelaxed());
    pf::ImageLoader::setShared(nullptr);
    JurvanHttpClient::sharedClient().clearConnectionCache();
    return 0;
}
