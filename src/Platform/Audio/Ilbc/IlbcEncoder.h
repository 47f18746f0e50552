#pragma once

#include "Platform/Audio/Ilbc/IlbcFilters.h"
#include "Platform/Audio/Ilbc/IlbcFrameParameters.h"
#include "Platform/Audio/Ilbc/IlbcMode.h"

#include <array>
#include <cstdint>
#include <span>

namespace pf {

// Our iLBC encoder: one frame of 16-bit samples at 8 kHz in, one frame of bits out. Frames
// depend on the frames before them only through the filters' memories, so a stream must go
// through one encoder in order.
class IlbcEncoder
{
public:
    explicit IlbcEncoder(IlbcMode mode = IlbcMode::Ms30);

    int frameLength() const;
    int frameBytes() const;

    // Encodes frameLength() samples into frameBytes() bytes.
    void encode(std::span<const std::int16_t> samples, std::span<std::uint8_t> frame);

private:
    struct Envelope;
    // The frame's filters; writes the indexes of its LSFs.
    Envelope analyseEnvelope(std::span<const float> block, std::span<int> lsfIndices);
    // Places and codes the start state; writes its part of the decoded excitation.
    void codeStartState(const Envelope &envelope, std::span<const float> residual, ilbc::FrameParameters &parameters,
                        std::span<float> decoded) const;

    const ilbc::ModeConfig &m_mode;
    ilbc::Biquad m_highPass;
    std::array<float, ilbc::LpcLookback + ilbc::MaxFrameLength> m_analysisBuffer{};
    ilbc::FilterHistory m_residualHistory{};
    ilbc::Lsf m_previousLsf;
    ilbc::Lsf m_previousQuantizedLsf;
};

} // namespace pf
