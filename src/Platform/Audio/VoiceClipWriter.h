#pragma once

#include "Platform/Audio/Caf/CafWriter.h"
#include "Platform/Audio/Ilbc/IlbcEncoder.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace pf {

// Encodes 8 kHz mono 16-bit samples into a voice clip file (iLBC in CAF) as they arrive. Not
// thread-safe: one thread (the recorder's encoding queue) feeds it.
//
// A clip opens with one frame of silence, marked as priming in the packet table: a decoder
// reads each frame against the spectrum it holds from the frame before, and decoders differ
// in the one they assume before the first (some not the standard's mean, which bursts at full
// scale). After a silent frame every decoder holds the same, so the sound decodes alike
// everywhere from its first sample.
class VoiceClipWriter
{
public:
    static constexpr int SampleRate = 8000;

    explicit VoiceClipWriter(IlbcMode mode = IlbcMode::Ms30);

    bool open(const QString &path);
    // Encodes every whole frame; the rest waits for more samples.
    bool append(std::span<const std::int16_t> samples);
    // Encodes what is left (padded with silence to a whole frame) and closes the file.
    bool finish();

    // Seconds of sound in the file so far: whole frames, and exactly what was given once finished.
    double duration() const;

    static CafDescription description(IlbcMode mode);

private:
    bool encodeFrame(std::span<const std::int16_t> frame);

    IlbcMode m_mode;
    IlbcEncoder m_encoder;
    CafWriter m_file;
    std::vector<std::int16_t> m_pending;
    qint64 m_frames = 0;
    int m_remainder = 0;
};

} // namespace pf
