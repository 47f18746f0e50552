#pragma once

#include "Platform/Foundation/Error.h"

#include <QByteArray>
#include <QString>

namespace pf {

// Replaces a file's contents all at once: the bytes go to a temporary file beside it, are
// flushed to disk, and only then renamed over the old file. A crash at any point leaves either
// the old file or the new one, never a mix; a stale temporary file is never read.
class AtomicFile
{
public:
    static inline const QString ErrorDomain = QStringLiteral("pf.AtomicFile");

    static bool write(const QString &path, const QByteArray &data, Error *error = nullptr);
};

} // namespace pf
