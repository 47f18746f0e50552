/*
 * Keeps the list of running animations and advances them from one timer. Animation::start adds to
 * the list, and tick takes off whatever reports its end. The timer stops when the list empties and
 * stays off under the manual clock, where advanceBy calls tick instead.
 */
#include "Platform/UI/AnimationDriver.h"

#include "Platform/UI/Animation.h"

namespace pf {

AnimationDriver &AnimationDriver::instance()
{
    static AnimationDriver driver;
    return driver;
}

AnimationDriver::AnimationDriver()
{
    m_clock.start();
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kFrameIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &AnimationDriver::tick);
}

bool AnimationDriver::completesImmediately()
{
    return instance().m_immediate;
}

void AnimationDriver::setCompletesImmediately(bool immediate)
{
    // Set before completeAll, so an animation started by a finished slot meanwhile also ends at
    // once instead of joining the list.
    instance().m_immediate = immediate;
    if (immediate)
        instance().completeAll();
}

bool AnimationDriver::usesManualClock()
{
    return instance().m_manual;
}

void AnimationDriver::setManualClock(bool manual)
{
    AnimationDriver &driver = instance();
    if (driver.m_manual == manual)
        return;
    if (manual) {
        // The manual clock takes over at the present reading, so running animations see no jump.
        driver.m_manualTime = driver.m_clock.elapsed();
        driver.m_timer.stop();
    }
    driver.m_manual = manual;
    if (!manual && !driver.m_animations.isEmpty())
        driver.m_timer.start();
}

void AnimationDriver::advanceBy(qint64 milliseconds)
{
    AnimationDriver &driver = instance();
    driver.m_manualTime += milliseconds;
    driver.tick();
}

QList<const Animation *> AnimationDriver::ending() const
{
    QList<const Animation *> ending;
    for (const QPointer<Animation> &animation : m_animations) {
        if (animation && !animation->isEndless())
            ending.append(animation.get());
    }
    return ending;
}

void AnimationDriver::add(Animation *animation)
{
    m_animations.append(animation);
    if (!m_timer.isActive() && !m_manual)
        m_timer.start();
}

void AnimationDriver::remove(Animation *animation)
{
    m_animations.removeAll(animation);
    if (m_animations.isEmpty())
        m_timer.stop();
}

void AnimationDriver::tick()
{
    // Read once, so the whole frame shares one time: an animation started at 1000 gets advance(48)
    // when this is 1048.
    const qint64 time = now();
    // Animations may start or stop others while advancing; walk a copy.
    const QList<QPointer<Animation>> running = m_animations;
    for (const QPointer<Animation> &animation : running) {
        // An animation advanced earlier in this pass may have destroyed or stopped this one.
        if (!animation || !m_animations.contains(animation))
            continue;
        if (animation->advance(time - animation->m_startedAt)) {
            // Removed before end(), because a finished slot may start it again; removing it
            // afterwards would drop the new run.
            remove(animation);
            animation->end(true);
        }
    }
    m_animations.removeAll(nullptr);
    if (m_animations.isEmpty())
        m_timer.stop();
}

void AnimationDriver::completeAll()
{
    while (!m_animations.isEmpty()) {
        // Taken off the list before any slot runs, and the loop looks at the list afresh each
        // time, so slots may change it. Endless animations leave the list but stay marked as
        // running.
        QPointer<Animation> animation = m_animations.takeFirst();
        if (!animation || animation->isEndless())
            continue;
        animation->complete();
        animation->end(true);
    }
    m_timer.stop();
}

} // namespace pf
