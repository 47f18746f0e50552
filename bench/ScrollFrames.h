#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

// Frame times of one scrolling run, in milliseconds.
struct FrameTimes {
    std::vector<double> ms;
    double percentile(double p) const
    {
        if (ms.empty())
            return 0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, size_t(p * double(sorted.size() - 1) + 0.5))];
    }
    double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

struct ScrollRun {
    QSize viewport;
    qreal scale = 2;
    qreal step = 0;      // how far one frame moves
    qreal maxOffset = 0; // past it the run starts over from the top
    // Runs after each step of the first pass, which draws every offset once before timing
    // (glyphs and pictures are loaded then: that is loading, not scrolling).
    std::function<void()> afterWarmStep;
};

// One timed frame per iteration: move by a step, then draw everything that shows. Sets the
// "median_ms" and "p99_ms" counters and answers the last frame drawn.
template<typename Scroll>
QImage runScrollFrames(benchmark::State &state, QWidget *widget, const ScrollRun &run, Scroll scroll, FrameTimes &times)
{
    QImage image(run.viewport * run.scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(run.scale);
    for (qreal warm = 0; warm <= run.maxOffset; warm += run.step) {
        scroll(warm);
        if (run.afterWarmStep)
            run.afterWarmStep();
        QPainter painter(&image);
        widget->render(&painter);
    }
    qreal offset = 0;
    times.ms.clear();
    for (auto _ : state) {
        offset = offset + run.step > run.maxOffset ? 0 : offset + run.step;
        QElapsedTimer timer;
        timer.start();
        scroll(offset);
        QPainter painter(&image);
        widget->render(&painter);
        painter.end();
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        times.ms.push_back(elapsed);
    }
    state.counters["median_ms"] = times.percentile(0.5);
    state.counters["p99_ms"] = times.percentile(0.99);
    return image;
}

// The last frame of a run, written to "<the variable's value><widget class>.png" when the
// environment variable is set, for a person to see that both sides drew the same.
inline void saveFrameIfAsked(const char *variable, const QImage &frame, const QWidget *widget)
{
    if (qEnvironmentVariableIsSet(variable))
        frame.save(QString::fromLocal8Bit(qgetenv(variable)) + QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(".png"));
}
