#pragma once

#include "Platform/Audio/Ilbc/IlbcLpc.h"
#include "Platform/Audio/Ilbc/IlbcMode.h"

#include <array>
#include <span>

// The frame's envelope: split vector quantisation of its LSFs and their interpolation into one
// filter per sub-block.
namespace pf::ilbc {

using SubblockFilters = std::array<Lpc, MaxSubblocks>;

// The nearest codebook vector of each split; writes LsfSplits indexes.
Lsf quantizeLsf(const Lsf &lsf, std::span<int> indices);
// Indexes beyond a split's codebook read as its last vector.
Lsf dequantizeLsf(std::span<const int> indices);

// One filter per sub-block, between the previous frame's last LSF set and this frame's sets
// (one or two), by the mode's weights.
SubblockFilters interpolatedFilters(const ModeConfig &mode, const Lsf &previous, std::span<const Lsf> current);

} // namespace pf::ilbc
