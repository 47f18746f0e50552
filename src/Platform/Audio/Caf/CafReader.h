#pragma once

#include "Platform/Audio/Caf/CafDescription.h"
#include "Platform/Foundation/Error.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pf {

// What a CAF file holds of a constant-bit-rate stream: its description and its packets.
struct CafContent
{
    CafDescription description;
    QByteArray packets; // whole packets only
    CafPadding padding; // none without a packet table
};

// Reads a CAF file from its bytes. A file that is not CAF, is cut short, declares sizes that do
// not fit, or holds a stream without fixed-size packets is refused with an error. A data chunk
// still open (size -1, as a recording interrupted before it was closed leaves it) runs to the
// end of the file, and a packet cut by that end is left out. A packet table must describe the
// packets the data holds.
class CafReader
{
public:
    static inline const QString ErrorDomain = QStringLiteral("pf.CafReader");
    enum Code { NotCaf = 1, Truncated, Malformed, Unsupported };

    CafReader() = delete;

    static std::optional<CafContent> read(const QByteArray &file, Error *error = nullptr);
};

} // namespace pf
