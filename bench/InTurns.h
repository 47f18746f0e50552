#pragma once

// Two sides of a comparison measured in turns: a warm-up round of each first, then a fixed
// number of rounds with each side once, the order swapped every round, so the machine's load and
// warm caches fall on both alike. The ratio is the median of the rounds' own ratios: one slow
// round does not decide it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace bench {

class InTurns
{
public:
    // A side does one round of its work and gives the seconds that count (its own set-up left out).
    using Side = std::function<double()>;

    InTurns(Side ours, Side baseline) : m_ours(std::move(ours)), m_baseline(std::move(baseline)) {}

    void run(int rounds)
    {
        m_ours();
        m_baseline();
        for (int round = 0; round < rounds; ++round) {
            const bool oursFirst = round % 2 == 0;
            const double first = oursFirst ? m_ours() : m_baseline();
            const double second = oursFirst ? m_baseline() : m_ours();
            m_oursSeconds.push_back(oursFirst ? first : second);
            m_baselineSeconds.push_back(oursFirst ? second : first);
        }
    }

    double medianRatio() const
    {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < m_oursSeconds.size(); ++i)
            ratios.push_back(m_baselineSeconds[i] > 0 ? m_oursSeconds[i] / m_baselineSeconds[i] : 0);
        return median(ratios);
    }
    double medianOursSeconds() const { return median(m_oursSeconds); }
    double medianBaselineSeconds() const { return median(m_baselineSeconds); }

    // The seconds a piece of work takes.
    static double seconds(const std::function<void()> &work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    static double median(std::vector<double> values)
    {
        if (values.empty())
            return 0;
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

private:
    Side m_ours;
    Side m_baseline;
    std::vector<double> m_oursSeconds;
    std::vector<double> m_baselineSeconds;
};

// Several sides, each doing one round (numbered, so that each round shows other content) and
// giving its milliseconds: a warm-up round of each, then per benchmark iteration one round of
// every side, the order turning each round. The iteration's time is the first side's.
inline void runSidesInTurns(benchmark::State &state, const std::vector<std::function<double(int)>> &sides,
                            const std::vector<std::vector<double> *> &times)
{
    for (const auto &side : sides)
        side(0);
    int round = 1;
    for (auto _ : state) {
        for (std::size_t k = 0; k < sides.size(); ++k) {
            const std::size_t side = (std::size_t(round) + k) % sides.size();
            times[side]->push_back(sides[side](round));
        }
        state.SetIterationTime(times.front()->back() / 1e3);
        ++round;
    }
}

} // namespace bench
