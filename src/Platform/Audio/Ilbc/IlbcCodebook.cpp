#include "Platform/Audio/Ilbc/IlbcCodebook.h"

#include <algorithm>

namespace pf::ilbc {

namespace {

constexpr int RepeatedVectors = SubblockLength / 2;
constexpr int CrossFadeLength = 5;
// The filter is centred: output n draws on memory n - FilterDelay .. n - FilterDelay + 7.
constexpr int FilterDelay = CodebookFilterLength / 2 - 1;

} // namespace

Codebook::Codebook(std::span<const float> memory, int vectorLength)
    : m_memory(memory.last(std::min<std::size_t>(memory.size(), CodebookMemoryLength))),
      m_vectorLength(vectorLength),
      m_lags(int(m_memory.size()) - vectorLength + 1),
      m_sectionSize(m_lags + (vectorLength == SubblockLength ? RepeatedVectors : 0))
{
    const int length = int(m_memory.size());
    for (int n = 0; n < length; ++n) {
        float sum = 0;
        for (int j = 0; j < CodebookFilterLength; ++j) {
            const int source = n - FilterDelay + j;
            if (source >= 0 && source < length)
                sum += m_memory[source] * CodebookFilter[CodebookFilterLength - 1 - j];
        }
        m_filtered[n] = sum;
    }
}

void Codebook::vector(int index, std::span<float> out) const
{
    if (index < m_sectionSize)
        cut(m_memory, index, out);
    else
        cut(std::span<const float>(m_filtered.data(), m_memory.size()), index - m_sectionSize, out);
}

void Codebook::cut(std::span<const float> memory, int index, std::span<float> out) const
{
    const int end = int(memory.size());
    if (index < m_lags) {
        // The vector ending `index` samples before the end of the memory.
        std::copy_n(memory.begin() + (end - m_vectorLength - index), m_vectorLength, out.begin());
        return;
    }
    // The last `period` samples, repeated to fill the vector; the seam fades over five samples
    // from the last period into the one before it.
    const int period = index - m_lags + RepeatedVectors;
    const int fadeStart = period - CrossFadeLength;
    for (int j = 0; j < fadeStart; ++j)
        out[j] = memory[end - period + j];
    float weight = 0;
    for (int j = fadeStart; j < period; ++j) {
        out[j] = (1 - weight) * memory[end - period + j] + weight * memory[end - 2 * period + j];
        weight += 0.2f;
    }
    for (int j = period; j < m_vectorLength; ++j)
        out[j] = memory[end - 2 * period + j];
}

} // namespace pf::ilbc
