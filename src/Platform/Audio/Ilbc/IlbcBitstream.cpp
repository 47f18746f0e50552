/*
 * Converts frame parameters to and from packed bits. Both directions make three passes over the
 * fields with forEachField, one per protection class, so they must visit the same fields in the
 * same order. Bits go most significant first, within a byte and within a value.
 */
#include "Platform/Audio/Ilbc/IlbcBitstream.h"

#include <algorithm>

namespace pf::ilbc {

namespace {

// Bits below the given class: what the later classes carry of the value.
int bitsAfterClass(const ClassBits &bits, int protectionClass)
{
    // For class sizes 1, 2 and 3 this gives 5, 3 and 0, the right shifts that bring each class's
    // bits to the bottom.
    int count = 0;
    for (int later = protectionClass + 1; later < int(bits.size()); ++later)
        count += bits[later];
    return count;
}

class BitWriter
{
public:
    // write() only sets bits and never clears them, so the buffer has to start at zero.
    explicit BitWriter(std::span<std::uint8_t> out) : m_out(out) { std::fill(out.begin(), out.end(), 0); }

    void write(unsigned value, int count)
    {
        for (int bit = count - 1; bit >= 0; --bit, ++m_position) {
            if ((value >> bit) & 1u)
                m_out[m_position / 8] |= std::uint8_t(0x80u >> (m_position % 8));
        }
    }

private:
    std::span<std::uint8_t> m_out;
    std::size_t m_position = 0;
};

class BitReader
{
public:
    explicit BitReader(std::span<const std::uint8_t> in) : m_in(in) {}

    unsigned read(int count)
    {
        unsigned value = 0;
        for (int bit = 0; bit < count; ++bit, ++m_position)
            value = (value << 1) | ((m_in[m_position / 8] >> (7 - m_position % 8)) & 1u);
        return value;
    }

private:
    std::span<const std::uint8_t> m_in;
    std::size_t m_position = 0;
};

} // namespace

void Bitstream::pack(const FrameParameters &parameters, const ModeConfig &mode, std::span<std::uint8_t> out)
{
    BitWriter writer(out.first(mode.frameBytes));
    for (int protectionClass = 0; protectionClass < 3; ++protectionClass) {
        forEachField(parameters, mode, [&](int value, const ClassBits &bits) {
            const int count = bits[protectionClass];
            // With class sizes 1, 2 and 3, the value 44 (101100) is written as 1, then 01, then
            // 100.
            writer.write((unsigned(value) >> bitsAfterClass(bits, protectionClass)) & ((1u << count) - 1u), count);
        });
    }
    writer.write(0, 1);
}

std::optional<FrameParameters> Bitstream::unpack(std::span<const std::uint8_t> frame, const ModeConfig &mode)
{
    if (int(frame.size()) != mode.frameBytes)
        return std::nullopt;
    BitReader reader(frame);
    FrameParameters parameters;
    for (int protectionClass = 0; protectionClass < 3; ++protectionClass) {
        forEachField(parameters, mode, [&](int &value, const ClassBits &bits) {
            const int count = bits[protectionClass];
            // Each pass appends lower bits, so a field must start at 0. The parts 1, 01 and 100
            // build 1, then 5, then 44.
            value = int((unsigned(value) << count) | reader.read(count));
        });
    }
    if (reader.read(1) != 0)
        return std::nullopt;
    return parameters;
}

} // namespace pf::ilbc
