#pragma once

#include <span>

// The scalar quantisers of the codec.
namespace pf::ilbc {

// The index of the level nearest to x in an ascending table.
int nearestLevel(float x, std::span<const float> levels);

// Codebook gains, stage by stage: the first stage's gain is quantised absolutely (0 to 1.2),
// later ones relative to the magnitude of the stage before (at least 0.1).
float quantizeGain(float gain, float previousGain, int stage, int &index);
float dequantizeGain(int index, float previousGain, int stage);

} // namespace pf::ilbc
