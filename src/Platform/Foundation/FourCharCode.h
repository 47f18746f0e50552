#pragma once

#include <QtGlobal>

namespace pf {

// A four-character code as the platform writes them ('grnt', 'caff'): big-endian characters.
constexpr quint32 fourCharCode(const char (&code)[5])
{
    return quint32(quint8(code[0])) << 24 | quint32(quint8(code[1])) << 16 | quint32(quint8(code[2])) << 8
        | quint32(quint8(code[3]));
}

} // namespace pf
