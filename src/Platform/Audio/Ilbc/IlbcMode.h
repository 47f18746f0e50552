#pragma once

#include "Platform/Audio/Ilbc/IlbcTables.h"

#include <array>

namespace pf {

// The codec's two frame lengths: 20 ms (38 bytes a frame) and 30 ms (50 bytes a frame).
enum class IlbcMode { Ms20, Ms30 };

} // namespace pf

namespace pf::ilbc {

// How many bits of a value travel in each of the three protection classes, most significant
// first: the first class carries the top bits of every value, the last one the low bits.
using ClassBits = std::array<int, 3>;

struct BitAllocation
{
    std::array<ClassBits, 2 * LsfSplits> lsf;
    ClassBits startSubblock;
    ClassBits stateFirst;
    ClassBits scale;
    ClassBits stateSample;
    std::array<ClassBits, CodebookStages> extraCodebook;
    std::array<ClassBits, CodebookStages> extraGain;
    std::array<std::array<ClassBits, CodebookStages>, 4> codebook;
    std::array<std::array<ClassBits, CodebookStages>, 4> gain;
};

// Everything that differs between the two frame lengths.
struct ModeConfig
{
    IlbcMode mode;
    int frameLength;       // samples
    int frameBytes;
    int subblocks;         // 40-sample sub-blocks in a frame
    int codedSubblocks;    // sub-blocks coded from the codebook alone (outside the start state)
    int lsfSets;           // analyses per frame
    int stateShortLength;  // samples of the start state coded by scalar quantisation
    int maxStartSubblock;  // the start state begins in sub-block 1 up to this one
    // Weight of the earlier spectrum when interpolating for each sub-block.
    std::array<float, MaxSubblocks> lsfWeights;
    BitAllocation bits;

    static const ModeConfig &of(IlbcMode mode);
    // The mode whose frames have this many bytes, or nullptr.
    static const ModeConfig *withFrameBytes(int bytes);
};

} // namespace pf::ilbc
