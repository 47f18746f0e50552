#include "Platform/UI/Animation.h"

#include "Platform/UI/AnimationDriver.h"

namespace pf {

Animation::Animation(QObject *parent) : QObject(parent) {}

Animation::~Animation()
{
    if (m_running)
        AnimationDriver::instance().remove(this);
}

void Animation::start()
{
    if (m_running)
        AnimationDriver::instance().remove(this);
    m_running = true;
    AnimationDriver &driver = AnimationDriver::instance();
    if (driver.completesImmediately()) {
        complete();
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

void Animation::end(bool completed)
{
    m_running = false;
    emit finished(completed);
}

} // namespace pf
