#pragma once

// What the scrolling benchmarks share beside their paired run (ScrollFrames.h): the row count a
// delegate-painted baseline list needs, the count of pictures decoded on the GUI thread, and the
// printed comparison of the two sides' frames.

#include "Platform/UI/Images/ImageDecoder.h"
#include "BenchResult.h"
#include "ScrollFrames.h"
#include "support/WaitUntil.h"

#include <QAbstractListModel>
#include <QAtomicInt>
#include <QThread>

#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

// Tells a list view how many rows there are; its delegate paints them from the rows themselves.
template<typename Row>
class RowCountModel : public QAbstractListModel
{
public:
    explicit RowCountModel(const std::vector<Row> &rows) : m_rows(rows) {}
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &, int) const override { return {}; }

private:
    const std::vector<Row> &m_rows;
};

// Counts the pictures decoded while it lives, and those of them decoded on the thread that made
// it (the GUI thread, where none should be).
class DecodeCount
{
public:
    DecodeCount()
    {
        pf::ImageDecoder::setObserver([this, guiThread = QThread::currentThread()](const QSize &, const QSize &) {
            m_all.ref();
            if (QThread::currentThread() == guiThread)
                m_onGuiThread.ref();
        });
    }
    ~DecodeCount() { pf::ImageDecoder::setObserver({}); }
    DecodeCount(const DecodeCount &) = delete;
    DecodeCount &operator=(const DecodeCount &) = delete;

    int all() const { return m_all.loadRelaxed(); }
    int onGuiThread() const { return m_onGuiThread.loadRelaxed(); }

    // The counts, and the share decoded on the GUI thread under the metric when anything was.
    void print(const char *metric) const
    {
        std::printf("pictures decoded: %d, on the GUI thread: %d\n", all(), onGuiThread());
        if (all() > 0)
            printRatio(metric, double(onGuiThread()) / all());
    }

private:
    QAtomicInt m_all;
    QAtomicInt m_onGuiThread;
};

// The first pass over every offset of the run, waiting up to 5 s after each step for the pictures
// on screen (`shown`), so that timing starts with every picture at hand; the steps whose pictures
// never came are counted under "unloaded_screens".
template<typename Scroll>
void warmPictures(benchmark::State &state, QWidget *widget, ScrollRun run, Scroll &scroll,
                  const std::function<bool()> &shown)
{
    int unloaded = 0;
    run.afterWarmStep = [&] { unloaded += !waitUntil(shown, 5000); };
    QImage loading = scrollFrameImage(run);
    warmScrollFrames(loading, widget, run, scroll);
    state.counters["unloaded_screens"] = unloaded;
}

// Both sides' median and 99th-percentile frames, and their ratios under the two metrics; nothing
// when a side has no frames (its benchmark did not run).
inline void printPairedFrames(const char *ours, const FrameTimes &ourTimes, const char *baseline,
                              const FrameTimes &baselineTimes, const char *medianMetric, const char *p99Metric)
{
    if (ourTimes.ms.empty() || baselineTimes.ms.empty())
        return;
    const double median = ourTimes.percentile(0.5) / baselineTimes.percentile(0.5);
    const double p99 = ourTimes.percentile(0.99) / baselineTimes.percentile(0.99);
    std::printf("\n%-32s %8s %8s\n", "frame time (ms)", "median", "p99");
    std::printf("%-32s %8.3f %8.3f\n", ours, ourTimes.percentile(0.5), ourTimes.percentile(0.99));
    std::printf("%-32s %8.3f %8.3f\n", baseline, baselineTimes.percentile(0.5), baselineTimes.percentile(0.99));
    std::printf("ratios: median %.2f, p99 %.2f (targets: bench/targets.tsv)\n", median, p99);
    printRatio(medianMetric, median);
    printRatio(p99Metric, p99);
}

} // namespace bench
