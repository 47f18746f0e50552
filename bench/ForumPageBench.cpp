// Two measures of the forum post page against the local sample server, offscreen at scale 2,
// each beside a plain Qt baseline in the same run:
// - opening post 3305 (30 pictures in a native body) until a frame with its body is drawn,
//   against building the same body (its paragraphs and pictures of the same sizes) in the
//   QScrollArea of bench/ScrollAreaBody.h and drawing its first frame, the two in turns (target:
//   median at most 1.3 times);
// - scrolling all 500 floors of the post by one screen per frame, against the yardstick list of
//   bench/TextListBaseline.h, a frame of each in turns (target: median at most 1.5 times).
// It also counts pictures decoded on the GUI thread: none is the target.

#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/ForumDetail/ForumArticleDetailViewController.h"
#include "ViewControllers/ForumDetail/ForumArticleTableHeaderView.h"
#include "ViewControllers/ForumDetail/ForumArticleView.h"
#include "support/LocalServer.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"
#include "AppResources.h"
#include "BenchResult.h"
#include "ScrollAreaBody.h"
#include "ScrollFrames.h"
#include "TextListBaseline.h"

#include <QApplication>
#include <QAtomicInt>
#include <QElapsedTimer>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr qreal kScale = 2;
// In logical points; at kScale a frame of it is 640 by 1136 pixels.
const QSize kScreen(320, 568);
const QString kPostId = QStringLiteral("3305");

// Entry i of both lists comes from the same round of BM_ForumPageOpen. main reads them after the
// run.
std::vector<double> pageOpenMs, areaOpenMs;
FrameTimes floorFrames, baselineFrames;
// Atomic because the decode observer set in main may be called on threads other than the GUI
// thread.
QAtomicInt decodes, guiThreadDecodes;

// main stores the post here before the benchmarks start and gives up if there is none, so the
// benchmarks dereference it without a check.
std::shared_ptr<JurvanArticle> &post()
{
    static std::shared_ptr<JurvanArticle> fetched;
    return fetched;
}

// The list is taken by value, so sorting leaves the caller's rounds in order. An even count yields
// the upper of the two middle values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The post's body as the baseline shows it: each line a paragraph, each picture marker a picture
// as high as the body column shows it (the id carries its pixel size).
std::vector<bench::BodyBlock> bodyBlocks(const JurvanArticle &article, qreal width)
{
    // The id between the two tags may hold anything but "#". The expression is static so that it
    // is compiled once.
    static const QRegularExpression picture(QStringLiteral("##jurvanImageTag##([^#]+)##jurvanImageTag##"));
    std::vector<bench::BodyBlock> blocks{{article.title, 0, {}}};
    for (const QString &line : article.content.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = picture.match(line);
        if (!match.hasMatch()) {
            blocks.push_back({line, 0, {}});
            continue;
        }
        const QStringList parts = match.captured(1).split(QLatin1Char('.'));
        // The second and third dot-separated parts of the id are its width and height. For
        // "a.600.400.jpg" in a column of 290 the ratio is 400 / 600 and the height 193.3, rounded
        // up to 194. An id with fewer parts counts as 4:3, giving 218. The lower bound of 1
        // prevents a division by zero when the width is zero or no number.
        const qreal ratio = parts.size() > 2 ? parts.at(2).toDouble() / std::max(1.0, parts.at(1).toDouble()) : 0.75;
        blocks.push_back({{}, std::ceil(width * ratio), match.captured(1)});
    }
    return blocks;
}

bool bodyShown(ForumArticleDetailViewController *page)
{
    // The cast gives null while the header has no article view, or one of another kind, so the
    // page then counts as not yet shown.
    auto *body = qobject_cast<ForumArticleView *>(page->headerView()->articleView());
    return body && body->isBodyShown();
}

void drawFrame(QWidget *widget, QImage &frame)
{
    // The painter ends with this function, so the drawing into the image is complete when the
    // caller reads its timer.
    QPainter painter(&frame);
    widget->render(&painter);
}

// From making the page to drawing a frame that shows the post's body.
double openPage(pf::Window &window, QImage &frame)
{
    // The clock starts before the page is made, so construction, loading, layout and drawing all
    // count. The caller's window is reused, and each new page replaces the one before as its root.
    QElapsedTimer timer;
    timer.start();
    auto *page = new ForumArticleDetailViewController;
    page->setArticle(post());
    window.setRootViewController(new JurvanNavigationController(page));
    window.makeKeyAndVisible();
    // Sleeps until events arrive instead of spinning, and looks at the body again after each
    // batch.
    while (!bodyShown(page))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Pending layout is carried out before the drawing, so the frame shows the body in its final
    // place.
    pf::LayoutScheduler::flush();
    drawFrame(&window, frame);
    return double(timer.nsecsElapsed()) / 1e6;
}

// From building the same body in a QScrollArea to drawing its first frame.
double openScrollArea(const std::vector<bench::BodyBlock> &blocks, QImage &frame)
{
    QElapsedTimer timer;
    timer.start();
    QScrollArea area;
    // The column is 320 - 30 = 290 wide, the same width bodyBlocks worked the picture heights out
    // for.
    bench::buildScrollAreaBody(area, kScreen, blocks, kScreen.width() - 30, kScale, pf::Font::system(16),
                               QColor(0x80, 0x80, 0x80));
    area.show();
    // One turn of the event loop delivers what show() queued, before the first frame is drawn.
    QCoreApplication::processEvents();
    drawFrame(&area, frame);
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_ForumPageOpen(benchmark::State &state)
{
    pf::Window window;
    const auto blocks = bodyBlocks(*post(), kScreen.width() - 30);
    QImage frame(kScreen * kScale, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, painting uses 320 by 568 logical coordinates and fills all 640 by 1136
    // pixels.
    frame.setDevicePixelRatio(kScale);
    // One untimed opening of each side, so that one-time costs such as first loads do not fall on
    // the first counted round.
    openPage(window, frame);
    openScrollArea(blocks, frame);
    pageOpenMs.clear();
    areaOpenMs.clear();
    bool pageFirst = true;
    for (auto _ : state) {
        // The order alternates: page then area in the first round, area then page in the second.
        // Neither side keeps the advantage of going first, and a drift in the machine's load
        // touches both. The three statements rely on running in this order, with exactly one of
        // the two area calls made per round.
        const double areaBefore = pageFirst ? 0 : openScrollArea(blocks, frame);
        const double page = openPage(window, frame);
        const double area = pageFirst ? openScrollArea(blocks, frame) : areaBefore;
        pageFirst = !pageFirst;
        // The library expects seconds: 42 ms is handed over as 0.042. Only the page's time goes
        // in; the area's median is reported as a counter.
        state.SetIterationTime(page / 1e3);
        pageOpenMs.push_back(page);
        areaOpenMs.push_back(area);
    }
    state.counters["baseline_median_ms"] = median(areaOpenMs);
    window.setRootViewController(nullptr);
}

// The page with every floor loaded, scrolled beside the yardstick list.
void BM_ForumFloorsScroll(benchmark::State &state)
{
    pf::Window window;
    auto *page = new ForumArticleDetailViewController;
    page->setArticle(post());
    window.setRootViewController(new JurvanNavigationController(page));
    window.makeKeyAndVisible();
    // The first page of floors has to be in before more can be asked for, and the body has to be
    // shown so that its height counts in the scroll range.
    waitUntil([page] { return bodyShown(page) && !page->paging().isLoadingFirstPage(); }, 10000);
    while (!page->paging().isNoMore() && !page->paging().firstPageFailed()) {
        const qsizetype before = page->floors().count();
        page->getMoreComments();
        // A request that adds no floor ends the loop; otherwise a server that kept answering with
        // nothing new would hold it for ever.
        if (!waitUntil([page] { return !page->paging().isFetchingMore(); }, 10000) || page->floors().count() == before)
            break;
    }
    // Reported so that a run over fewer floors than expected can be told from a full one.
    state.counters["floors"] = double(page->floors().count());
    pf::TableView *table = page->tableView();
    table->layoutIfNeeded();
    // The resting offset at the top is minus the top inset. With an inset of 64, y = 0 scrolls to
    // -64, and the last y, maxOffset + 64, lands exactly on maxOffset. That is why the range given
    // below is maxOffset - top.
    const qreal top = -table->contentInset().top();
    const qreal maxOffset = table->maximumContentOffset().y();
    std::function<void(qreal)> scroll = [table, top](qreal y) {
        table->setContentOffset(QPointF(0, top + y));
        pf::LayoutScheduler::flush();
    };
    textlist::Baseline list;
    const auto [floorFrame, baselineFrame] = runPairedScrollFrames(
        state, {table->size(), kScale, qreal(table->height()), 0, {}}, {table, maxOffset - top, scroll, &floorFrames},
        {list.view(), list.maximumOffset(), [&list](qreal y) { list.scrollTo(y); }, &baselineFrames});
    saveFrameIfAsked("FORUM_PAGE_BENCH_FRAME", floorFrame, table);
    saveFrameIfAsked("FORUM_PAGE_BENCH_FRAME", baselineFrame, list.view());
    // The count runs from the moment main sets the observer, so it also takes in decodes made
    // while the opening benchmark ran.
    state.counters["gui_thread_decodes"] = guiThreadDecodes.loadRelaxed();
    window.setRootViewController(nullptr);
}

// The time is the one set by hand in each round, so the QScrollArea's share of the round stays out
// of it.
BENCHMARK(BM_ForumPageOpen)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForumFloorsScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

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
    // Both hosts are pointed at the local server before the first request, so the post and its
    // pictures come from there.
    JurvanHttpClient::setAPIHost(server.host());
    WelmAppHostInfo::info().setImageHost(server.host());
    pf::ImageLoader::Settings settings;
    // The disk cache lies under this run's own data root, apart from any cache the application
    // keeps.
    settings.cacheFolder = dataRoot.path() + QStringLiteral("/image-cache");
    auto loader = std::make_unique<pf::ImageLoader>(settings);
    // The shared loader is passed as a raw pointer and stays owned by this function, so it has to
    // be unset again before the function returns.
    pf::ImageLoader::setShared(loader.get());
    QThread *guiThread = QThread::currentThread();
    // The observer compares the thread it is called on with the one that runs main, counting every
    // decode in one counter and those on the GUI thread in both.
    pf::ImageDecoder::setObserver([guiThread](const QSize &, const QSize &) {
        decodes.ref();
        if (QThread::currentThread() == guiThread)
            guiThreadDecodes.ref();
    });
    bool answered = false;
    JurvanSDLibraryArticles::getArticleWithArticleId(
        kPostId, [&answered](const std::shared_ptr<JurvanArticle> &article, const std::optional<pf::Error> &) {
            post() = article;
            answered = true;
        });
    // The answer may come without an article, so the post itself is tested as well as the arrival.
    if (!waitUntil([&answered] { return answered; }, 10000) || !post()) {
        std::fprintf(stderr, "post %s did not come from the sample server\n", qPrintable(kPostId));
        return 2;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Either benchmark can be left out by a filter, and its lists are then empty; each report is
    // printed only when both of its sides have times.
    if (!pageOpenMs.empty() && !areaOpenMs.empty()) {
        const double ratio = median(pageOpenMs) / median(areaOpenMs);
        // The target is only printed next to the ratio; missing it does not change the exit code.
        std::printf("\nopen to a frame with the body (ms, median): page %.1f, QScrollArea %.1f, ratio %.2f (target <= 1.3)\n",
                    median(pageOpenMs), median(areaOpenMs), ratio);
        bench::printRatio("forum_page_open", ratio);
    }
    if (!floorFrames.ms.empty() && !baselineFrames.ms.empty()) {
        const double ratio = floorFrames.percentile(0.5) / baselineFrames.percentile(0.5);
        std::printf("floors frame (ms): median %.3f, p99 %.3f; yardstick median %.3f, p99 %.3f; ratio %.2f (target <= 1.5)\n",
                    floorFrames.percentile(0.5), floorFrames.percentile(0.99), baselineFrames.percentile(0.5),
                    baselineFrames.percentile(0.99), ratio);
        bench::printRatio("forum_floors_scroll", ratio);
    }
    std::printf("pictures decoded: %d, on the GUI thread: %d (target 0)\n", decodes.loadRelaxed(), guiThreadDecodes.loadRelaxed());
    // The teardown goes before the locals: the shared loader is unset while it still exists, and
    // the client drops its connections while the local server is still there.
    pf::ImageDecoder::setObserver({});
    pf::ImageLoader::setShared(nullptr);
    JurvanHttpClient::sharedClient().clearConnectionCache();
    return 0;
}
