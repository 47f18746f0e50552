/*
 * Times the work passed to step and the wait for the first frame, measured from one shared start
 * point, then writes the figures out as text with the steps in the order they ended.
 */
#include "App/Shell/LaunchTrace.h"

#include <QStringList>

namespace {

LaunchTrace::Clock::time_point &startPoint()
{
    // Set on first use, so without an earlier markProcessStart the start becomes the moment
    // something first asks for it.
    static LaunchTrace::Clock::time_point start = LaunchTrace::Clock::now();
    return start;
}

QString milliseconds(LaunchTrace::Clock::duration duration)
{
    return QString::number(std::chrono::duration<double, std::milli>(duration).count(), 'f', 2);
}

} // namespace

void LaunchTrace::markProcessStart()
{
    startPoint() = Clock::now();
}

LaunchTrace::Clock::time_point LaunchTrace::processStart()
{
    return startPoint();
}

void LaunchTrace::step(const QString &name, const std::function<void()> &work)
{
    const Clock::time_point begin = Clock::now();
    work();
    // Appended once the work returns: a step run inside another is listed before it, and its time
    // counts in both.
    m_steps.append({name, Clock::now() - begin});
}

void LaunchTrace::markFirstFrame()
{
    if (!hasFirstFrame())
        m_firstFrame = Clock::now();
}

QString LaunchTrace::report() const
{
    QStringList lines;
    for (const Step &step : m_steps)
        lines.append(QStringLiteral("launch-step %1 %2").arg(step.name, milliseconds(step.duration)));
    if (hasFirstFrame()) {
        lines.append(QStringLiteral("first-frame %1").arg(milliseconds(timeToFirstFrame())));
        lines.append(QStringLiteral("first-frame-steady-ns %1")
                         .arg(std::chrono::duration_cast<std::chrono::nanoseconds>(m_firstFrame.time_since_epoch()).count()));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
