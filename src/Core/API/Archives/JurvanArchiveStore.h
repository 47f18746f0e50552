#pragma once

#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

#include <QString>
#include <QVariant>

// Keyed archives of model objects in files. A write made with archiveObject archives the object
// at the call (the caller may change it at once) and lands later, off the GUI thread, atomically
// and after every earlier write to the same path, so an older list never replaces a newer one.
class JurvanArchiveStore
{
public:
    JurvanArchiveStore() = delete;

    template <class Root>
    static void archiveObject(const Root &object, const QString &path)
    {
        pf::ArchiveWriteQueue::archiveRootObject(object, path);
    }
    // Writes now, on the calling thread; whether the file was written.
    template <class Root>
    static bool syncArchiveObject(const Root &object, const QString &path)
    {
        return pf::KeyedArchiver::archiveRootObject(object, path);
    }
    // The archived object; invalid for a missing or unreadable file.
    static QVariant unarchiveObjectFromFile(const QString &path);
};
