/*
 * Turns one frame of PCM into packed bits by quantising an LPC envelope, the residual it leaves,
 * and codebook choices that rebuild that residual. encode() drives it all: it high-passes the
 * samples, gets two filter sets from analyseEnvelope(), filters the block into a residual, codes
 * the start state, then lets walkExcitation() hand over the other stretches for codebook search.
 * The stages fill one FrameParameters, which is packed last. The high-pass state, analysis buffer,
 * residual history and previous LSF sets carry over between frames.
 */
#include "Platform/Audio/Ilbc/IlbcEncoder.h"

#include "Platform/Audio/Ilbc/IlbcBitstream.h"
#include "Platform/Audio/Ilbc/IlbcCodebookCoding.h"
#include "Platform/Audio/Ilbc/IlbcExcitation.h"
#include "Platform/Audio/Ilbc/IlbcEnvelope.h"
#include "Platform/Audio/Ilbc/IlbcStartState.h"

#include <algorithm>

namespace pf {

using namespace ilbc;

namespace {

// The 80-sample stretch (two sub-blocks) holding the most energy, slightly preferring the
// middle of the frame: the start state is coded there, where it helps the codebook most.
int startSubblockFor(const ModeConfig &mode, std::span<const float> residual)
{
    std::array<float, MaxSubblocks> energy{};
    for (int block = 0; block < mode.subblocks; ++block) {
        for (int n = 0; n < SubblockLength; ++n) {
            const float sample = residual[block * SubblockLength + n];
            energy[block] += sample * sample;
        }
    }
    const int middle = mode.subblocks / 2;
    int best = 1;
    // Starting below zero lets a silent frame pick start 1, as its energy of 0 beats -1. Later
    // ties lose to the strict comparison, so the earliest start wins.
    float bestWeighted = -1;
    for (int start = 1; start < mode.subblocks; ++start) {
        // With six sub-blocks the middle is 3, so starts 1 to 5 weigh 0.8, 0.9, 1.0, 0.9 and 0.8.
        const float weight = 1.0f - 0.1f * float(std::abs(start - middle));
        const float weighted = (energy[start - 1] + energy[start]) * weight;
        if (weighted > bestWeighted) {
            bestWeighted = weighted;
            best = start;
        }
    }
    return best;
}

float energyOf(std::span<const float> samples)
{
    float sum = 0;
    for (float sample : samples)
        sum += sample * sample;
    return sum;
}

} // namespace

// Two filters per sub-block: synthesis comes from the quantised LSFs, which the indexes can
// reproduce, while weighting comes from the unquantised ones and steers the encoder's own choices.
struct IlbcEncoder::Envelope
{
    SubblockFilters synthesis;
    SubblockFilters weighting;
};

IlbcEncoder::IlbcEncoder(IlbcMode mode)
    : m_mode(ModeConfig::of(mode)), m_highPass(InputHighPass), m_previousLsf(LsfMean), m_previousQuantizedLsf(LsfMean)
{
}

int IlbcEncoder::frameLength() const
{
    return m_mode.frameLength;
}

int IlbcEncoder::frameBytes() const
{
    return m_mode.frameBytes;
}

IlbcEncoder::Envelope IlbcEncoder::analyseEnvelope(std::span<const float> block, std::span<int> lsfIndices)
{
    // The analysis buffer keeps the lookback before the newest samples; a 30 ms frame is
    // analysed twice (a symmetric window reaching into the previous frame, then an asymmetric
    // one on the frame itself), a 20 ms frame once.
    const std::size_t keep = m_analysisBuffer.size() - block.size();
    std::copy(block.begin(), block.end(), m_analysisBuffer.begin() + keep);
    std::array<Lsf, 2> lsf{};
    std::array<float, MaxFrameLength> windowed{};
    for (int set = 0; set < m_mode.lsfSets; ++set) {
        const bool last = set == m_mode.lsfSets - 1;
        const auto &window = last ? LpcAsymmetricWindow : LpcWindow;
        // Both windows span MaxFrameLength samples. The last set's ends at the newest sample, so
        // for a 20 ms frame it covers 80 old samples and 160 new ones.
        const float *source = m_analysisBuffer.data() + (last ? LpcLookback : 0);
        for (int n = 0; n < MaxFrameLength; ++n)
            windowed[n] = source[n] * window[n];
        lsf[set] = lsfFromLpc(lpcOfWindowedBlock(windowed));
    }
    // Drops the oldest block.size() samples for the next call. The ranges may overlap, which
    // std::copy allows because the destination begins first.
    std::copy(m_analysisBuffer.end() - keep, m_analysisBuffer.end(), m_analysisBuffer.begin());

    std::array<Lsf, 2> quantized{};
    for (int set = 0; set < m_mode.lsfSets; ++set) {
        quantized[set] = quantizeLsf(lsf[set], lsfIndices.subspan(set * LsfSplits, LsfSplits));
        // The splits are quantised independently, so neighbours across a split border may come out
        // too close or swapped. Rebuilding the same filters from the indexes takes this same step.
        stabilize(quantized[set]);
    }
    Envelope envelope;
    const std::span<const Lsf> sets(lsf.data(), m_mode.lsfSets);
    const std::span<const Lsf> quantizedSets(quantized.data(), m_mode.lsfSets);
    envelope.synthesis = interpolatedFilters(m_mode, m_previousQuantizedLsf, quantizedSets);
    envelope.weighting = interpolatedFilters(m_mode, m_previousLsf, sets);
    for (Lpc &filter : envelope.weighting)
        filter = bandwidthExpanded(filter, WeightingChirp);
    // Replaced only after both interpolations, which still need the previous frame's sets.
    m_previousLsf = sets.back();
    m_previousQuantizedLsf = quantizedSets.back();
    return envelope;
}

void IlbcEncoder::codeStartState(const Envelope &envelope, std::span<const float> residual, FrameParameters &parameters,
                                 std::span<float> decoded) const
{
    const int stateLength = m_mode.stateShortLength;
    const int start = startSubblockFor(m_mode, residual);
    const std::size_t stateBegin = std::size_t(start - 1) * SubblockLength;
    // The scalar-coded part takes the more energetic end of the two sub-blocks.
    const bool stateFirst = energyOf(residual.subspan(stateBegin, stateLength))
        > energyOf(residual.subspan(stateBegin + StateLength - stateLength, stateLength));
    parameters.startSubblock = start;
    parameters.stateFirst = stateFirst ? 1 : 0;
    const int position = startStatePosition(m_mode, start, stateFirst);
    // The last value counts the state samples in the earlier sub-block: 40 when the state comes
    // first, else 58 - 40 = 18 for a state of 58 samples, which then begins 22 samples into that
    // sub-block.
    const StartStateWeighting weighting{envelope.weighting[start - 1], envelope.weighting[start],
                                        stateFirst ? SubblockLength : stateLength - SubblockLength};
    const std::span<int> indices(parameters.stateSamples.data(), stateLength);
    quantizeStartState(residual.subspan(position, stateLength), envelope.synthesis[start - 1], weighting,
                       parameters.scale, indices);
    // The state is rebuilt from its indexes, not copied from the residual, so the codebook
    // memories grow from the quantised excitation.
    reconstructStartState(parameters.scale, indices, envelope.synthesis[start - 1], decoded.subspan(position, stateLength));
}

void IlbcEncoder::encode(std::span<const std::int16_t> samples, std::span<std::uint8_t> frame)
{
    const int length = m_mode.frameLength;
    std::array<float, MaxFrameLength> input{};
    std::copy_n(samples.begin(), length, input.begin());
    const std::span<float> block(input.data(), length);
    m_highPass.process(block, block);

    FrameParameters parameters;
    const Envelope envelope = analyseEnvelope(block, parameters.lsf);

    std::array<float, MaxFrameLength> residualBuffer{};
    const std::span<float> residual(residualBuffer.data(), length);
    for (int sub = 0; sub < m_mode.subblocks; ++sub) {
        const std::size_t begin = std::size_t(sub) * SubblockLength;
        // The residual is taken through the quantised filters so that it matches the ones meant
        // for synthesis. The history links sub-blocks and frames, so they must be filtered in
        // order.
        analysisFilter(block.subspan(begin, SubblockLength), residual.subspan(begin, SubblockLength),
                       envelope.synthesis[sub], m_residualHistory);
    }

    std::array<float, MaxFrameLength> decodedBuffer{};
    const std::span<float> decoded(decodedBuffer.data(), length);
    // Must precede the walk, which needs the chosen start and takes its first codebook memory from
    // decoded.
    codeStartState(envelope, residual, parameters, decoded);
    walkExcitation(m_mode, parameters.startSubblock, parameters.stateFirst != 0, residual, decoded,
                   [&](const ExcitationSegment &segment) {
                       const CodebookChoice choice = searchCodebook(segment, envelope.weighting[segment.subblock]);
                       for (int stage = 0; stage < CodebookStages; ++stage) {
                           // Only the stored index is converted; choice keeps the codebook's own
                           // numbering, which constructSegment() gets below.
                           const int index = codebookIndexToBitstream(segment.slot, stage, choice.indices[stage]);
                           if (segment.slot < 0) {
                               parameters.extraCodebook[stage] = index;
                               parameters.extraGain[stage] = choice.gainIndices[stage];
                           } else {
                               parameters.codebook[segment.slot][stage] = index;
                               parameters.gain[segment.slot][stage] = choice.gainIndices[stage];
                           }
                       }
                       // Fills the segment before the callback returns, as the walk then copies it
                       // into the memory for the next target.
                       constructSegment(segment.memory, choice, segment.decoded);
                   });
    Bitstream::pack(parameters, m_mode, frame);
}

} // namespace pf
