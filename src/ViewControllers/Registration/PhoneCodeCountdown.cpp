/*
 * Keeps at most one countdown task registered, so a restart never leaves an older one ticking.
 */
#include "ViewControllers/Registration/PhoneCodeCountdown.h"

void PhoneCodeCountdown::start(Tick tick, End end)
{
    stop();
    m_task = JurvanCountdownTimer::addTaskWithSpace(
        1, kResendSeconds, [tick = std::move(tick)](JurvanCountdownTimerTask &task) { tick(task.remain()); },
        [this, end = std::move(end)](JurvanCountdownTimerTask &) {
            // Cleared before end() runs, so isRunning() is already false there and a start() made
            // from end() keeps its new task.
            m_task.reset();
            end();
        });
}

void PhoneCodeCountdown::stop()
{
    if (m_task)
        JurvanCountdownTimer::sharedInstance().removeTask(m_task.get());
    m_task.reset();
}

QString PhoneCodeCountdown::sentText(double remain)
{
    return QStringLiteral("%1（%2）").arg(QStringLiteral("验证码已发送"), QString::asprintf("%.0f", remain));
}
