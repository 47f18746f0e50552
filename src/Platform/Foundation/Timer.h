#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace pf {

// A timer of the main run loop (the phone's NSTimer and its delayed performs): it fires on the
// GUI thread, once or repeatedly, until stopped or destroyed.
//
// Tests switch the process to manual time. Timers then fire only when advance() moves the
// time on, each at its due time and in due order, and pf::Clock moves along with it, so that a
// minute of recording takes no time at all.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject *parent = nullptr);
    ~Timer() override;

    // (Re)starts the timer; a running timer is stopped first.
    void start(std::chrono::milliseconds interval, bool repeats, std::function<void()> fire);
    void stop();
    bool isActive() const { return m_active; }

    // Milliseconds of steady time since an arbitrary start: real time, or the manual time.
    static qint64 monotonicMilliseconds();

    static bool isManualTime();
    // Switching on fixes pf::Clock at its current reading; switching off returns it to the
    // system time. Timers started before the switch keep their kind.
    static void setManualTime(bool manual);
    // Moves the manual time on, firing every timer that falls due on the way.
    static void advance(std::chrono::milliseconds duration);

private:
    void fire();

    QTimer m_realTimer;
    std::function<void()> m_fire;
    std::chrono::milliseconds m_interval{0};
    bool m_repeats = false;
    bool m_active = false;
    bool m_manual = false;
    qint64 m_due = 0; // manual time only
};

} // namespace pf
