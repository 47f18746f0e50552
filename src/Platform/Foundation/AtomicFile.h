#pragma once

#include "Platform/Foundation/Error.h"

#include <QByteArray>
#include <QString>

namespace pf {

// Replaces a file's contents all at once: the bytes go to a temporary file beside it, are
// flushed to disk, and only then renamed over the old file. A crash at any point leaves either
// the old file or the new one, never a mix; a stale temporary file is never read, and the stores
// and the application's start remove such leftovers.
class AtomicFile
{
public:
    static inline const QString ErrorDomain = QStringLiteral("pf.AtomicFile");

    // Synced: the bytes and the rename reach the disk before write returns. Unsynced: readers
    // still see the old file or the whole new one, but a power cut may lose the new one (a
    // cache that can fetch it again does without the cost of syncing).
    enum class Durability { Synced, Unsynced };

    static bool write(const QString &path, const QByteArray &data, Error *error = nullptr,
                      Durability durability = Durability::Synced);
    // Removes the temporaries that writes killed before their rename left in the folder
    // ("<name>.XXXXXX.tmp"), never one that a write is still using (of this process or another:
    // a write holds a lock on its temporary), and nothing else; how many were removed.
    static int removeStaleTemporaries(const QString &folder);
    // The same in the folder and every folder below it (links are not followed).
    static int removeStaleTemporariesUnder(const QString &root);
    // Whether a file name is one of those temporaries, which a folder's listing leaves out: while
    // a write is under way its temporary stands beside the file it replaces.
    static bool isTemporaryName(const QString &fileName);
};

} // namespace pf
