#include "UICommon/Countdown/JurvanCountdownTimerTask.h"

#include "Platform/Foundation/Clock.h"

#include <cmath>

namespace {

double nonNegative(double seconds)
{
    return seconds > 0 ? seconds : 0; // NaN compares false
}

qint64 wholeMilliseconds(double seconds)
{
    return std::llround(float(seconds * 1000));
}

} // namespace

JurvanCountdownTimerTask::JurvanCountdownTimerTask(double space, double finish)
    : m_remain(nonNegative(finish)), m_space(nonNegative(space)), m_finish(nonNegative(finish)),
      m_reservedTime(now())
{
}

double JurvanCountdownTimerTask::now()
{
    return double(pf::Clock::now().toMSecsSinceEpoch()) / 1000.0;
}

void JurvanCountdownTimerTask::updateReservedTime()
{
    m_reservedTime = now();
}

void JurvanCountdownTimerTask::updateDynamicTime()
{
    const double current = now();
    const double real = current - m_reservedTime;
    double step = m_space > 0 ? m_space : 0;
    if (std::round(real - m_space) > 1)
        step = real;
    m_elapse += step;
    m_remain -= step;
    m_reservedTime = current;
}

bool JurvanCountdownTimerTask::isFarFromFinish() const
{
    return wholeMilliseconds(m_elapse) < wholeMilliseconds(m_finish);
}

void JurvanCountdownTimerTask::performSpaceBlockWithUpdateDynamicTime(bool advance)
{
    if (!m_spaceBlock)
        return;
    if (advance)
        updateDynamicTime();
    if (isFarFromFinish()) {
        // A copy: the callback may replace or drop the task's callbacks.
        const Block block = m_spaceBlock;
        block(*this);
    }
}

void JurvanCountdownTimerTask::finishHandler()
{
    if (!m_finishBlock)
        return;
    m_elapse = m_finish;
    m_remain = 0;
    const Block block = m_finishBlock;
    block(*this);
}
