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

    qint64 now() const { return m_clock.elapsed(); }
    int runningCount() const { return int(m_animations.size()); }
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
};

} // namespace pf
