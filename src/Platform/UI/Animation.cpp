/*
 * Keeps an animation's running state and its place in the driver, which does the advancing.
 * start() either registers with the driver or, in immediate mode, jumps to the end; both ways of
 * ending pass through end().
 */
#include "Platform/UI/Animation.h"

#include "Platform/UI/AnimationDriver.h"

namespace pf {

Animation::Animation(QObject *parent) : QObject(parent) {}

Animation::~Animation()
{
    // Destruction takes it off the driver's list without emitting finished.
    if (m_running)
        AnimationDriver::instance().remove(this);
}

void Animation::start()
{
    // A restart drops the earlier run without a finished signal for it.
    if (m_running)
        AnimationDriver::instance().remove(this);
    m_running = true;
    AnimationDriver &driver = AnimationDriver::instance();
    if (driver.completesImmediately()) {
        complete();
        // An endless animation returns still marked as running, but is not on the driver's list.
        if (isEndless())
            return;
        end(true);
        return;
    }
    m_startedAt = driver.now();
    driver.add(this);
}

void Animation::stop()
{
    if (!m_running)
        return;
    AnimationDriver::instance().remove(this);
    end(false);
}

QString Animation::description() const
{
    QString text = QString::fromLatin1(metaObject()->className());
    if (const QObject *owner = parent())
        text += QStringLiteral(" of %1").arg(QString::fromLatin1(owner->metaObject()->className()));
    if (m_running)
        text += QStringLiteral(" (started %1 ms ago)").arg(AnimationDriver::instance().now() - m_startedAt);
    return text;
}

void Animation::end(bool completed)
{
    // Cleared before the signal, so a slot may call start() again at once.
    m_running = false;
    emit finished(completed);
}

} // namespace pf
