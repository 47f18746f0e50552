#include "Platform/Audio/VoiceClipWriter.h"

#include <algorithm>

namespace pf {

VoiceClipWriter::VoiceClipWriter(IlbcMode mode) : m_mode(mode), m_encoder(mode)
{
}

CafDescription VoiceClipWriter::description(IlbcMode mode)
{
    const IlbcEncoder encoder(mode);
    CafDescription description;
    description.sampleRate = SampleRate;
    description.formatId = CafDescription::IlbcFormat;
    description.bytesPerPacket = quint32(encoder.frameBytes());
    description.framesPerPacket = quint32(encoder.frameLength());
    description.channelsPerFrame = 1;
    return description;
}

bool VoiceClipWriter::open(const QString &path)
{
    m_pending.clear();
    m_frames = 0;
    m_remainder = 0;
    return m_file.open(path, description(m_mode))
        && encodeFrame(std::vector<std::int16_t>(std::size_t(m_encoder.frameLength()), 0));
}

bool VoiceClipWriter::encodeFrame(std::span<const std::int16_t> frame)
{
    QByteArray packet(m_encoder.frameBytes(), '\0');
    m_encoder.encode(frame, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t *>(packet.data()), packet.size()));
    ++m_frames;
    return m_file.append(packet);
}

bool VoiceClipWriter::append(std::span<const std::int16_t> samples)
{
    const std::size_t frame = std::size_t(m_encoder.frameLength());
    bool written = m_file.isOpen();
    m_pending.insert(m_pending.end(), samples.begin(), samples.end());
    std::size_t used = 0;
    for (; used + frame <= m_pending.size(); used += frame)
        written = encodeFrame(std::span<const std::int16_t>(m_pending).subspan(used, frame)) && written;
    m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(used));
    return written;
}

bool VoiceClipWriter::finish()
{
    bool written = true;
    if (!m_pending.empty()) {
        m_remainder = m_encoder.frameLength() - int(m_pending.size());
        m_pending.resize(std::size_t(m_encoder.frameLength()), 0);
        written = encodeFrame(m_pending);
        m_pending.clear();
    }
    return m_file.finish(CafPadding{m_encoder.frameLength(), m_remainder}) && written;
}

double VoiceClipWriter::duration() const
{
    const qint64 soundFrames = std::max<qint64>(m_frames - 1, 0); // less the priming frame
    return double(soundFrames * m_encoder.frameLength() - m_remainder) / SampleRate;
}

} // namespace pf
