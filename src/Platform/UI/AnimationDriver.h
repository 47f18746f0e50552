#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace pf {

class Animation;

// The one clock of every running animation: a single timer advances them all in the same
// frame. Tests switch on completesImmediately() so that every animation ends as it starts.
class AnimationDriver : public QObject
{
    Q_OBJECT

public:
    static AnimationDriver &instance();

    static bool completesImmediately();
    static void setCompletesImmediately(bool immediate);
    // A clock that moves only by advanceBy(), for tests that watch an animation frame by frame;
    // switching it on or off keeps the current time.
    static bool usesManualClock();
    static void setManualClock(bool manual);
    // Moves the manual clock and advances every running animation to the new time.
    static void advanceBy(qint64 milliseconds);

    qint64 now() const { return m_manual ? m_manualTime : m_clock.elapsed(); }
    int runningCount() const { return int(m_animations.size()); }
    // The running animations that come to an end (a spinning indicator's does not): what a test
    // waits for before it looks at a screen at rest.
    int endingCount() const { return int(ending().size()); }
    QList<const Animation *> ending() const;
private:
    // Ends every running animation at once, as switching on the immediate mode does.
    void completeAll();
    friend class Animation;
    AnimationDriver();
    void add(Animation *animation);
    void remove(Animation *animation);
    void tick();

    static constexpr int kFrameIntervalMs = 16;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QList<QPointer<Animation>> m_animations;
    bool m_immediate = false;
    bool m_manual = false;
    qint64 m_manualTime = 0;
};

} // namespace pf
