#pragma once

#include "Platform/Foundation/Error.h"

#include <QByteArray>
#include <QString>

namespace pf {

// Replaces a file's contents all at once: the bytes go to a temporary file beside it, are
// flushed to disk, and only then renamed over the old file. A crash at any point leaves either
// the old file or the new one, never a mix; a stale temporary file is never read, and the stores
// remove such leftovers when they open.
class AtomicFile
{
public:
    static inline const QString ErrorDomain = QStringLiteral("pf.AtomicFile");

    static bool write(const QString &path, const QByteArray &data, Error *error = nullptr);
    // Removes the temporaries that writes killed before their rename left in the folder
    // ("<name>.XXXXXX.tmp"), never one that a write of this process is still using, and nothing
    // else; how many were removed.
    static int removeStaleTemporaries(const QString &folder);
    // Whether a file name is one of those temporaries, which a folder's listing leaves out: while
    // a write is under way its temporary stands beside the file it replaces.
    static bool isTemporaryName(const QString &fileName);
};

} // namespace pf
