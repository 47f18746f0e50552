// The board lists against the local sample server, offscreen at scale 2, each beside the
// yardstick textlist::Baseline in the same run, the two sides' turns interleaved
// (runPairedScrollFrames):
// - the discussion area's board of 1,000 posts as ForumCell cards, every page pulled in first;
// - a column of 1,000 articles as forum-style cards (JurvanFSArticleTableViewCell).
// Each is scrolled from the top to the bottom by one screen per frame, after a first pass that
// shows every picture once; median and 99th-percentile frame over the yardstick's. Row heights
// come from the cells' class operations: the measure counters
// show that each record was measured once, however often the table asked.

#include "Core/API/Feeds/JurvanSDLibraryFeeds.h"
#include "Core/API/Feeds/JurvanSDLibraryPosts.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/Support/CodingList.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/Window.h"
#include "UICommon/Images/JurvanImageView.h"
#include "ViewControllers/Forum/ForumCell.h"
#include "ViewControllers/Forum/ForumPostHeights.h"
#include "ViewControllers/Forum/Secondhand/JurvanFSArticleTableViewCell.h"
#include "support/WaitUntil.h"
#include "AppResources.h"
#include "BenchSamplePortal.h"
#include "BenchResult.h"
#include "PairedFrameReport.h"
#include "ScrollFrames.h"
#include "TextListBaseline.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Both lists must hold exactly this many records. scrollBeside compares the row count with it, so
// a list cut short by a failed page ends its benchmark with an error instead of timing an easier
// scroll.
constexpr int kRecords = 1000;
constexpr qreal kScale = 2;
// The sample server's board of 1,000 posts (a sort the app never sends) and its column of 1,000
// trade posts.
const QString kBoardSort = QStringLiteral("bulk");
const QString kArticleColumn = QStringLiteral("118");

// main fills both lists before the benchmarks run. Rows keeps a reference to them, not a copy, so
// neither may be reassigned or shrunk while a table is on screen.
QList<std::shared_ptr<JurvanPost>> boardPosts;
QList<std::shared_ptr<JurvanArticle>> columnArticles;

// What one benchmark leaves behind for report, which main calls after the library has shut down. A
// benchmark that was filtered out or skipped leaves the frame lists empty, and report tests for
// that.
struct SideResult
{
    FrameTimes frames;
    FrameTimes yardstick;
    qsizetype rows = 0;
    // The growth of the class's measure counter over the whole run, not the measures of the timed
    // frames alone.
    quint64 measures = 0;
};
SideResult board;
SideResult forumStyle;

// A cursor that is empty or "-1" ends the list. An answer with no "next" key also ends it, since
// an invalid QVariant turns into an empty string.
bool isLastPage(const QVariant &next)
{
    const QString cursor = next.toString();
    return cursor.isEmpty() || cursor == QStringLiteral("-1");
}

// Pulls page after page of a list through the facade, as a reader scrolling to its end would.
template <class Record, class Request>
QList<std::shared_ptr<Record>> loadAll(const Request &request)
{
    // The request is asynchronous, but each turn of the loop waits for its answer, so pages arrive
    // one at a time and the records keep the server's order.
    QList<std::shared_ptr<Record>> records;
    QString offset = QStringLiteral("");
    for (;;) {
        std::optional<QVariantMap> page;
        auto operation = request(offset, [&page](const QVariantMap &result) { page = result; });
        // The wait comes first in the test because page holds nothing after a timeout, and only a
        // true wait lets the error lookup read it. On a timeout of 30 s or an error answer the
        // records gathered so far are returned, and the count check in scrollBeside turns the
        // shortfall into a benchmark error.
        if (!waitUntil([&page] { return page.has_value(); }, 30000) || page->contains(QStringLiteral("error")))
            return records;
        // Data that does not decode as a list adds no records; the cursor alone decides whether
        // the loop goes on.
        records.append(CodingList::fromVariant<Record>(page->value(QStringLiteral("data"))).value_or(QList<std::shared_ptr<Record>>()));
        const QVariant next = page->value(QStringLiteral("next"));
        // A server that hands back the cursor it was just asked with would keep the loop going for
        // ever: asked with "20" and answered with next "20", the loop stops here.
        if (isLastPage(next) || next.toString() == offset)
            return records;
        offset = next.toString();
    }
}

// A table's rows: the cell made or dequeued, filled from the record; heights from the class.
template <class Record>
class Rows : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    using MakeCell = std::function<pf::TableViewCell *()>;
    using Fill = std::function<void(pf::TableViewCell *, const std::shared_ptr<Record> &)>;
    using Height = std::function<qreal(const std::shared_ptr<Record> &)>;

    Rows(const QList<std::shared_ptr<Record>> &records, MakeCell make, Fill fill, Height height)
        : m_records(records), m_make(std::move(make)), m_fill(std::move(fill)), m_height(std::move(height))
    {
    }
    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(m_records.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath) override
    {
        // The functions that make the cells give them this same identifier. It has to match, or
        // cells that scrolled off could not be found again and every row would need a new one.
        pf::TableViewCell *cell = table->dequeueReusableCell(QStringLiteral("card"));
        if (!cell)
            cell = m_make();
        // New and reused cells both pass through the fill, so it has to replace whatever the cell
        // showed for its former record.
        m_fill(cell, m_records.at(indexPath.row()));
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath) override
    {
        // Nothing is remembered here: each time the table asks, the question goes on to the cell
        // class. That is what lets the class's counter tell whether a repeated question led to a
        // repeated measure.
        return m_height(m_records.at(indexPath.row()));
    }

private:
    // Held by reference, so the list must outlive this object and the table that uses it as data
    // source and delegate.
    const QList<std::shared_ptr<Record>> &m_records;
    MakeCell m_make;
    Fill m_fill;
    Height m_height;
};

// No picture of the rows on screen is still on its way.
bool picturesShown(const pf::TableView &table)
{
    // Only cells on screen are asked. A hidden picture view, or one without an image id, has
    // nothing to wait for and does not hold up the answer.
    for (pf::TableViewCell *cell : table.visibleCells())
        for (const JurvanImageView *picture : cell->findChildren<JurvanImageView *>())
            if (!picture->isHidden() && !picture->imageId().isEmpty() && !picture->imageHasDisplayed())
                return false;
    return true;
}

// The table scrolled by one screen per frame beside the yardstick; the measures counted are
// those the whole run made, from the first reload on.
template <class Record>
void scrollBeside(benchmark::State &state, Rows<Record> &rows, SideResult &result, const std::function<quint64()> &measures)
{
    // The row count ignores its table argument, so it can be asked before a table exists.
    if (rows.tableViewNumberOfRowsInSection(nullptr, 0) != kRecords) {
        state.SkipWithError("the sample server did not give 1,000 records");
        return;
    }
    // The counter is a running total, so its value is taken before the table can ask for its first
    // height and subtracted at the end.
    const quint64 measuresBefore = measures();
    pf::Window window;
    auto *table = new pf::TableView(QRectF(QPointF(0, 0), textlist::kViewport), pf::TableView::Style::Plain, &window);
    table->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    table->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("l")));
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    window.makeKeyAndVisible();
    table->reloadData();
    table->layoutIfNeeded();
    // The flush makes the layout for the new offset happen inside the step itself, so its cost
    // belongs to the frame that caused it and is not left for a later turn of the event loop.
    std::function<void(qreal)> scroll = [table](qreal y) {
        table->setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    };
    // Read only after the reload and layout above, because the reachable offset depends on the
    // heights of all rows.
    const qreal maxOffset = table->maximumContentOffset().y();
    // The warming pass gets its range in the settings. The paired run below gives 0 in that place,
    // since each side there brings its own greatest offset.
    bench::warmPictures(state, table, {table->size(), kScale, qreal(table->height()), maxOffset, {}}, scroll,
                        [table] { return picturesShown(*table); });
    textlist::Baseline yardstick;
    // Each side is described by its view, its greatest offset, the function that scrolls it and
    // the list its frame times go to.
    const auto [frame, yardstickFrame] = runPairedScrollFrames(
        state, {table->size(), kScale, qreal(table->height()), 0, {}}, {table, maxOffset, scroll, &result.frames},
        {yardstick.view(), yardstick.maximumOffset(), [&yardstick](qreal y) { yardstick.scrollTo(y); }, &result.yardstick});
    result.rows = table->numberOfRowsInSection(0);
    // Read after the timed scroll, so it takes in the first reload, the warming pass and every
    // timed frame. With 1,000 rows, 1,000 measures give 1.0 per record; 2,500 would give 2.5 and
    // mean that heights were worked out again.
    result.measures = measures() - measuresBefore;
    state.counters["measures_per_record"] = double(result.measures) / double(result.rows);
    state.counters["yardstick_p99_ms"] = result.yardstick.percentile(0.99);
    saveFrameIfAsked("FORUM_BOARD_BENCH_FRAME", frame, table);
}

void BM_BoardScroll(benchmark::State &state)
{
    Rows<JurvanPost> rows(
        boardPosts,
        [] {
            auto *cell = new ForumCell(0, QStringLiteral("card"));
            // Set once when the cell is made; reuse keeps the colour, so the fill need not spend
            // time on it.
            cell->changeBackgroundColor(Qt::white);
            // The casts in the fill functions are unchecked and hold because the table gets its
            // cells only from the matching make function.
            return cell;
        },
        [](pf::TableViewCell *cell, const std::shared_ptr<JurvanPost> &post) { static_cast<ForumCell *>(cell)->setPost(post); },
        [](const std::shared_ptr<JurvanPost> &post) { return ForumCell::heightForPost(post); });
    scrollBeside(state, rows, board, &ForumPostHeights::measureCount);
}

void BM_ForumStyleScroll(benchmark::State &state)
{
    Rows<JurvanArticle> rows(
        columnArticles, [] { return new JurvanFSArticleTableViewCell(QStringLiteral("card")); },
        [](pf::TableViewCell *cell, const std::shared_ptr<JurvanArticle> &article) {
            static_cast<JurvanFSArticleTableViewCell *>(cell)->setArticle(article);
        },
        [](const std::shared_ptr<JurvanArticle> &article) {
            // The width is that of the viewport the table is built with, so cards are measured at
            // the width they are shown at.
            return JurvanFSArticleTableViewCell::heightForArticle(article, textlist::kViewport.width(),
                                                                  JurvanForumStyleTableViewCell::defaultContentInset());
        });
    scrollBeside(state, rows, forumStyle, &JurvanFSArticleTableViewCell::measuredCount);
}

// With manual time the library reports the time handed to the state, not the length of the whole
// turn, which also covers the yardstick. The fixed count keeps it from calling the function again
// and again to find a suitable one.
BENCHMARK(BM_BoardScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForumStyleScroll)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

void report(const char *name, const char *metric, const SideResult &side)
{
    // With no frames on either side there is no ratio to form, so nothing is printed for a
    // benchmark that did not run.
    if (side.frames.ms.empty() || side.yardstick.ms.empty())
        return;
    // A ratio of medians, not a median of ratios: 3.0 ms for the cards beside 2.0 ms for the
    // yardstick gives 1.50.
    const double median = side.frames.percentile(0.5) / side.yardstick.percentile(0.5);
    const double p99 = side.frames.percentile(0.99) / side.yardstick.percentile(0.99);
    std::printf("\n%s (%lld rows): median %.3f ms, p99 %.3f ms; textlist::Baseline median %.3f ms, p99 %.3f ms\n",
                name, qlonglong(side.rows), side.frames.percentile(0.5), side.frames.percentile(0.99),
                side.yardstick.percentile(0.5), side.yardstick.percentile(0.99));
    std::printf("ratios: median %.2f, p99 %.2f; records measured %llu times for %lld rows\n", median,
                p99, static_cast<unsigned long long>(side.measures), qlonglong(side.rows));
    // The metric is a stem: "forum_board" becomes forum_board_scroll, forum_board_scroll_p99 and
    // forum_board_measures_per_record.
    const std::string base(metric);
    bench::printRatio((base + "_scroll").c_str(), median);
    bench::printRatio((base + "_scroll_p99").c_str(), p99);
    bench::printRatio((base + "_measures_per_record").c_str(), double(side.measures) / double(side.rows));
}

} // namespace

// The order matters: the application and the sample portal exist before any request, the lists are
// full before a benchmark reads them, and the results are reported once all runs are over.
int main(int argc, char **argv)
{
    // Qt picks its platform plugin when QApplication is made, so this has to come first. A value
    // already set is kept, which lets a person choose a visible platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    bench::SamplePortal portal;
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));

    boardPosts = loadAll<JurvanPost>([](const QString &offset, auto completion) {
        return JurvanSDLibraryPosts::getContribListWithOffset(offset, QString(), kBoardSort, QString(), completion);
    });
    columnArticles = loadAll<JurvanArticle>([](const QString &offset, auto completion) {
        return JurvanSDLibraryFeeds::getClipArticlesWithClip(kArticleColumn, offset, completion);
    });
    std::printf("loaded %lld board posts and %lld column articles\n", qlonglong(boardPosts.size()),
                qlonglong(columnArticles.size()));

    // QApplication has already taken its own options out of argv, so the benchmark library sees
    // what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    report("forum board cards", "forum_board", board);
    report("forum-style cards", "forum_style", forumStyle);
    return 0;
}
