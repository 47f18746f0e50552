#pragma once

#include "Platform/Foundation/ContextGuard.h"
#include "Platform/Foundation/KeyedArchiver.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace pf {

// Writes and removes archive files off the GUI thread, all through one serial queue, so that
// operations on one path land in the order they were asked for (a newer list is never
// overwritten by an older one). Records are archived at the call, on the caller's thread; only
// the bytes cross threads. A completion, when given, gets whether the file operation succeeded,
// on the main queue, and is dropped when its context is gone.
class ArchiveWriteQueue
{
public:
    using Completion = std::function<void(bool)>;

    template <class Root>
    static void archiveRootObject(const Root &root, const QString &path, ContextGuard context = {},
                                  Completion completion = {})
    {
        write(path, KeyedArchiver::archivedData(root), std::move(context), std::move(completion));
    }
    // Empty data (a root that could not be archived) writes nothing and reports failure.
    static void write(const QString &path, const QByteArray &data, ContextGuard context = {},
                      Completion completion = {});
    static void remove(const QString &path, ContextGuard context = {}, Completion completion = {});
    // Removes the temporaries that killed writes left in the folder
    // (AtomicFile::removeStaleTemporaries), on the queue, off the GUI thread; only the first time
    // the folder is named in this process, so a store may call it whenever it opens a folder.
    static void removeStaleTemporaries(const QString &folder);
    // Blocks until the queued operations are done; for shutdown and tests.
    static bool waitForDone(int milliseconds = -1);
};

} // namespace pf
