#pragma once

#include "Platform/Audio/Ilbc/IlbcLpc.h"

#include <array>
#include <span>

namespace pf::ilbc {

// The last LpcOrder samples before a block, oldest first.
using FilterHistory = std::array<float, LpcOrder>;

// e[n] = x[n] + sum a[k] x[n-k]: the prediction residual. The history holds past inputs.
void analysisFilter(std::span<const float> in, std::span<float> out, const Lpc &a, FilterHistory &history);
// y[n] = x[n] - sum a[k] y[n-k], in place. The history holds past outputs.
void synthesisFilter(std::span<float> samples, const Lpc &a, FilterHistory &history);
// The all-pole filter over a buffer whose first LpcOrder values are the history: filters
// buffer[LpcOrder ..] in place.
void allPoleFilterInBuffer(std::span<float> buffer, const Lpc &a);

// A second-order section in direct form I, keeping its state across blocks.
class Biquad
{
public:
    explicit Biquad(const BiquadCoefficients &coefficients) : m_coefficients(coefficients) {}

    void process(std::span<const float> in, std::span<float> out);
    void reset() { m_state = {}; }

private:
    const BiquadCoefficients &m_coefficients;
    std::array<float, 4> m_state{}; // x[n-1], x[n-2], y[n-1], y[n-2]
};

} // namespace pf::ilbc
