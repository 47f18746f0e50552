/*
 * Turns frames of bits into samples, and fills in for frames it cannot use. decode() unpacks and
 * checks the parameters, rebuilds the excitation, records it for concealment and then synthesises
 * the sound; a rejected frame goes to conceal(), which gets its excitation and filter from
 * Concealment but shares the same synthesis. The previous LSF set, filter histories and pitch lag
 * carry over between calls, so frames must be passed in stream order, with conceal() called in
 * place of each lost one.
 */
#include "Platform/Audio/Ilbc/IlbcDecoder.h"

#include "Platform/Audio/Ilbc/IlbcBitstream.h"
#include "Platform/Audio/Ilbc/IlbcCodebookCoding.h"
#include "Platform/Audio/Ilbc/IlbcExcitation.h"
#include "Platform/Audio/Ilbc/IlbcEnvelope.h"
#include "Platform/Audio/Ilbc/IlbcStartState.h"

#include <algorithm>
#include <cmath>

namespace pf {

using namespace ilbc;

namespace {

constexpr int PitchWindow = 80;
constexpr int ShortestPitch = 20;
constexpr int LongestPitch = 120;

std::int16_t toSample(float value)
{
    if (!(value == value))
        return 0;
    // Clamping before rounding keeps the result within 16 bits.
    return std::int16_t(std::lround(std::clamp(value, -32768.0f, 32767.0f)));
}

} // namespace

// m_concealment takes its length from m_mode, so m_mode must stay declared before it.
IlbcDecoder::IlbcDecoder(IlbcMode mode)
    : m_mode(ModeConfig::of(mode)), m_previousLsf(LsfMean), m_highPass(OutputHighPass),
      m_concealment(m_mode.frameLength)
{
}

int IlbcDecoder::frameLength() const
{
    return m_mode.frameLength;
}

int IlbcDecoder::frameBytes() const
{
    return m_mode.frameBytes;
}

bool IlbcDecoder::isDecodable(const FrameParameters &parameters) const
{
    // decodeExcitation() reads filters[start - 1], so a start of 0 has to be refused here.
    if (parameters.startSubblock < 1 || parameters.startSubblock > m_mode.maxStartSubblock)
        return false;
    // The short segment's codebook can be smaller than its 7-bit indexes reach.
    const int extraSize = codebookSize(ExtraCodebookMemoryLength, StateLength - m_mode.stateShortLength);
    return std::all_of(parameters.extraCodebook.begin(), parameters.extraCodebook.end(),
                       [extraSize](int index) { return index < extraSize; });
}

void IlbcDecoder::decodeExcitation(const FrameParameters &parameters, std::span<float> excitation,
                                   SubblockFilters &filters)
{
    std::array<Lsf, 2> lsf{};
    for (int set = 0; set < m_mode.lsfSets; ++set) {
        lsf[set] = dequantizeLsf(std::span<const int>(parameters.lsf).subspan(set * LsfSplits, LsfSplits));
        // Done before interpolation and before the set is kept, so the next frame also starts from
        // the stabilised values.
        stabilize(lsf[set]);
    }
    const std::span<const Lsf> sets(lsf.data(), m_mode.lsfSets);
    filters = interpolatedFilters(m_mode, m_previousLsf, sets);
    // Replaced only after interpolation has read the previous frame's set; the last set of this
    // frame becomes the next one's starting point.
    m_previousLsf = sets.back();

    const int start = parameters.startSubblock;
    const bool stateFirst = parameters.stateFirst != 0;
    const int stateLength = m_mode.stateShortLength;
    // The start state has to be in place first, because the segments visited below are built from
    // excitation already decoded.
    reconstructStartState(parameters.scale, std::span<const int>(parameters.stateSamples.data(), stateLength),
                          filters[start - 1], excitation.subspan(startStatePosition(m_mode, start, stateFirst), stateLength));
    walkExcitation(m_mode, start, stateFirst, {}, excitation, [&](const ExcitationSegment &segment) {
        CodebookChoice choice;
        for (int stage = 0; stage < CodebookStages; ++stage) {
            // A negative slot marks the short segment beside the start state, which has its own
            // index and gain fields.
            const bool extra = segment.slot < 0;
            const int index = extra ? parameters.extraCodebook[stage] : parameters.codebook[segment.slot][stage];
            choice.indices[stage] = codebookIndexFromBitstream(segment.slot, stage, index);
            choice.gainIndices[stage] = extra ? parameters.extraGain[stage] : parameters.gain[segment.slot][stage];
        }
        constructSegment(segment.memory, choice, segment.decoded);
    });
}

int IlbcDecoder::pitchLagOf(std::span<const float> excitation) const
{
    // The lag whose copy of the frame's last 10 ms correlates best with it.
    const auto recent = excitation.last(PitchWindow);
    // The bound on lag below keeps the earliest read, recentBegin - lag, inside the frame. With
    // 160 samples recentBegin is 80, so lags 20 to 80 are tried; with 240 it is 160, and lags stop
    // at 119.
    const std::size_t recentBegin = excitation.size() - PitchWindow;
    int bestLag = ShortestPitch;
    float best = -1;
    for (int lag = ShortestPitch; lag < LongestPitch && std::size_t(lag) <= recentBegin; ++lag) {
        float cross = 0;
        float energy = 0;
        for (int n = 0; n < PitchWindow; ++n) {
            const float lagged = excitation[recentBegin + n - lag];
            cross += recent[n] * lagged;
            energy += lagged * lagged;
        }
        // A negative correlation counts as 0. If no lag correlates, the first one tried beats the
        // initial -1 and the result is ShortestPitch.
        const float measure = cross > 0 && energy > 0 ? cross * cross / energy : 0;
        if (measure > best) {
            best = measure;
            bestLag = lag;
        }
    }
    return bestLag;
}

void IlbcDecoder::synthesize(std::span<float> excitation, const SubblockFilters &filters, std::span<std::int16_t> samples)
{
    // Sub-blocks must go in order, as each continues from the history the last one left. The
    // filtering overwrites the excitation with the sound.
    for (int sub = 0; sub < m_mode.subblocks; ++sub)
        synthesisFilter(excitation.subspan(std::size_t(sub) * SubblockLength, SubblockLength), filters[sub],
                        m_synthesisHistory);
    m_highPass.process(excitation, excitation);
    // A hostile stream can drive the filters out of range; start afresh rather than carry it on.
    const bool finite = std::all_of(excitation.begin(), excitation.end(), [](float v) { return std::isfinite(v); });
    for (int n = 0; n < m_mode.frameLength; ++n)
        samples[n] = finite ? toSample(excitation[n]) : 0;
    // One bad value silences the whole frame, since the filter histories may be spoilt too.
    if (!finite)
        reset();
}

bool IlbcDecoder::decode(std::span<const std::uint8_t> frame, std::span<std::int16_t> samples)
{
    // A frame of the wrong size also comes back empty and is concealed.
    const std::optional<FrameParameters> parameters = Bitstream::unpack(frame, m_mode);
    if (!parameters || !isDecodable(*parameters)) {
        conceal(samples);
        return false;
    }
    std::array<float, MaxFrameLength> buffer{};
    const std::span<float> excitation(buffer.data(), m_mode.frameLength);
    SubblockFilters filters{};
    decodeExcitation(*parameters, excitation, filters);
    // This and the pitch search need the raw excitation, so both come before synthesize()
    // overwrites it. Coming first also means that a reset() in there is not undone by values from
    // the bad frame.
    m_concealment.remember(excitation, filters[m_mode.subblocks - 1]);
    m_pitchLag = pitchLagOf(excitation);
    synthesize(excitation, filters, samples);
    return true;
}

void IlbcDecoder::conceal(std::span<std::int16_t> samples)
{
    std::array<float, MaxFrameLength> buffer{};
    const std::span<float> excitation(buffer.data(), m_mode.frameLength);
    Lpc filter{};
    // Concealment uses the lag only for the first loss in a row, then keeps its own refined one.
    m_concealment.conceal(m_pitchLag, excitation, filter);
    SubblockFilters filters{};
    // A lost frame has no envelope of its own, so the last good filter serves all its sub-blocks.
    std::fill(filters.begin(), filters.end(), filter);
    synthesize(excitation, filters, samples);
}

void IlbcDecoder::reset()
{
    // Returns each carried-over value to its state at construction; the mode stays.
    m_synthesisHistory = {};
    m_highPass.reset();
    m_concealment = Concealment(m_mode.frameLength);
    m_previousLsf = LsfMean;
    m_pitchLag = ShortestPitch;
}

} // namespace pf
