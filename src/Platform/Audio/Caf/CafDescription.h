#pragma once

#include <QtGlobal>

namespace pf {

// A four-character code as the Core Audio Format stores it (big-endian).
constexpr quint32 fourCharCode(const char (&code)[5])
{
    return quint32(quint8(code[0])) << 24 | quint32(quint8(code[1])) << 16 | quint32(quint8(code[2])) << 8
        | quint32(quint8(code[3]));
}

// The stream description of a CAF file (its "desc" chunk).
struct CafDescription
{
    static constexpr quint32 IlbcFormat = fourCharCode("ilbc");

    double sampleRate = 0;
    quint32 formatId = 0;
    quint32 formatFlags = 0;
    quint32 bytesPerPacket = 0;
    quint32 framesPerPacket = 0;
    quint32 channelsPerFrame = 0;
    quint32 bitsPerChannel = 0;

    bool operator==(const CafDescription &) const = default;
};

} // namespace pf
