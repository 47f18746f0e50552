#pragma once

#include "Platform/Audio/Ilbc/IlbcFrameParameters.h"

#include <cstdint>
#include <optional>
#include <span>

namespace pf::ilbc {

// The frame's bits: every value split over three protection classes (the top bits of all values
// first), then one bit that marks a frame the sender had nothing for.
class Bitstream
{
public:
    Bitstream() = delete;

    // Writes mode.frameBytes bytes.
    static void pack(const FrameParameters &parameters, const ModeConfig &mode, std::span<std::uint8_t> out);
    // Nothing for a frame of the wrong size or one marked empty.
    static std::optional<FrameParameters> unpack(std::span<const std::uint8_t> frame, const ModeConfig &mode);
};

} // namespace pf::ilbc
