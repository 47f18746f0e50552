#pragma once

#include "Platform/Audio/Ilbc/IlbcTables.h"

#include <array>
#include <span>

// Linear prediction: analysis of a windowed block, and the conversions between predictor
// coefficients and line spectral frequencies (radians, ascending) that the codec quantises.
namespace pf::ilbc {

using Lpc = std::array<float, LpcOrder + 1>; // a[0] == 1
using Lsf = std::array<float, LpcOrder>;

// The predictor of a windowed block: autocorrelation, lag window, Levinson-Durbin recursion
// and bandwidth expansion; a silent block gives the flat predictor.
Lpc lpcOfWindowedBlock(std::span<const float> windowed);

// Coefficient k scaled by chirp^k, which widens the formant bandwidths.
Lpc bandwidthExpanded(const Lpc &a, float chirp);

Lsf lsfFromLpc(const Lpc &a);
Lpc lpcFromLsf(const Lsf &lsf);

// weight * first + (1 - weight) * second.
Lsf interpolated(const Lsf &first, const Lsf &second, float weight);

// Pushes neighbours apart and keeps every frequency inside (0, pi), so that the synthesis
// filter stays stable whatever indexes a frame carried.
void stabilize(Lsf &lsf);

} // namespace pf::ilbc
