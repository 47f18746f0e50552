#pragma once

#include "Platform/Audio/AudioInput.h"
#include "Platform/Foundation/Timer.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace pf {

// A microphone that "hears" given samples, in real time on the run loop's timers (manual time
// in tests), then silence. It can also break down at a set moment, as a device may.
class FileAudioInput : public AudioInput
{
    Q_OBJECT

public:
    explicit FileAudioInput(std::vector<std::int16_t> samples, QObject *parent = nullptr);
    // The samples of a 8 kHz mono 16-bit WAV file (silence when it cannot be read).
    static std::unique_ptr<FileAudioInput> fromWavFile(const QString &path);

    void failAfter(std::chrono::milliseconds delay) { m_failAfter = delay; }

    bool start() override;
    void stop() override;

private:
    void deliver();

    std::vector<std::int16_t> m_samples;
    std::optional<std::chrono::milliseconds> m_failAfter;
    Timer m_timer;
    qint64 m_startedAt = 0;
    qint64 m_delivered = 0;
};

} // namespace pf
