#pragma once

#include "Platform/Foundation/Error.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace pf {

// Reads voice clips: iLBC at 8 kHz, one channel, in a CAF file, in either frame length.
class VoiceClipReader
{
public:
    static inline const QString ErrorDomain = QStringLiteral("pf.VoiceClipReader");

    VoiceClipReader() = delete;

    // Whether the bytes begin like a CAF file (the choice of decoder goes by content, not by
    // the file name: downloaded clips are often MP3 whatever they are called).
    static bool isCaf(const QByteArray &head);
    // The clip's samples; nothing (with the error) for a file that is not such a clip.
    static std::optional<std::vector<std::int16_t>> decode(const QByteArray &file, Error *error = nullptr);
    // The clip's length in seconds from its header alone; nothing when it is not such a clip.
    static std::optional<double> duration(const QByteArray &file);
};

} // namespace pf
