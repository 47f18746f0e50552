// The forum post page against the local sample server, offscreen at scale 2, each measure beside a
// plain Qt baseline in the same run, the two sides' turns interleaved:
// - opening the post of thirty pictures (its record at hand, as a feed passes it) until the first
//   frame that shows its body is drawn, against building the same body (the paragraphs and
//   picture sizes the page laid out, in its font and colour) in the QScrollArea of labels of
//   bench/ScrollAreaBody.h and drawing its first frame;
// - scrolling all floors of the post of 500 floors by one screen per frame, against the yardstick
//   textlist::Baseline: median and 99th-percentile frame. Every
//   floor page is loaded, and every picture of the floors is on screen once, before timing.
// Throughout, every picture decode is watched: none may happen on the GUI thread.

#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/Config/PerAppSettings.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanArticle.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/Window.h"
#include "UICommon/Containers/JVArticleContainerView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/ArticleDetail/ArticleNativeBody.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleDetailViewController.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleTableHeaderView.h"
#include "support/WaitUntil.h"
#include "AppResources.h"
#include "BenchSamplePortal.h"
#include "PairedFrameReport.h"
#include "ScrollAreaBody.h"
#include "ScrollFrames.h"
#include "TablePictures.h"
#include "TextListBaseline.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The sample board's post of thirty pictures and 500 generated floors.
const QString kPostId = QStringLiteral("3305");
constexpr int kFloors = 500;
constexpr qreal kScale = 2;
const QSize kScreen(320, 568);
// The forum body's paragraphs: grey across the column of the application frame less 15 a side.
const QColor kBodyTextColour(0x80, 0x80, 0x80);

std::shared_ptr<JurvanArticle> fetchedPost;

std::vector<double> pageOpenMs;
std::vector<double> scrollAreaOpenMs;
// The body the page laid out, for the QScrollArea to show the same.
std::vector<bench::BodyBlock> shownBody;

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

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The post's native body in the page's table header once it shows (its container no longer
// hidden), else null.
const ArticleNativeBody *shownNativeBody(const ForumArticleDetailViewController &page)
{
    const ForumArticleTableHeaderView *header = page.headerView();
    const auto *body = header ? header->findChild<ArticleNativeBody *>() : nullptr;
    return body && !body->container()->isHidden() ? body : nullptr;
}

// Turns the event loop without sleeping until the condition holds (or 20 s passed).
void turnEventsUntil(const QElapsedTimer &timer, const std::function<bool()> &done)
{
    while (!done() && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// Draws the widget into a new frame; the milliseconds since the timer started. The frame is kept
// for a person to look at when asked.
double drawFirstFrame(QWidget &widget, const QElapsedTimer &timer)
{
    QImage frame(kScreen * kScale, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(kScale);
    QPainter painter(&frame);
    widget.render(&painter);
    painter.end();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    saveFrameIfAsked("FORUM_POST_BENCH_FRAME", frame, &widget);
    return ms;
}

void keepShownBody(const ArticleNativeBody &body)
{
    if (!shownBody.empty())
        return;
    for (const ArticleBodyElement &element : body.elementValues()) {
        if (element.kind == ArticleBodyElement::Kind::Paragraph)
            shownBody.push_back({element.text, 0, {}});
        else if (element.kind == ArticleBodyElement::Kind::Image)
            shownBody.push_back({{}, element.size.height(), element.imageId});
    }
}

// The page made as the routing makes it, pushed in a window, until a frame shows the post's body.
double openPage()
{
    QElapsedTimer timer;
    timer.start();
    pf::Window window;
    ForumArticleDetailViewController *page = makePage();
    window.setRootViewController(new JurvanNavigationController(page));
    window.makeKeyAndVisible();
    turnEventsUntil(timer, [page] { return shownNativeBody(*page) != nullptr; });
    const double ms = drawFirstFrame(window, timer);
    if (const ArticleNativeBody *body = shownNativeBody(*page))
        keepShownBody(*body);
    JVSDUtilitiesToast::removeToastFromParentView();
    return ms;
}

// The pictures are ready before the timer starts, as decoded pictures of a memory cache would be;
// the page's first frame does not wait for its pictures either.
double openScrollArea()
{
    const qreal width = JVArticleContainerView::contentWidth();
    const std::vector<QPixmap> pictures = bench::scrollAreaBodyPictures(shownBody, width, kScale);
    QElapsedTimer timer;
    timer.start();
    QScrollArea area;
    bench::buildScrollAreaBody(area, kScreen, shownBody, pictures, width,
                               pf::Font::system(qreal(PerAppSettings::articleFontSize())), kBodyTextColour);
    area.show();
    QCoreApplication::processEvents();
    return drawFirstFrame(area, timer);
}

// The page and the QScrollArea open in turns (which goes first alternating), so that both meet
// the same load on the machine; the time is the page's. The page opens once before, so the
// QScrollArea knows the body.
void BM_PostOpen(benchmark::State &state)
{
    openPage();
    if (shownBody.empty()) {
        state.SkipWithError("the page showed no native body");
        return;
    }
    bool pageFirst = true;
    for (auto _ : state) {
        const double areaBefore = pageFirst ? 0 : openScrollArea();
        const double page = openPage();
        const double area = pageFirst ? openScrollArea() : areaBefore;
        pageFirst = !pageFirst;
        state.SetIterationTime(page / 1e3);
        pageOpenMs.push_back(page);
        scrollAreaOpenMs.push_back(area);
    }
    state.counters["page_ms"] = median(pageOpenMs);
    state.counters["scroll_area_ms"] = median(scrollAreaOpenMs);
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
    bench::warmPictures(state, table, {table->size(), kScale, qreal(table->height()), maxOffset, {}}, scroll,
                        [table] { return bench::picturesShown(*table); });
    textlist::Baseline yardstick;
    const auto [floorFrame, yardstickFrame] = runPairedScrollFrames(
        state, {table->size(), kScale, qreal(table->height()), 0, {}}, {table, maxOffset, scroll, &floorFrames},
        {yardstick.view(), yardstick.maximumOffset(), [&yardstick](qreal y) { yardstick.scrollTo(y); }, &yardstickFrames});
    state.counters["yardstick_p99_ms"] = yardstickFrames.percentile(0.99);
    saveFrameIfAsked("FORUM_POST_BENCH_FRAME", floorFrame, table);
    saveFrameIfAsked("FORUM_POST_BENCH_FRAME", yardstickFrame, yardstick.view());
}

BENCHMARK(BM_PostOpen)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorsScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    bench::SamplePortal portal;
    const bench::DecodeCount decodes;
    fetchedPost = fetchPost();
    if (!fetchedPost) {
        std::fprintf(stderr, "the sample server gave no post %s\n", qPrintable(kPostId));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!pageOpenMs.empty() && !scrollAreaOpenMs.empty()) {
        // Each round's own ratio: the two sides of a round met the same load.
        std::vector<double> roundRatios;
        for (std::size_t i = 0; i < pageOpenMs.size() && i < scrollAreaOpenMs.size(); ++i)
            roundRatios.push_back(pageOpenMs[i] / scrollAreaOpenMs[i]);
        const double ratio = median(roundRatios);
        std::printf("\nopen to first frame (ms, median): page %.1f, QScrollArea %.1f, ratio %.2f\n",
                    median(pageOpenMs), median(scrollAreaOpenMs), ratio);
        bench::printRatio("forum_post_open", ratio);
    }
    const QByteArray floors = "forum floors (" + QByteArray::number(floorsShown) + " rows)";
    bench::printPairedFrames(floors.constData(), floorFrames, "textlist::Baseline", yardstickFrames,
                             "forum_floors_scroll", "forum_floors_scroll_p99");
    decodes.print("forum_gui_thread_decodes");
    return 0;
}
