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

// The frames of a stream's packets that are not sound (its packet table, "pakt"): the
// encoder's start-up before it (priming) and the padding of the last packet after it
// (remainder).
struct CafPadding
{
    qint32 primingFrames = 0;
    qint32 remainderFrames = 0;

    bool operator==(const CafPadding &) const = default;
};

} // namespace pf
