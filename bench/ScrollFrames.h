#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <utility>
#include <vector>

#include <time.h>

// Frame times of one scrolling run, in milliseconds: wall clock, and the processor time the
// drawing thread spent on each (where a paired run keeps it), which a loaded machine does not
// stretch.
struct FrameTimes {
    std::vector<double> ms;
    std::vector<double> cpuMs;
    double percentile(double p) const
    {
        if (ms.empty())
            return 0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, size_t(p * double(sorted.size() - 1) + 0.5))];
    }
    double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    int cpuOver(double limitMs) const
    {
        return int(std::count_if(cpuMs.begin(), cpuMs.end(), [limitMs](double t) { return t > limitMs; }));
    }
};

inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct ScrollRun {
    QSize viewport;
    qreal scale = 2;
    qreal step = 0;      // how far one frame moves
    qreal maxOffset = 0; // past it the run starts over from the top
    // Runs after each step of the first pass, which draws every offset once before timing
    // (glyphs and pictures are loaded then: that is loading, not scrolling).
    std::function<void()> afterWarmStep;
};

// The first pass: every offset drawn once before timing (glyphs and pictures are loaded then).
template<typename Scroll>
void warmScrollFrames(QImage &image, QWidget *widget, const ScrollRun &run, Scroll &scroll)
{
    for (qreal warm = 0; warm <= run.maxOffset; warm += run.step) {
        scroll(warm);
        if (run.afterWarmStep)
            run.afterWarmStep();
        QPainter painter(&image);
        widget->render(&painter);
    }
}

// One frame: move to the offset, then draw everything that shows; its time in milliseconds (its
// processor time added to cpuMs when given).
template<typename Scroll>
double timeScrollFrame(QImage &image, QWidget *widget, qreal offset, Scroll &scroll, std::vector<double> *cpuMs = nullptr)
{
    const double cpuStart = threadCpuMs();
    QElapsedTimer timer;
    timer.start();
    scroll(offset);
    QPainter painter(&image);
    widget->render(&painter);
    painter.end();
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    if (cpuMs)
        cpuMs->push_back(threadCpuMs() - cpuStart);
    return elapsed;
}

inline qreal nextScrollOffset(const ScrollRun &run, qreal offset)
{
    return offset + run.step > run.maxOffset ? 0 : offset + run.step;
}

inline QImage scrollFrameImage(const ScrollRun &run)
{
    QImage image(run.viewport * run.scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(run.scale);
    return image;
}

inline void reportScrollFrames(benchmark::State &state, const FrameTimes &times)
{
    state.counters["median_ms"] = times.percentile(0.5);
    state.counters["p99_ms"] = times.percentile(0.99);
}

// One timed frame per iteration: move by a step, then draw everything that shows. Sets the
// "median_ms" and "p99_ms" counters and answers the last frame drawn.
template<typename Scroll>
QImage runScrollFrames(benchmark::State &state, QWidget *widget, const ScrollRun &run, Scroll scroll, FrameTimes &times)
{
    QImage image = scrollFrameImage(run);
    warmScrollFrames(image, widget, run, scroll);
    qreal offset = 0;
    times.ms.clear();
    for (auto _ : state) {
        offset = nextScrollOffset(run, offset);
        const double elapsed = timeScrollFrame(image, widget, offset, scroll);
        state.SetIterationTime(elapsed / 1e3);
        times.ms.push_back(elapsed);
    }
    reportScrollFrames(state, times);
    return image;
}

// One side of a paired run: what it draws, how it scrolls, how far, and where its times go.
struct ScrollSide {
    QWidget *widget = nullptr;
    qreal maxOffset = 0;
    std::function<void(qreal)> scroll;
    FrameTimes *times = nullptr;
};

// Two views scrolled in turns, one frame of each per iteration (which goes first alternating), so
// that both meet the same load on the machine: a busy moment slows both sides alike rather than
// only the side that was running. The iteration's time is the first side's; the counters are
// its, "baseline_median_ms" the second's. Answers the last frame each drew.
inline std::pair<QImage, QImage> runPairedScrollFrames(benchmark::State &state, ScrollRun run, ScrollSide ours,
                                                       ScrollSide baseline)
{
    QImage ourImage = scrollFrameImage(run);
    QImage baselineImage = scrollFrameImage(run);
    run.maxOffset = ours.maxOffset;
    warmScrollFrames(ourImage, ours.widget, run, ours.scroll);
    ScrollRun baselineRun = run;
    baselineRun.maxOffset = baseline.maxOffset;
    baselineRun.afterWarmStep = {};
    warmScrollFrames(baselineImage, baseline.widget, baselineRun, baseline.scroll);
    qreal ourOffset = 0, baselineOffset = 0;
    bool oursFirst = true;
    ours.times->ms.clear();
    ours.times->cpuMs.clear();
    baseline.times->ms.clear();
    baseline.times->cpuMs.clear();
    for (auto _ : state) {
        ourOffset = nextScrollOffset(run, ourOffset);
        baselineOffset = nextScrollOffset(baselineRun, baselineOffset);
        const auto baselineFrame = [&] {
            return timeScrollFrame(baselineImage, baseline.widget, baselineOffset, baseline.scroll, &baseline.times->cpuMs);
        };
        const double baselineBefore = oursFirst ? 0 : baselineFrame();
        const double elapsed = timeScrollFrame(ourImage, ours.widget, ourOffset, ours.scroll, &ours.times->cpuMs);
        const double baselineElapsed = oursFirst ? baselineFrame() : baselineBefore;
        oursFirst = !oursFirst;
        state.SetIterationTime(elapsed / 1e3);
        ours.times->ms.push_back(elapsed);
        baseline.times->ms.push_back(baselineElapsed);
    }
    reportScrollFrames(state, *ours.times);
    state.counters["baseline_median_ms"] = baseline.times->percentile(0.5);
    return {ourImage, baselineImage};
}

// The last frame of a run, written to "<the variable's value><widget class>.png" when the
// environment variable is set, for a person to see that both sides drew the same.
inline void saveFrameIfAsked(const char *variable, const QImage &frame, const QWidget *widget)
{
    if (qEnvironmentVariableIsSet(variable))
        frame.save(QString::fromLocal8Bit(qgetenv(variable)) + QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(".png"));
}
