#include "support/MainThreadStallProbe.h"

#include <time.h>

MainThreadStallProbe::MainThreadStallProbe()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    m_timer.start();
    reset();
}

void MainThreadStallProbe::reset()
{
    m_longestGapUs = 0;
    m_longestBusyUs = 0;
    m_sinceTick.start();
    m_cpuAtTickUs = threadCpuMicroseconds();
}

void MainThreadStallProbe::tick()
{
    const qint64 cpuUs = threadCpuMicroseconds();
    m_longestGapUs = qMax(m_longestGapUs, m_sinceTick.nsecsElapsed() / 1000);
    m_longestBusyUs = qMax(m_longestBusyUs, cpuUs - m_cpuAtTickUs);
    m_sinceTick.restart();
    m_cpuAtTickUs = cpuUs;
}

qint64 MainThreadStallProbe::threadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}
