/*
 * Imitates playback by the clock alone. The position is the count stored at the last pause plus
 * the time since resume(), and tick() compares it with the total to decide when to emit
 * finished().
 */
#include "Platform/Audio/Device/NullAudioOutput.h"

#include <algorithm>

namespace pf {

namespace {

constexpr std::chrono::milliseconds TickInterval(20);

} // namespace

NullAudioOutput::NullAudioOutput(QObject *parent) : PcmOutput(parent)
{
}

bool NullAudioOutput::start(PcmSamples samples, qint64 first)
{
    if (!samples)
        return false;
    // A negative first counts as 0; one past the end leaves a total of 0, so the first tick
    // finishes.
    m_total = std::max<qint64>(qint64(samples->size()) - std::max<qint64>(first, 0), 0);
    m_playedBeforeResume = 0;
    resume();
    return true;
}

void NullAudioOutput::suspend()
{
    if (!m_running)
        return;
    // Must come before m_running is cleared, after which playedSamples() returns only the stored
    // count.
    m_playedBeforeResume = playedSamples();
    m_running = false;
    m_timer.stop();
}

void NullAudioOutput::resume()
{
    if (m_running)
        return;
    m_running = true;
    m_resumedAt = Timer::monotonicMilliseconds();
    m_timer.start(TickInterval, true, [this] { tick(); });
}

void NullAudioOutput::stop()
{
    m_running = false;
    m_timer.stop();
}

qint64 NullAudioOutput::playedSamples() const
{
    if (!m_running)
        return m_playedBeforeResume;
    const qint64 since = (Timer::monotonicMilliseconds() - m_resumedAt) * SampleRate / 1000;
    return std::min(m_total, m_playedBeforeResume + since);
}

void NullAudioOutput::tick()
{
    if (playedSamples() < m_total)
        return;
    // Stored before stop(), so listeners to finished() read the full length.
    m_playedBeforeResume = m_total;
    stop();
    emit finished();
}

} // namespace pf
