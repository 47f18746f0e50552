#pragma once

#include "Platform/Audio/Ilbc/IlbcTables.h"

#include <array>
#include <span>

namespace pf::ilbc {

// The adaptive codebook over a memory of already decoded excitation, for targets of one length.
// Its first half is cut from the memory itself: a vector for each lag that fits, then (for
// 40-sample targets only) 20 vectors repeating the last 20 to 39 samples with a short
// cross-fade. Its second half is the same cut from the memory smoothed by a fixed filter.
class Codebook
{
public:
    Codebook(std::span<const float> memory, int vectorLength);

    int size() const { return 2 * m_sectionSize; }
    // Writes vectorLength samples; the index must be below size().
    void vector(int index, std::span<float> out) const;

private:
    void cut(std::span<const float> memory, int index, std::span<float> out) const;

    std::span<const float> m_memory;
    std::array<float, CodebookMemoryLength> m_filtered{};
    int m_vectorLength;
    int m_lags;         // vectors cut at a lag that fits the memory
    int m_sectionSize;  // lags plus repeated vectors
};

} // namespace pf::ilbc
