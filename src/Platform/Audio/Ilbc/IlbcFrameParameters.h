#pragma once

#include "Platform/Audio/Ilbc/IlbcMode.h"

#include <array>

namespace pf::ilbc {

// The quantiser indexes of one frame, as they travel in the bitstream.
struct FrameParameters
{
    std::array<int, 2 * LsfSplits> lsf{};
    int startSubblock = 0; // 1-based: the start state covers sub-blocks start - 1 and start
    int stateFirst = 0;    // the scalar-coded part is the first (1) or last (0) part of those 80 samples
    int scale = 0;
    std::array<int, 58> stateSamples{};
    std::array<int, CodebookStages> extraCodebook{};
    std::array<int, CodebookStages> extraGain{};
    std::array<std::array<int, CodebookStages>, 4> codebook{};
    std::array<std::array<int, CodebookStages>, 4> gain{};
};

// Visits every value of a frame with its bit allocation, in bitstream order.
template <class Parameters, class Visitor>
void forEachField(Parameters &parameters, const ModeConfig &mode, Visitor visit)
{
    const BitAllocation &bits = mode.bits;
    for (int k = 0; k < mode.lsfSets * LsfSplits; ++k)
        visit(parameters.lsf[k], bits.lsf[k]);
    visit(parameters.startSubblock, bits.startSubblock);
    visit(parameters.stateFirst, bits.stateFirst);
    visit(parameters.scale, bits.scale);
    for (int k = 0; k < mode.stateShortLength; ++k)
        visit(parameters.stateSamples[k], bits.stateSample);
    for (int stage = 0; stage < CodebookStages; ++stage)
        visit(parameters.extraCodebook[stage], bits.extraCodebook[stage]);
    for (int stage = 0; stage < CodebookStages; ++stage)
        visit(parameters.extraGain[stage], bits.extraGain[stage]);
    for (int block = 0; block < mode.codedSubblocks; ++block) {
        for (int stage = 0; stage < CodebookStages; ++stage)
            visit(parameters.codebook[block][stage], bits.codebook[block][stage]);
    }
    for (int block = 0; block < mode.codedSubblocks; ++block) {
        for (int stage = 0; stage < CodebookStages; ++stage)
            visit(parameters.gain[block][stage], bits.gain[block][stage]);
    }
}

} // namespace pf::ilbc
