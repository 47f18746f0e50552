#include "Platform/Audio/Ilbc/IlbcConcealment.h"

#include <algorithm>
#include <cmath>

namespace pf::ilbc {

namespace {

constexpr int CorrelationLength = 60;
constexpr float QuietExcitation = 30.0f;

// The level of a loss that has lasted this many samples: full for the first 40 ms, then
// falling to silence after 160 ms.
float fadeAfter(int lostSamples)
{
    if (lostSamples > 4 * 320)
        return 0.0f;
    if (lostSamples > 3 * 320)
        return 0.5f;
    if (lostSamples > 2 * 320)
        return 0.7f;
    if (lostSamples > 320)
        return 0.9f;
    return 1.0f;
}

// How much of the pitch copy to use for a given periodicity (normalised correlation).
float voicing(float periodicity)
{
    const float root = std::sqrt(std::max(periodicity, 0.0f));
    if (root > 0.7f)
        return 1.0f;
    if (root > 0.4f)
        return (root - 0.4f) / (0.7f - 0.4f);
    return 0.0f;
}

} // namespace

Concealment::Concealment(int frameLength) : m_frameLength(frameLength)
{
}

void Concealment::remember(std::span<const float> excitation, const Lpc &lastFilter)
{
    std::copy_n(excitation.begin(), m_frameLength, m_previous.begin());
    m_previousFilter = lastFilter;
    m_lossesInARow = 0;
}

Concealment::Correlation Concealment::correlationAtLag(int lag) const
{
    const int length = std::min(CorrelationLength, m_frameLength - lag);
    if (length <= 0)
        return {};
    float cross = 0;
    float lagged = 0;
    float recent = 0;
    for (int i = m_frameLength - length; i < m_frameLength; ++i) {
        cross += m_previous[i] * m_previous[i - lag];
        lagged += m_previous[i - lag] * m_previous[i - lag];
        recent += m_previous[i] * m_previous[i];
    }
    if (!(lagged > 0) || !(recent > 0))
        return {};
    return {cross * cross / lagged, std::fabs(cross) / (std::sqrt(lagged) * std::sqrt(recent))};
}

std::uint32_t Concealment::nextRandom()
{
    m_seed = (m_seed * 69069u + 1u) & 0x7fffffffu;
    return m_seed;
}

void Concealment::conceal(int pitchLag, std::span<float> excitation, Lpc &filter)
{
    ++m_lossesInARow;
    if (m_lossesInARow == 1) {
        // Refine the pitch around the decoder's estimate on the last good frame.
        int bestLag = std::clamp(pitchLag - 3, 1, m_frameLength - 1);
        Correlation best = correlationAtLag(bestLag);
        for (int lag = pitchLag - 2; lag <= pitchLag + 3; ++lag) {
            if (lag < 1 || lag >= m_frameLength)
                continue;
            const Correlation candidate = correlationAtLag(lag);
            if (candidate.measure > best.measure) {
                best = candidate;
                bestLag = lag;
            }
        }
        m_lag = bestLag;
        m_periodicity = best.periodicity;
    }

    const float level = fadeAfter(m_lossesInARow * m_frameLength);
    const float pitchShare = voicing(m_periodicity);
    // Short periods are repeated twice over to avoid a buzz.
    const int period = m_lag < 80 ? 2 * m_lag : m_lag;
    std::array<float, MaxFrameLength> noise{};
    float energy = 0;
    for (int i = 0; i < m_frameLength; ++i) {
        const int randomLag = 50 + int(nextRandom() % 70u);
        const int noiseFrom = i - randomLag;
        noise[i] = noiseFrom < 0 ? m_previous[m_frameLength + noiseFrom] : noise[noiseFrom];
        const int pitchFrom = i - period;
        const float pitchCopy = pitchFrom < 0 ? m_previous[m_frameLength + pitchFrom] : excitation[pitchFrom];
        // Each 10 ms further into the lost frame is a little quieter.
        const float decay = i < 80 ? 1.0f : i < 160 ? 0.95f : 0.9f;
        excitation[i] = decay * level * (pitchShare * pitchCopy + (1 - pitchShare) * noise[i]);
        energy += excitation[i] * excitation[i];
    }
    if (std::sqrt(energy / float(m_frameLength)) < QuietExcitation && level > 0)
        std::copy_n(noise.begin(), m_frameLength, excitation.begin());
    filter = m_previousFilter;
    std::copy_n(excitation.begin(), m_frameLength, m_previous.begin());
}

} // namespace pf::ilbc
