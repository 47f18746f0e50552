/*
 * Codes an excitation segment as a sum of scaled codebook vectors, and rebuilds it from the chosen
 * indexes. The search filters memory and target with the weighting filter, then lets bestMatch()
 * pick a vector for what each stage has left over. Construction repeats the same stages on the
 * unfiltered memory. In both directions a stage's gain is coded relative to the one before, so
 * stages must run in order.
 */
#include "Platform/Audio/Ilbc/IlbcCodebookCoding.h"

#include "Platform/Audio/Ilbc/IlbcCodebook.h"
#include "Platform/Audio/Ilbc/IlbcFilters.h"
#include "Platform/Audio/Ilbc/IlbcQuantizers.h"

#include <algorithm>
#include <cmath>

namespace pf::ilbc {

namespace {

// The defaults are also the answer when no vector qualifies: index 0 with gain 0, which adds
// nothing before quantisation.
struct StageMatch
{
    int index = 0;
    float gain = 0;
};

// The vector whose projection removes the most energy from the target. The first stage
// takes only positive gains; no stage takes a gain beyond the codebook's maximum.
StageMatch bestMatch(const Codebook &codebook, std::span<const float> target, int slot, int stage, int codableBelow)
{
    std::array<float, SubblockLength> candidate{};
    const std::span<float> vector(candidate.data(), target.size());
    StageMatch best;
    // Below any real measure, so a later stage can still accept a vector with zero correlation.
    float bestMeasure = -1;
    for (int index = 0; index < codableBelow; ++index) {
        if (!isCodebookIndexCodable(slot, stage, index))
            continue;
        codebook.vector(index, vector);
        float cross = 0;
        float energy = 0;
        for (std::size_t n = 0; n < target.size(); ++n) {
            cross += target[n] * vector[n];
            energy += vector[n] * vector[n];
        }
        // Written as a negated comparison so that a NaN energy is skipped along with zero, which
        // could not be divided by.
        if (!(energy > 0) || (stage == 0 && cross <= 0))
            continue;
        // The gain is the least-squares fit, and cross times gain is the energy it removes: cross
        // 6 and energy 4 give gain 1.5 and measure 9.
        const float gain = cross / energy;
        const float measure = cross * gain;
        // The strict comparison keeps the lowest index on a tie.
        if (measure > bestMeasure && std::fabs(gain) < MaxCodebookGain) {
            bestMeasure = measure;
            best = {index, gain};
        }
    }
    return best;
}

} // namespace

int codebookSize(int memoryLength, int vectorLength)
{
    // Must stay in step with the Codebook constructor. Memory 85 with vector 23 gives 2 * 63 =
    // 126; memory 147 with vector 40 gives 2 * (108 + 20) = 256.
    const int lags = memoryLength - vectorLength + 1;
    return 2 * (lags + (vectorLength == SubblockLength ? SubblockLength / 2 : 0));
}

void constructSegment(std::span<const float> memory, const CodebookChoice &choice, std::span<float> out)
{
    const Codebook codebook(memory, int(out.size()));
    std::array<float, SubblockLength> vector{};
    const std::span<float> part(vector.data(), out.size());
    std::fill(out.begin(), out.end(), 0.0f);
    float gain = 1.0f;
    for (int stage = 0; stage < CodebookStages; ++stage) {
        gain = dequantizeGain(choice.gainIndices[stage], gain, stage);
        // The clamp keeps the precondition of Codebook::vector() for an index beyond this
        // codebook.
        codebook.vector(std::clamp(choice.indices[stage], 0, codebook.size() - 1), part);
        for (std::size_t n = 0; n < out.size(); ++n)
            out[n] += gain * part[n];
    }
}

CodebookChoice searchCodebook(const ExcitationSegment &segment, const Lpc &weighting)
{
    const std::size_t memoryLength = segment.memory.size();
    const std::size_t length = segment.target.size();
    // Memory and target through the weighting filter, from rest.
    std::array<float, LpcOrder + CodebookMemoryLength + SubblockLength> buffer{};
    std::copy(segment.memory.begin(), segment.memory.end(), buffer.begin() + LpcOrder);
    std::copy(segment.target.begin(), segment.target.end(), buffer.begin() + LpcOrder + memoryLength);
    // Memory and target lie end to end, so the filter runs on from one into the other without
    // restarting.
    allPoleFilterInBuffer(std::span<float>(buffer.data(), LpcOrder + memoryLength + length), weighting);
    const std::span<const float> weightedMemory(buffer.data() + LpcOrder, memoryLength);
    std::array<float, SubblockLength> remaining{};
    std::copy_n(buffer.begin() + LpcOrder + memoryLength, length, remaining.begin());
    const std::span<float> target(remaining.data(), length);

    const Codebook codebook(weightedMemory, int(length));
    // The bitstream carries at most 8 bits (7 for the short segment) of each index.
    const int codableBelow = std::min(codebook.size(), segment.slot < 0 ? 128 : 256);
    std::array<float, SubblockLength> vector{};
    CodebookChoice choice;
    float previousGain = 1.0f;
    for (int stage = 0; stage < CodebookStages; ++stage) {
        const StageMatch match = bestMatch(codebook, target, segment.slot, stage, codableBelow);
        // The quantised gain, not the exact one, is subtracted below and passed on. The next stage
        // then also corrects this stage's rounding error, and its gain is scaled from the value
        // the decoder will have.
        const float gain = quantizeGain(match.gain, previousGain, stage, choice.gainIndices[stage]);
        choice.indices[stage] = match.index;
        codebook.vector(match.index, std::span<float>(vector.data(), length));
        for (std::size_t n = 0; n < length; ++n)
            target[n] -= gain * vector[n];
        previousGain = gain;
    }
    return choice;
}

} // namespace pf::ilbc
