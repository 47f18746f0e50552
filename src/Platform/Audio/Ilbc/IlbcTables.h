#pragma once

#include <array>
#include <cstddef>

// The constant tables of the iLBC codec (RFC 3951): windows, quantiser codebooks and filters.
// Encoder and decoder must agree on every value, so they are the standard's own numbers.
namespace pf::ilbc {

constexpr int LpcOrder = 10;
constexpr int SubblockLength = 40;
constexpr int StateLength = 80;
constexpr int MaxFrameLength = 240;
constexpr int MaxSubblocks = 6;
constexpr int CodebookStages = 3;
constexpr int CodebookMemoryLength = 147;
constexpr int ExtraCodebookMemoryLength = 85;
constexpr int CodebookFilterLength = 8;
constexpr int LpcLookback = 60;
constexpr float MaxCodebookGain = 1.3f;
constexpr float SynthesisChirp = 0.9025f;
constexpr float WeightingChirp = 0.4222f;

// The line spectral frequencies are quantised in three splits of these sizes.
constexpr int LsfSplits = 3;
constexpr std::array<int, LsfSplits> LsfSplitDimension{3, 3, 4};
constexpr std::array<int, LsfSplits> LsfSplitEntries{64, 128, 128};

extern const std::array<float, MaxFrameLength> LpcWindow;
extern const std::array<float, MaxFrameLength> LpcAsymmetricWindow;
extern const std::array<float, LpcOrder + 1> LpcLagWindow;
extern const std::array<float, 64 * 3 + 128 * 3 + 128 * 4> LsfCodebook;
extern const std::array<float, LpcOrder> LsfMean;

extern const std::array<float, 8> StateLevels;
extern const std::array<float, 64> StateScaleLevels;

extern const std::array<float, 8> GainLevels3;
extern const std::array<float, 16> GainLevels4;
extern const std::array<float, 32> GainLevels5;

extern const std::array<float, CodebookFilterLength> CodebookFilter;

struct BiquadCoefficients
{
    std::array<float, 3> zeros;
    std::array<float, 3> poles;
};
extern const BiquadCoefficients InputHighPass;
extern const BiquadCoefficients OutputHighPass;

} // namespace pf::ilbc
