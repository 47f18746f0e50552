/*
 * Runs the LPC residual filter, its inverse and a second-order section over blocks, carrying the
 * past samples they need from call to call so that a signal can be filtered piece by piece without
 * a break at the borders.
 */
#include "Platform/Audio/Ilbc/IlbcFilters.h"

#include <algorithm>

namespace pf::ilbc {

void analysisFilter(std::span<const float> in, std::span<float> out, const Lpc &a, FilterHistory &history)
{
    const std::size_t count = in.size();
    for (std::size_t n = 0; n < count; ++n) {
        float sum = in[n];
        for (int k = 1; k <= LpcOrder; ++k) {
            // For n = 2 and k = 5, past is -3 and the value is the third from the end of the
            // history. Earlier inputs are reread after out is written, so in and out must not
            // overlap.
            const std::ptrdiff_t past = std::ptrdiff_t(n) - k;
            sum += a[k] * (past >= 0 ? in[past] : history[LpcOrder + past]);
        }
        out[n] = sum;
    }
    // Keep the last inputs, reaching into the old history when the block is short.
    FilterHistory next{};
    for (int k = 0; k < LpcOrder; ++k) {
        // A block of 4 with order 10 keeps the 6 newest old inputs, then its own 4.
        const std::ptrdiff_t index = std::ptrdiff_t(count) - LpcOrder + k;
        next[k] = index >= 0 ? in[index] : history[LpcOrder + index];
    }
    history = next;
}

void allPoleFilterInBuffer(std::span<float> buffer, const Lpc &a)
{
    // Runs upwards because each output feeds the ones after it.
    for (std::size_t n = LpcOrder; n < buffer.size(); ++n) {
        float value = buffer[n];
        for (int k = 1; k <= LpcOrder; ++k)
            value -= a[k] * buffer[n - k];
        buffer[n] = value;
    }
}

void synthesisFilter(std::span<float> samples, const Lpc &a, FilterHistory &history)
{
    std::array<float, LpcOrder + MaxFrameLength> buffer{};
    const std::size_t count = std::min(samples.size(), std::size_t(MaxFrameLength));
    std::copy(history.begin(), history.end(), buffer.begin());
    std::copy_n(samples.begin(), count, buffer.begin() + LpcOrder);
    const std::span<float> used(buffer.data(), LpcOrder + count);
    allPoleFilterInBuffer(used, a);
    std::copy_n(buffer.begin() + LpcOrder, count, samples.begin());
    std::copy_n(used.end() - LpcOrder, LpcOrder, history.begin());
}

void Biquad::process(std::span<const float> in, std::span<float> out)
{
    const auto &b = m_coefficients.zeros;
    const auto &a = m_coefficients.poles;
    for (std::size_t n = 0; n < in.size(); ++n) {
        // Read before out[n] is written, so in and out may be the same span, as in encode().
        const float x = in[n];
        const float y = b[0] * x + b[1] * m_state[0] + b[2] * m_state[1] - a[1] * m_state[2] - a[2] * m_state[3];
        m_state = {x, m_state[0], y, m_state[2]};
        out[n] = y;
    }
}

} // namespace pf::ilbc
