#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace pf {

// The samples of a WAV file of 16-bit PCM, one channel, at the given rate; nothing for any
// other file.
class WavFile
{
public:
    WavFile() = delete;

    static std::optional<std::vector<std::int16_t>> readMono16(const QString &path, int sampleRate);
};

} // namespace pf
