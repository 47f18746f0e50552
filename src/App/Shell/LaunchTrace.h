#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <functional>

// The time of each launch step, from process start to the first frame, for the launch
// benchmark and --launch-trace. Steps are timed on the GUI thread, one after the other; the
// times are kept on the steady clock, which on Linux is the system-wide monotonic clock, so that
// another process can compare them with its own.
class LaunchTrace
{
public:
    using Clock = std::chrono::steady_clock;

    struct Step
    {
        QString name;
        Clock::duration duration{};
    };

    // Program entry calls this first thing.
    static void markProcessStart();
    static Clock::time_point processStart();

    // Runs the step and keeps its time under its name.
    void step(const QString &name, const std::function<void()> &work);
    void markFirstFrame();

    const QList<Step> &steps() const { return m_steps; }
    bool hasFirstFrame() const { return m_firstFrame != Clock::time_point(); }
    Clock::duration timeToFirstFrame() const { return m_firstFrame - processStart(); }
    // One line per step ("launch-step <name> <ms>"), then "first-frame <ms since process start>"
    // and "first-frame-steady-ns <the steady clock's count at the first frame>".
    QString report() const;

private:
    QList<Step> m_steps;
    Clock::time_point m_firstFrame;
};
