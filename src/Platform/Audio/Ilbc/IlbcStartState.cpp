#include "Platform/Audio/Ilbc/IlbcStartState.h"

#include "Platform/Audio/Ilbc/IlbcFilters.h"
#include "Platform/Audio/Ilbc/IlbcQuantizers.h"

#include <algorithm>
#include <cmath>

namespace pf::ilbc {

namespace {

constexpr int MaxStateLength = 58;
// The quantiser's levels span about +-4; the block's peak is scaled to 4.5.
constexpr float PeakLevel = 4.5f;

// The all-pass filter A~(z)/A(z) (A~ the mirrored polynomial) over the block followed by as
// many zeros, with the tail folded back onto the block: a circular filtering of the block.
void foldedAllPass(std::span<const float> in, const Lpc &a, std::span<float> out)
{
    const std::size_t length = in.size();
    std::array<float, LpcOrder + 2 * MaxStateLength> buffer{};
    // The all-zero part straight into the buffer after LpcOrder zeros of history.
    for (std::size_t n = 0; n < 2 * length; ++n) {
        float sum = 0;
        for (int k = 0; k <= LpcOrder; ++k) {
            const std::ptrdiff_t index = std::ptrdiff_t(n) - k;
            if (index >= 0 && std::size_t(index) < length)
                sum += a[LpcOrder - k] * in[index];
        }
        buffer[LpcOrder + n] = sum;
    }
    allPoleFilterInBuffer(std::span<float>(buffer.data(), LpcOrder + 2 * length), a);
    for (std::size_t k = 0; k < length; ++k)
        out[k] = buffer[LpcOrder + k] + buffer[LpcOrder + length + k];
}

float scaleLevel(int scale)
{
    return StateScaleLevels[std::clamp(scale, 0, int(StateScaleLevels.size()) - 1)];
}

} // namespace

void quantizeStartState(std::span<const float> residual, const Lpc &synthesis, const StartStateWeighting &weighting,
                        int &scale, std::span<int> indices)
{
    const std::size_t length = residual.size();
    std::array<float, MaxStateLength> spread{};
    foldedAllPass(residual, synthesis, spread);

    float peak = 0;
    for (std::size_t k = 0; k < length; ++k)
        peak = std::max(peak, std::fabs(spread[k]));
    scale = nearestLevel(std::log10(std::max(peak, 10.0f)), StateScaleLevels);
    const float gain = PeakLevel / std::pow(10.0f, scaleLevel(scale));

    // The target in the weighted domain, then noise feedback: each sample is quantised
    // against the target less the weighting filter's ringing from the quantised past.
    std::array<float, LpcOrder + MaxStateLength> target{};
    std::array<float, LpcOrder + MaxStateLength> quantized{};
    for (std::size_t k = 0; k < length; ++k)
        target[LpcOrder + k] = spread[k] * gain;
    const std::size_t switchAt = std::size_t(weighting.switchAt);
    allPoleFilterInBuffer(std::span<float>(target.data(), LpcOrder + switchAt), weighting.first);
    allPoleFilterInBuffer(std::span<float>(target.data() + switchAt, LpcOrder + length - switchAt), weighting.second);

    for (std::size_t n = 0; n < length; ++n) {
        const Lpc &w = n < switchAt ? weighting.first : weighting.second;
        float ringing = 0;
        for (int k = 1; k <= LpcOrder; ++k)
            ringing -= w[k] * quantized[LpcOrder + n - k];
        indices[n] = nearestLevel(target[LpcOrder + n] - ringing, StateLevels);
        quantized[LpcOrder + n] = StateLevels[indices[n]] + ringing;
    }
}

void reconstructStartState(int scale, std::span<const int> indices, const Lpc &synthesis, std::span<float> out)
{
    const std::size_t length = indices.size();
    const float gain = std::pow(10.0f, scaleLevel(scale)) / PeakLevel;
    // The inverse of the encoder's circular all-pass is the same filter run backwards in time.
    std::array<float, MaxStateLength> reversed{};
    for (std::size_t k = 0; k < length; ++k)
        reversed[k] = gain * StateLevels[std::clamp(indices[length - 1 - k], 0, 7)];
    std::array<float, MaxStateLength> filtered{};
    foldedAllPass(std::span<const float>(reversed.data(), length), synthesis, filtered);
    for (std::size_t k = 0; k < length; ++k)
        out[k] = filtered[length - 1 - k];
}

} // namespace pf::ilbc
