#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>

// Measures how long the GUI thread's event loop goes without a turn while the probe lives: a
// precise timer ticks every millisecond and the probe keeps the longest gap between two ticks.
// A gap is the time the loop was held up by whatever ran in between (reading, decoding or
// parsing a reply on the GUI thread shows here), plus the timer's own millisecond. On a busy
// machine a gap also holds time the thread merely waited for a core, so the probe also keeps the
// most processor time the thread spent within one gap: the work that held the loop up.
class MainThreadStallProbe : public QObject
{
public:
    MainThreadStallProbe();

    std::chrono::microseconds longestGap() const { return std::chrono::microseconds(m_longestGapUs); }
    std::chrono::microseconds longestBusyGap() const { return std::chrono::microseconds(m_longestBusyUs); }
    // Starts measuring afresh.
    void reset();

private:
    void tick();
    static qint64 threadCpuMicroseconds();

    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_cpuAtTickUs = 0;
    qint64 m_longestGapUs = 0;
    qint64 m_longestBusyUs = 0;
};
