#pragma once

#include "Platform/Audio/Ilbc/IlbcLpc.h"
#include "Platform/Audio/Ilbc/IlbcTables.h"

#include <array>
#include <cstdint>
#include <span>

namespace pf::ilbc {

// Stands in for frames that are missing or cannot be decoded: it continues the last good
// excitation at its pitch, mixed with a noise-like copy of it as the voicing fades, and lowers
// the level as losses follow one another. It remembers every decoded frame for that purpose.
class Concealment
{
public:
    explicit Concealment(int frameLength);

    // A frame decoded normally, with the filter of its last sub-block.
    void remember(std::span<const float> excitation, const Lpc &lastFilter);
    // The excitation and filter that stand in for a lost frame. `pitchLag` is the decoder's
    // estimate of the last good frame's pitch period.
    void conceal(int pitchLag, std::span<float> excitation, Lpc &filter);

private:
    struct Correlation
    {
        float measure = 0;
        float periodicity = 0;
    };
    Correlation correlationAtLag(int lag) const;
    std::uint32_t nextRandom();

    int m_frameLength;
    std::array<float, MaxFrameLength> m_previous{};
    Lpc m_previousFilter{1.0f};
    int m_lossesInARow = 0;
    int m_lag = 120;
    float m_periodicity = 0;
    std::uint32_t m_seed = 777;
};

} // namespace pf::ilbc
