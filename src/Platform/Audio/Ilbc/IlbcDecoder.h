#pragma once

#include "Platform/Audio/Ilbc/IlbcConcealment.h"
#include "Platform/Audio/Ilbc/IlbcFilters.h"
#include "Platform/Audio/Ilbc/IlbcFrameParameters.h"
#include "Platform/Audio/Ilbc/IlbcMode.h"
#include "Platform/Audio/Ilbc/IlbcEnvelope.h"

#include <cstdint>
#include <span>

namespace pf {

// Our iLBC decoder for one stream of frames of one mode. Any bytes are safe to decode: a frame
// marked empty, or carrying values no encoder writes, is concealed like a lost one.
class IlbcDecoder
{
public:
    explicit IlbcDecoder(IlbcMode mode = IlbcMode::Ms30);

    int frameLength() const;
    int frameBytes() const;

    // Decodes one frame of frameBytes() bytes into frameLength() samples; answers whether the
    // frame was decoded (false: it was concealed).
    bool decode(std::span<const std::uint8_t> frame, std::span<std::int16_t> samples);
    // A lost frame.
    void conceal(std::span<std::int16_t> samples);

private:
    bool isDecodable(const ilbc::FrameParameters &parameters) const;
    void decodeExcitation(const ilbc::FrameParameters &parameters, std::span<float> excitation,
                          ilbc::SubblockFilters &filters);
    int pitchLagOf(std::span<const float> excitation) const;
    void synthesize(std::span<float> excitation, const ilbc::SubblockFilters &filters, std::span<std::int16_t> samples);
    void reset();

    const ilbc::ModeConfig &m_mode;
    ilbc::Lsf m_previousLsf;
    ilbc::FilterHistory m_synthesisHistory{};
    ilbc::Biquad m_highPass;
    ilbc::Concealment m_concealment;
    int m_pitchLag = 20;
};

} // namespace pf
