// Scrolls a 1,000-row table of three-label cells by one screen per frame, offscreen at scale 2,
// and compares the frame times with a QListView painting the same rows through a delegate, a
// frame of each in turns.
// Both draw text laid out once per row (QStaticText), so the difference is the view machinery.

#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "ScrollFrames.h"
#include "TextListBaseline.h"
#include "BenchResult.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

using namespace textlist;

constexpr double kSlowFrameMs = 8.3;

// One label of the cell: a text drawn where the cell puts it.
class TextView : public pf::View
{
public:
    TextView(const QRectF &frame, const QFont &font, QColor colour, pf::View *parent)
        : pf::View(frame, parent), m_font(font), m_colour(colour)
    {
    }
    void setText(const QStaticText *text)
    {
        m_text = text;
        update();
    }

protected:
    void draw(QPainter &painter) override
    {
        if (!m_text)
            return;
        painter.setFont(m_font);
        painter.setPen(m_colour);
        painter.drawStaticText(QPointF(0, 0), *m_text);
    }

private:
    QFont m_font;
    QColor m_colour;
    const QStaticText *m_text = nullptr;
};

class ThreeLabelCell : public pf::TableViewCell
{
public:
    ThreeLabelCell() : pf::TableViewCell(QStringLiteral("row"))
    {
        m_title = new TextView(QRectF(15, 12, 250, 24), fonts().title, QColor(0x22, 0x22, 0x22), contentView());
        m_detail = new TextView(QRectF(15, 40, 180, 18), fonts().small, QColor(0x8E, 0x8E, 0x93), contentView());
        m_time = new TextView(QRectF(245, 40, 70, 18), fonts().small, QColor(0x8E, 0x8E, 0x93), contentView());
    }
    void show(const RowTexts &texts)
    {
        m_title->setText(&texts.title);
        m_detail->setText(&texts.detail);
        m_time->setText(&texts.time);
    }

private:
    TextView *m_title, *m_detail, *m_time;
};

class Rows : public pf::TableViewDataSource
{
public:
    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return kRows; }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &path) override
    {
        auto *cell = static_cast<ThreeLabelCell *>(table->dequeueReusableCell(QStringLiteral("row")));
        if (!cell)
            cell = new ThreeLabelCell;
        cell->show(rows()[size_t(path.row())]);
        return cell;
    }
};

FrameTimes tableTimes;
FrameTimes listTimes;

// The table's and the list's frames in turns, so a busy moment on the machine meets both.
void BM_TableViewAndListViewScroll(benchmark::State &state)
{
    Rows source;
    pf::TableView table(QRectF(0, 0, kViewport.width(), kViewport.height()));
    table.setRowHeight(kRowHeight);
    table.setDataSource(&source);
    table.layoutIfNeeded();
    Baseline list;
    // The layout pass that runs before a window repaints is part of the frame.
    const ScrollSide tableSide{&table, table.maximumContentOffset().y(), [&](qreal y) {
        table.setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    }, &tableTimes};
    const ScrollSide listSide{list.view(), list.maximumOffset(), [&](qreal y) { list.scrollTo(y); }, &listTimes};
    const auto [tableFrame, listFrame] =
        runPairedScrollFrames(state, {kViewport, kScale, qreal(kViewport.height()), 0, {}}, tableSide, listSide);
    saveFrameIfAsked("TABLE_SCROLL_BENCH_FRAME", tableFrame, &table);
    saveFrameIfAsked("TABLE_SCROLL_BENCH_FRAME", listFrame, list.view());
    state.counters["worst_ms"] = tableTimes.worst();
    state.counters["baseline_worst_ms"] = listTimes.worst();
}

BENCHMARK(BM_TableViewAndListViewScroll)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!tableTimes.ms.empty() && !listTimes.ms.empty()) {
        const double ratio = tableTimes.percentile(0.5) / listTimes.percentile(0.5);
        std::printf("\nframe time (ms)      median    p99   worst\n");
        std::printf("pf::TableView       %7.3f %6.3f %7.3f\n", tableTimes.percentile(0.5),
                    tableTimes.percentile(0.99), tableTimes.worst());
        std::printf("QListView           %7.3f %6.3f %7.3f\n", listTimes.percentile(0.5),
                    listTimes.percentile(0.99), listTimes.worst());
        const auto wallOver = [](const FrameTimes &times) {
            return int(std::count_if(times.ms.begin(), times.ms.end(), [](double t) { return t > kSlowFrameMs; }));
        };
        std::printf("median ratio %.2f\n", ratio);
        std::printf("frames over 8.3 ms of %d: by processor time table %d, list %d; by wall clock (the machine's "
                    "load included) table %d, list %d\n",
                    int(tableTimes.ms.size()), tableTimes.cpuOver(kSlowFrameMs), listTimes.cpuOver(kSlowFrameMs),
                    wallOver(tableTimes), wallOver(listTimes));
        bench::printRatio("table_scroll", ratio);
        // Slow frames by the drawing thread's own processor time: a frame the machine's load
        // stretched (the thread waiting for a core) is not the table's. Judged as a share of all
        // frames, the table's beyond the list's, so one stray frame of 2,000 (0.05) decides nothing.
        const double frames = double(tableTimes.ms.size());
        bench::printRatio("table_slow_frames_excess_percent",
                          100.0 * double(tableTimes.cpuOver(kSlowFrameMs) - listTimes.cpuOver(kSlowFrameMs)) / frames);
    }
    return 0;
}
