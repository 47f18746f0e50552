#pragma once

#include "Platform/Audio/Ilbc/IlbcExcitation.h"
#include "Platform/Audio/Ilbc/IlbcLpc.h"

#include <array>
#include <span>

// Gain-shape coding of one excitation segment in three stages: each stage adds a codebook
// vector scaled by its quantised gain.
namespace pf::ilbc {

struct CodebookChoice
{
    std::array<int, CodebookStages> indices{};     // codebook indexes (not compressed)
    std::array<int, CodebookStages> gainIndices{};
};

// The size of the codebook a decoder builds for the segment: indexes at or above it are invalid.
int codebookSize(int memoryLength, int vectorLength);

// The decoded excitation of the choice.
void constructSegment(std::span<const float> memory, const CodebookChoice &choice, std::span<float> out);

// The encoder's choice: at each stage the vector that best matches what is left of the target
// in the perceptually weighted domain, among the indexes the segment's bits can carry.
CodebookChoice searchCodebook(const ExcitationSegment &segment, const Lpc &weighting);

} // namespace pf::ilbc
