#include "sample/ServerClock.h"

#include <QDateTime>

namespace sample {

void ServerClock::restart()
{
    const std::lock_guard lock(mutex_);
    originSeconds_ = QDateTime::currentSecsSinceEpoch();
    shiftMs_ = 0;
    stoppedAtMs_ = -1;
}

qint64 ServerClock::origin() const
{
    const std::lock_guard lock(mutex_);
    return originSeconds_;
}

qint64 ServerClock::nowMs() const
{
    const std::lock_guard lock(mutex_);
    return stoppedAtMs_ >= 0 ? stoppedAtMs_ : QDateTime::currentMSecsSinceEpoch() + shiftMs_;
}

qint64 ServerClock::now() const
{
    return nowMs() / 1000;
}

void ServerClock::setNow(qint64 secondsSinceEpoch)
{
    const std::lock_guard lock(mutex_);
    stoppedAtMs_ = secondsSinceEpoch * 1000;
}

void ServerClock::setSecondsAfterOrigin(qint64 seconds)
{
    setNow(origin() + seconds);
}

void ServerClock::advance(qint64 seconds)
{
    const std::lock_guard lock(mutex_);
    if (stoppedAtMs_ >= 0)
        stoppedAtMs_ += seconds * 1000;
    else
        shiftMs_ += seconds * 1000;
}

void ServerClock::run()
{
    const std::lock_guard lock(mutex_);
    stoppedAtMs_ = -1;
    shiftMs_ = 0;
}

} // namespace sample
