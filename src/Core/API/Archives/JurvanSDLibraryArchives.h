#pragma once

#include "Core/API/Archives/JurvanOperationClearCache.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QString>
#include <QVariant>

#include <memory>

// The facade's archive folders in Caches and the clearing of the caches.
class JurvanSDLibraryArchives : public JurvanSDLibraryBase
{
public:
    static QString filePathForArchivedObject(int kind);
    // The folder of the kind (JurvanArchiveFolders), made when missing. The empty text for a
    // kind outside 0 to 9 and for a parameter or user id that cannot name a folder: nothing may
    // be read or written there.
    static QString filePathForArchivedObject(int kind, const QString &parameter);
    // What the archive at the path holds; invalid when there is no readable archive.
    static QVariant objectForPath(const QString &path);
    // Tags the Caches folder as a cache (CACHEDIR.TAG), which backup tools skip.
    static bool addSkipBackupAttributeToCachePath();
    // The same for a Caches folder named beforehand: for a worker, which the data root may move under.
    static bool addSkipBackupAttributeToCacheFolder(const QString &cachesFolder);
    // Deletes this user's conversation-message folder in the background; the next
    // filePathForArchivedObject makes it again.
    static void clearPublics();
    // Clears the user-clearable caches on the shared queue (JurvanOperationClearCache).
    static std::shared_ptr<JurvanOperationClearCache>
    clearCacheWithTarget(QObject *target, JurvanOperationClearCache::Callback callbackAction, QVariant userInfo,
                         bool clearImageCache);
};
