/*
 * Picks codebook vectors for an LSF set one split at a time, reads them back from their indexes,
 * and turns LSF sets into one predictor per sub-block. The splits share one flat table, laid out
 * split after split, so the quantiser and dequantiser must find their entries by the same offsets.
 */
#include "Platform/Audio/Ilbc/IlbcEnvelope.h"

#include <algorithm>
#include <limits>

namespace pf::ilbc {

namespace {

// Where a split's codebook starts in the table.
int splitOffset(int split)
{
    // Counted in floats: a split of 3 values and 64 entries would move the next one on by 192.
    int offset = 0;
    for (int s = 0; s < split; ++s)
        offset += LsfSplitDimension[s] * LsfSplitEntries[s];
    return offset;
}

} // namespace

Lsf quantizeLsf(const Lsf &lsf, std::span<int> indices)
{
    Lsf quantized{};
    int first = 0;
    for (int split = 0; split < LsfSplits; ++split) {
        const int dimension = LsfSplitDimension[split];
        const float *codebook = LsfCodebook.data() + splitOffset(split);
        int best = 0;
        float bestDistance = std::numeric_limits<float>::max();
        for (int entry = 0; entry < LsfSplitEntries[split]; ++entry) {
            float distance = 0;
            for (int i = 0; i < dimension; ++i) {
                const float d = lsf[first + i] - codebook[entry * dimension + i];
                distance += d * d;
            }
            if (distance < bestDistance) {
                bestDistance = distance;
                best = entry;
            }
        }
        indices[split] = best;
        // Returning the stored vector makes the result equal to what dequantizeLsf() gives for
        // these indexes.
        std::copy_n(codebook + best * dimension, dimension, quantized.begin() + first);
        first += dimension;
    }
    return quantized;
}

Lsf dequantizeLsf(std::span<const int> indices)
{
    Lsf lsf{};
    int first = 0;
    for (int split = 0; split < LsfSplits; ++split) {
        const int dimension = LsfSplitDimension[split];
        // Negative indexes read as the first vector.
        const int entry = std::clamp(indices[split], 0, LsfSplitEntries[split] - 1);
        std::copy_n(LsfCodebook.data() + splitOffset(split) + entry * dimension, dimension, lsf.begin() + first);
        first += dimension;
    }
    return lsf;
}

SubblockFilters interpolatedFilters(const ModeConfig &mode, const Lsf &previous, std::span<const Lsf> current)
{
    SubblockFilters filters{};
    for (int block = 0; block < mode.subblocks; ++block) {
        // With two analyses a frame, only the first sub-block reaches back to the previous frame.
        const bool fromPrevious = mode.lsfSets == 1 || block == 0;
        const Lsf &earlier = fromPrevious ? previous : current[0];
        const Lsf &later = fromPrevious ? current[0] : current[1];
        // The weight belongs to the earlier set: 0.75 gives three quarters of it and one quarter
        // of the later one.
        filters[block] = lpcFromLsf(interpolated(earlier, later, mode.lsfWeights[block]));
    }
    return filters;
}

} // namespace pf::ilbc
