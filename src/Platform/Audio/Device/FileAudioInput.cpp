/*
 * Plays stored samples into the input interface at the pace of a live recording. start() notes the
 * clock and arms the timer, and deliver() emits whatever has fallen due since the previous slice.
 * The amount comes from elapsed time, not from counting ticks, so a late tick gives a longer slice
 * and loses nothing.
 */
#include "Platform/Audio/Device/FileAudioInput.h"

#include "Platform/Audio/Device/WavFile.h"

#include <algorithm>

namespace pf {

namespace {

// A device hands over sound in small slices.
constexpr std::chrono::milliseconds SliceInterval(20);

} // namespace

FileAudioInput::FileAudioInput(std::vector<std::int16_t> samples, QObject *parent)
    : AudioInput(parent), m_samples(std::move(samples))
{
}

std::unique_ptr<FileAudioInput> FileAudioInput::fromWavFile(const QString &path)
{
    return std::make_unique<FileAudioInput>(WavFile::readMono16(path, SampleRate).value_or(std::vector<std::int16_t>()));
}

bool FileAudioInput::start()
{
    m_startedAt = Timer::monotonicMilliseconds();
    m_delivered = 0;
    m_timer.start(SliceInterval, true, [this] { deliver(); });
    return true;
}

void FileAudioInput::stop()
{
    m_timer.stop();
}

void FileAudioInput::deliver()
{
    const qint64 elapsed = Timer::monotonicMilliseconds() - m_startedAt;
    // Checked before any sound is sent, so samples due at this tick are dropped.
    if (m_failAfter && elapsed >= m_failAfter->count()) {
        stop();
        emit failed();
        return;
    }
    // At 8000 Hz, 50 ms makes 400 samples due; with 160 delivered, the slice holds 240.
    const qint64 due = elapsed * SampleRate / 1000;
    QByteArray slice(qsizetype(due - m_delivered) * qsizetype(sizeof(std::int16_t)), '\0');
    auto *out = reinterpret_cast<std::int16_t *>(slice.data());
    for (qint64 n = m_delivered; n < due; ++n)
        out[n - m_delivered] = n < qint64(m_samples.size()) ? m_samples[std::size_t(n)] : 0;
    m_delivered = due;
    if (!slice.isEmpty())
        emit samplesArrived(slice);
}

} // namespace pf
