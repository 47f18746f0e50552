#include "Platform/Audio/Ilbc/IlbcLpc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pf::ilbc {

namespace {

constexpr int HalfOrder = LpcOrder / 2;
using HalfPolynomial = std::array<float, HalfOrder>;

Lpc flatPredictor()
{
    Lpc a{};
    a[0] = 1.0f;
    return a;
}

std::array<float, LpcOrder + 1> autocorrelation(std::span<const float> x)
{
    std::array<float, LpcOrder + 1> r{};
    for (int lag = 0; lag <= LpcOrder; ++lag) {
        float sum = 0;
        for (std::size_t n = lag; n < x.size(); ++n)
            sum += x[n] * x[n - lag];
        r[lag] = sum;
    }
    return r;
}

Lpc levinsonDurbin(const std::array<float, LpcOrder + 1> &r)
{
    Lpc a = flatPredictor();
    if (!(r[0] > 1e-10f))
        return a;
    float error = r[0];
    for (int m = 0; m < LpcOrder; ++m) {
        float sum = r[m + 1];
        for (int i = 1; i <= m; ++i)
            sum += a[i] * r[m + 1 - i];
        const float reflection = -sum / error;
        // Update a[1..m] symmetrically in place, then append the new coefficient.
        for (int i = 1; i <= (m + 1) / 2; ++i) {
            const float low = a[i];
            const float high = a[m + 1 - i];
            a[i] = low + reflection * high;
            a[m + 1 - i] = high + reflection * low;
        }
        a[m + 1] = reflection;
        error += reflection * sum;
        if (!(error > 0))
            return flatPredictor();
    }
    return a;
}

// The sum and difference polynomials A(z) +- z^-11 A(1/z), with their trivial roots at z = -1
// and z = 1 divided out. Each is symmetric, so five coefficients describe it; the last one is
// halved for the cosine series below.
std::pair<HalfPolynomial, HalfPolynomial> sumAndDifference(const Lpc &a)
{
    HalfPolynomial sum{};
    HalfPolynomial difference{};
    float previousSum = 1.0f;
    float previousDifference = 1.0f;
    for (int i = 0; i < HalfOrder; ++i) {
        sum[i] = (a[i + 1] + a[LpcOrder - i]) - previousSum;
        difference[i] = (a[i + 1] - a[LpcOrder - i]) + previousDifference;
        previousSum = sum[i];
        previousDifference = difference[i];
    }
    sum[HalfOrder - 1] /= 2;
    difference[HalfOrder - 1] /= 2;
    return {sum, difference};
}

// The polynomial on the unit circle at x = cos(omega), as the cosine series
// cos(5w) + c0 cos(4w) + ... + c3 cos(w) + c4 (up to a constant factor), by Clenshaw's recurrence.
float cosineSeries(const HalfPolynomial &c, float x)
{
    const float b1 = 2 * x + c[0];
    const float b2 = 2 * x * b1 - 1 + c[1];
    const float b3 = 2 * x * b2 - b1 + c[2];
    const float b4 = 2 * x * b3 - b2 + c[3];
    return x * b4 - b3 + c[4];
}

} // namespace

Lpc lpcOfWindowedBlock(std::span<const float> windowed)
{
    std::array<float, LpcOrder + 1> r = autocorrelation(windowed);
    for (int lag = 0; lag <= LpcOrder; ++lag)
        r[lag] *= LpcLagWindow[lag];
    return bandwidthExpanded(levinsonDurbin(r), SynthesisChirp);
}

Lpc bandwidthExpanded(const Lpc &a, float chirp)
{
    Lpc out = a;
    float factor = chirp;
    for (int k = 1; k <= LpcOrder; ++k) {
        out[k] = a[k] * factor;
        factor *= chirp;
    }
    return out;
}

Lsf lsfFromLpc(const Lpc &a)
{
    // The roots of the two polynomials interlace on (0, 0.5) in normalised frequency: the sum
    // polynomial holds the even frequencies, the difference polynomial the odd ones. Each root
    // is bracketed on a coarse grid walking up from the previous one, then bisected.
    constexpr float GridStep = 0.00635f;
    constexpr int Bisections = 8;
    const auto [sum, difference] = sumAndDifference(a);
    Lsf lsf{};
    float from = 0;
    for (int k = 0; k < LpcOrder; ++k) {
        const HalfPolynomial &polynomial = (k % 2 == 0) ? sum : difference;
        const auto value = [&](float f) { return cosineSeries(polynomial, std::cos(2 * std::numbers::pi_v<float> * f)); };
        float low = from;
        float lowValue = value(low);
        float high = low;
        bool bracketed = false;
        while (high < 0.5f) {
            high = std::min(low + GridStep, 0.5f);
            const float highValue = value(high);
            if (lowValue * highValue <= 0) {
                bracketed = true;
                break;
            }
            low = high;
            lowValue = highValue;
        }
        if (!bracketed)
            return LsfMean; // no stable predictor has fewer roots; fall back to the average spectrum
        for (int step = 0; step < Bisections; ++step) {
            const float middle = (low + high) / 2;
            const float middleValue = value(middle);
            if (lowValue * middleValue <= 0) {
                high = middle;
            } else {
                low = middle;
                lowValue = middleValue;
            }
        }
        const float root = (low + high) / 2;
        lsf[k] = 2 * std::numbers::pi_v<float> * root;
        from = root;
    }
    return lsf;
}

Lpc lpcFromLsf(const Lsf &lsfIn)
{
    // Frequencies as fractions of the sampling rate; a vector reaching 0 or the Nyquist
    // frequency is spread evenly between safe ends instead.
    std::array<float, LpcOrder> f{};
    for (int i = 0; i < LpcOrder; ++i)
        f[i] = lsfIn[i] / (2 * std::numbers::pi_v<float>);
    if (f[0] <= 0 || f[LpcOrder - 1] >= 0.5f) {
        if (f[0] <= 0)
            f[0] = 0.022f;
        if (f[LpcOrder - 1] >= 0.5f)
            f[LpcOrder - 1] = 0.499f;
        const float step = (f[LpcOrder - 1] - f[0]) / float(LpcOrder - 1);
        for (int i = 1; i < LpcOrder; ++i)
            f[i] = f[i - 1] + step;
    }

    // Multiply out the second-order sections 1 - 2cos(w)z^-1 + z^-2 of the sum (even
    // frequencies) and difference (odd frequencies) polynomials by feeding an impulse through
    // them; their half-sum (with the trivial roots restored) is A(z).
    std::array<float, HalfOrder> p{};
    std::array<float, HalfOrder> q{};
    for (int i = 0; i < HalfOrder; ++i) {
        p[i] = std::cos(2 * std::numbers::pi_v<float> * f[2 * i]);
        q[i] = std::cos(2 * std::numbers::pi_v<float> * f[2 * i + 1]);
    }
    std::array<float, HalfOrder> pDelay1{}, pDelay2{}, qDelay1{}, qDelay2{};
    const auto runSections = [&](float pIn, float qIn) {
        float pOut = pIn;
        float qOut = qIn;
        for (int i = 0; i < HalfOrder; ++i) {
            const float pNext = pOut - 2 * p[i] * pDelay1[i] + pDelay2[i];
            const float qNext = qOut - 2 * q[i] * qDelay1[i] + qDelay2[i];
            pDelay2[i] = pDelay1[i];
            pDelay1[i] = pOut;
            qDelay2[i] = qDelay1[i];
            qDelay1[i] = qOut;
            pOut = pNext;
            qOut = qNext;
        }
        return std::pair{pOut, qOut};
    };
    // The impulse response of (1 + z^-1) P(z) and (1 - z^-1) Q(z): a first sample of 0.25 into
    // both chains, then 0.25 and -0.25, then nothing.
    runSections(0.25f, 0.25f);
    Lpc a{};
    a[0] = 1.0f;
    for (int j = 0; j < LpcOrder; ++j) {
        const auto [pOut, qOut] = runSections(j == 0 ? 0.25f : 0.0f, j == 0 ? -0.25f : 0.0f);
        a[j + 1] = 2 * (pOut + qOut);
    }
    return a;
}

Lsf interpolated(const Lsf &first, const Lsf &second, float weight)
{
    Lsf out{};
    for (int i = 0; i < LpcOrder; ++i)
        out[i] = weight * first[i] + (1 - weight) * second[i];
    return out;
}

void stabilize(Lsf &lsf)
{
    constexpr float MinimumGap = 0.039f; // 50 Hz
    constexpr float Push = 0.0195f;
    constexpr float Lowest = 0.01f;
    constexpr float Highest = 3.14f;
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < LpcOrder; ++k) {
            if (k == LpcOrder - 1) {
                lsf[k] = std::clamp(lsf[k], Lowest, Highest);
                break;
            }
            if (lsf[k + 1] - lsf[k] < MinimumGap) {
                if (lsf[k + 1] < lsf[k]) {
                    lsf[k + 1] = lsf[k] + Push;
                    lsf[k] = lsf[k + 1] - Push;
                } else {
                    lsf[k] -= Push;
                    lsf[k + 1] += Push;
                }
            }
            lsf[k] = std::clamp(lsf[k], Lowest, Highest);
        }
    }
}

} // namespace pf::ilbc
