#include "Platform/Foundation/Timer.h"

#include "Platform/Foundation/Clock.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>

#include <algorithm>

namespace pf {

namespace {

// GUI thread only, as the timers themselves.
struct ManualTime
{
    bool on = false;
    qint64 now = 0;
    QList<QPointer<Timer>> timers;
};

ManualTime &manualTime()
{
    static ManualTime time;
    return time;
}

const QElapsedTimer &steadyClock()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

} // namespace

Timer::Timer(QObject *parent) : QObject(parent)
{
    m_realTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_realTimer, &QTimer::timeout, this, &Timer::fire);
}

Timer::~Timer()
{
    stop();
}

void Timer::start(std::chrono::milliseconds interval, bool repeats, std::function<void()> fire)
{
    stop();
    m_fire = std::move(fire);
    m_interval = std::max(interval, std::chrono::milliseconds(0));
    m_repeats = repeats;
    m_active = true;
    m_manual = manualTime().on;
    if (m_manual) {
        m_due = manualTime().now + m_interval.count();
        manualTime().timers.append(this);
        return;
    }
    m_realTimer.setSingleShot(!repeats);
    m_realTimer.start(m_interval);
}

void Timer::stop()
{
    m_active = false;
    m_realTimer.stop();
    if (m_manual)
        manualTime().timers.removeAll(this);
}

void Timer::fire()
{
    if (!m_active)
        return;
    if (!m_repeats)
        stop();
    else if (m_manual)
        m_due += std::max<qint64>(m_interval.count(), 1);
    // The action may stop, restart or delete this timer: run a copy.
    const std::function<void()> action = m_fire;
    if (action)
        action();
}

qint64 Timer::monotonicMilliseconds()
{
    return manualTime().on ? manualTime().now : steadyClock().elapsed();
}

bool Timer::isManualTime()
{
    return manualTime().on;
}

void Timer::setManualTime(bool manual)
{
    ManualTime &time = manualTime();
    if (time.on == manual)
        return;
    time.on = manual;
    if (manual) {
        Clock::setFixedTime(Clock::now());
        return;
    }
    time.timers.clear();
    Clock::useSystemTime();
}

void Timer::advance(std::chrono::milliseconds duration)
{
    ManualTime &time = manualTime();
    if (!time.on)
        return;
    const qint64 end = time.now + duration.count();
    for (;;) {
        time.timers.removeAll(nullptr);
        const auto next = std::min_element(time.timers.cbegin(), time.timers.cend(),
                                           [](const QPointer<Timer> &a, const QPointer<Timer> &b) { return a->m_due < b->m_due; });
        if (next == time.timers.cend() || (*next)->m_due > end)
            break;
        const QPointer<Timer> timer = *next;
        Clock::setFixedTime(Clock::now().addMSecs(timer->m_due - time.now));
        time.now = timer->m_due;
        timer->fire();
    }
    Clock::setFixedTime(Clock::now().addMSecs(end - time.now));
    time.now = end;
}

} // namespace pf
