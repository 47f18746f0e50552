/*
 * Walks a frame's excitation outward from the start state, handing a callback one stretch at a
 * time with the neighbouring decoded samples as codebook memory. Stretches before the state are
 * reversed in time, then turned back when written to the frame. The callback must fill each
 * segment's decoded span before it returns, because later memories are built from it. The index
 * functions translate between the codebook's full numbering and the compressed one of slot 0's
 * later stages.
 */
#include "Platform/Audio/Ilbc/IlbcExcitation.h"

#include <algorithm>
#include <array>

namespace pf::ilbc {

namespace {

// The compressed index of the first coded sub-block's later stages: 0..43 as they are, then
// the codebook's 108..171 and 236..255.
constexpr int CompressedDirect = 44;
// The three ranges hold 44 + 64 + 20 = 128 indexes, so the compressed form fits in 7 bits.
constexpr int CompressedSecondStart = 108;
constexpr int CompressedSecondEnd = 172;
constexpr int CompressedThirdStart = 236;

bool isCompressed(int slot, int stage)
{
    return slot == 0 && stage > 0;
}

// Reverses `source` into `target` (same length).
void reversedCopy(std::span<const float> source, std::span<float> target)
{
    std::reverse_copy(source.begin(), source.end(), target.begin());
}

// Keeps references to the mode and the callback, so it must not outlive the call that made it.
// Both passes over whole sub-blocks share m_slot, which numbers them in coding order.
class Walk
{
public:
    Walk(const ModeConfig &mode, int startSubblock, bool stateFirst, std::span<const float> residual,
         std::span<float> decoded, const std::function<void(const ExcitationSegment &)> &codeSegment)
        : m_mode(mode), m_start(startSubblock), m_stateFirst(stateFirst), m_residual(residual), m_decoded(decoded),
          m_code(codeSegment)
    {
    }

    void run()
    {
        // The order matters: the later sub-blocks need all 80 samples around the state, and the
        // earlier ones draw on the samples decoded after them.
        codeStateRemainder();
        codeLaterSubblocks();
        codeEarlierSubblocks();
    }

private:
    std::span<const float> residualPart(std::size_t from, std::size_t count) const
    {
        // subspan() on an empty residual would be out of range, so decoding gets an empty target
        // instead.
        return m_residual.empty() ? std::span<const float>() : m_residual.subspan(from, count);
    }

    void codeStateRemainder()
    {
        const int stateLength = m_mode.stateShortLength;
        const int remainder = StateLength - stateLength;
        const int statePosition = startStatePosition(m_mode, m_start, m_stateFirst);
        std::array<float, ExtraCodebookMemoryLength> memory{};
        const auto state = std::span<const float>(m_decoded).subspan(statePosition, stateLength);
        if (m_stateFirst) {
            std::copy(state.begin(), state.end(), memory.end() - stateLength);
            // With a state of 58 samples the remainder is 22, all within the second sub-block,
            // hence that one's filter.
            m_code({-1, m_start, memory, residualPart(statePosition + stateLength, remainder),
                    m_decoded.subspan(statePosition + stateLength, remainder)});
            return;
        }
        // Reversed, the state's first sample ends the memory. For a state at 102 that is sample
        // 102, and the target runs from 101 down to 80.
        reversedCopy(state, std::span<float>(memory).last(stateLength));
        std::array<float, SubblockLength> target{};
        std::array<float, SubblockLength> decoded{};
        const auto targetPart = std::span<float>(target).first(remainder);
        if (!m_residual.empty())
            reversedCopy(m_residual.subspan(statePosition - remainder, remainder), targetPart);
        m_code({-1, m_start - 1, memory, m_residual.empty() ? std::span<const float>() : targetPart,
                std::span<float>(decoded).first(remainder)});
        reversedCopy(std::span<const float>(decoded).first(remainder), m_decoded.subspan(statePosition - remainder, remainder));
    }

    void codeLaterSubblocks()
    {
        std::array<float, CodebookMemoryLength> memory{};
        const std::size_t stateBegin = std::size_t(m_start - 1) * SubblockLength;
        std::copy_n(m_decoded.begin() + stateBegin, StateLength, memory.end() - StateLength);
        // For start 3 of 6 the state covers sub-blocks 2 and 3, so this codes 4 and 5 as slots 0
        // and 1, and the backward pass takes 1 and 0 as slots 2 and 3.
        for (int block = m_start + 1; block < m_mode.subblocks; ++block) {
            const std::size_t begin = std::size_t(block) * SubblockLength;
            const auto decoded = m_decoded.subspan(begin, SubblockLength);
            m_code({m_slot++, block, memory, residualPart(begin, SubblockLength), decoded});
            shiftIn(memory, decoded);
        }
    }

    void codeEarlierSubblocks()
    {
        if (m_start < 2)
            return;
        // The memory runs backwards from the start state to the end of the frame.
        std::array<float, CodebookMemoryLength> memory{};
        const std::size_t stateBegin = std::size_t(m_start - 1) * SubblockLength;
        // Start 5 of a 240-sample frame leaves 240 - 160 = 80 samples; the rest of the memory
        // stays zero.
        const std::size_t available = std::min<std::size_t>(m_mode.frameLength - stateBegin, CodebookMemoryLength);
        reversedCopy(std::span<const float>(m_decoded).subspan(stateBegin, available),
                     std::span<float>(memory).last(available));
        for (int block = m_start - 2; block >= 0; --block) {
            const std::size_t begin = std::size_t(block) * SubblockLength;
            std::array<float, SubblockLength> target{};
            std::array<float, SubblockLength> decoded{};
            if (!m_residual.empty())
                reversedCopy(m_residual.subspan(begin, SubblockLength), target);
            m_code({m_slot++, block, memory, m_residual.empty() ? std::span<const float>() : std::span<const float>(target),
                    decoded});
            reversedCopy(decoded, m_decoded.subspan(begin, SubblockLength));
            // The memory runs backwards too, so it takes the block as coded, not the version
            // turned back for the frame.
            shiftIn(memory, decoded);
        }
    }

    static void shiftIn(std::array<float, CodebookMemoryLength> &memory, std::span<const float> block)
    {
        std::copy(memory.begin() + SubblockLength, memory.end(), memory.begin());
        std::copy(block.begin(), block.end(), memory.end() - SubblockLength);
    }

    const ModeConfig &m_mode;
    const int m_start;
    const bool m_stateFirst;
    const std::span<const float> m_residual;
    const std::span<float> m_decoded;
    const std::function<void(const ExcitationSegment &)> &m_code;
    int m_slot = 0;
};

} // namespace

// With a state of 58 samples, start 3 gives 2 * 40 = 80, or 80 + 22 = 102 when the state comes
// last.
int startStatePosition(const ModeConfig &mode, int startSubblock, bool stateFirst)
{
    return (startSubblock - 1) * SubblockLength + (stateFirst ? 0 : StateLength - mode.stateShortLength);
}

void walkExcitation(const ModeConfig &mode, int startSubblock, bool stateFirst, std::span<const float> residual,
                    std::span<float> decoded, const std::function<void(const ExcitationSegment &)> &codeSegment)
{
    Walk(mode, startSubblock, stateFirst, residual, decoded, codeSegment).run();
}

// Index 240 becomes 240 - 128 = 112, and 120 becomes 120 - 64 = 56. The result is meaningful only
// for indexes that isCodebookIndexCodable() accepts: 50 lies in a gap, stays 50 and would be read
// back as 114.
int codebookIndexToBitstream(int slot, int stage, int index)
{
    if (!isCompressed(slot, stage))
        return index;
    if (index >= CompressedThirdStart)
        return index - (CompressedThirdStart - (CompressedDirect + (CompressedSecondEnd - CompressedSecondStart)));
    if (index >= CompressedSecondStart)
        return index - (CompressedSecondStart - CompressedDirect);
    return index;
}

// Undoes the mapping: 56 gives 56 + 64 = 120, and 112 gives 112 - 108 + 236 = 240.
int codebookIndexFromBitstream(int slot, int stage, int index)
{
    if (!isCompressed(slot, stage) || index < CompressedDirect)
        return index;
    const int secondCount = CompressedSecondEnd - CompressedSecondStart;
    if (index < CompressedDirect + secondCount)
        return index + (CompressedSecondStart - CompressedDirect);
    return index - (CompressedDirect + secondCount) + CompressedThirdStart;
}

bool isCodebookIndexCodable(int slot, int stage, int index)
{
    if (!isCompressed(slot, stage))
        return true;
    return index < CompressedDirect || (index >= CompressedSecondStart && index < CompressedSecondEnd)
        || index >= CompressedThirdStart;
}

} // namespace pf::ilbc
