#pragma once

#include "Platform/Audio/Ilbc/IlbcLpc.h"

#include <span>

// The start state: the part of the excitation coded sample by sample (3 bits each, with one
// 6-bit scale), from which the codebook coding of the rest of the frame grows. The samples are
// quantised after an all-pass filtering that spreads the residual's pulses, with the
// quantisation noise shaped by the perceptual weighting filter.
namespace pf::ilbc {

struct StartStateWeighting
{
    const Lpc &first;  // weighting of the samples before `switchAt`
    const Lpc &second; // and from there on, in the next sub-block
    int switchAt;
};

void quantizeStartState(std::span<const float> residual, const Lpc &synthesis, const StartStateWeighting &weighting,
                        int &scale, std::span<int> indices);
void reconstructStartState(int scale, std::span<const int> indices, const Lpc &synthesis, std::span<float> out);

} // namespace pf::ilbc
