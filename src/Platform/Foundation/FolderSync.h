#pragma once

#include <QString>

namespace pf {

// Makes the renames into a folder durable by syncing the folder's entries to disk. Writers that
// finish together share syncs: a writer waits while a sync of the folder runs, and returns
// without one of its own once a sync that began after its rename has ended. Any thread; blocks.
class FolderSync
{
public:
    FolderSync() = delete;

    static void afterRename(const QString &folder);
};

} // namespace pf
