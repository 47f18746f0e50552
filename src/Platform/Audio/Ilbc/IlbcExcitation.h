#pragma once

#include "Platform/Audio/Ilbc/IlbcFrameParameters.h"

#include <functional>
#include <span>

namespace pf::ilbc {

// One stretch of the excitation coded from the codebook, presented in its coding direction:
// stretches before the start state are coded backwards in time, so that every codebook
// memory ends right where its target begins.
struct ExcitationSegment
{
    int slot;            // -1: the rest of the start state's two sub-blocks; else the coded sub-block
    int subblock;        // whose weighting filter applies
    std::span<const float> memory; // decoded excitation before the target
    std::span<const float> target; // the residual to code (empty when decoding)
    std::span<float> decoded;      // to be filled with the decoded excitation
};

// The order in which a frame codes its excitation around the start state, shared by encoder
// and decoder: the rest of the state's sub-blocks, the sub-blocks after it, then those before.
// `decoded` must already hold the start state; `residual` is empty when decoding.
void walkExcitation(const ModeConfig &mode, int startSubblock, bool stateFirst, std::span<const float> residual,
                    std::span<float> decoded, const std::function<void(const ExcitationSegment &)> &codeSegment);

// Where the scalar-coded start state lies in the frame.
int startStatePosition(const ModeConfig &mode, int startSubblock, bool stateFirst);

// The codebook slots and stages that the bitstream restricts: in the first coded sub-block,
// stages after the first can address only part of the codebook, through a compressed index.
int codebookIndexToBitstream(int slot, int stage, int index);
int codebookIndexFromBitstream(int slot, int stage, int index);
bool isCodebookIndexCodable(int slot, int stage, int index);

} // namespace pf::ilbc
