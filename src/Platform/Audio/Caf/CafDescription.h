#pragma once

#include "Platform/Foundation/FourCharCode.h"

#include <QtGlobal>

namespace pf {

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
