#pragma once

#include <QtGlobal>

class QAbstractNetworkCache;

// The shared response cache of the clients' sessions, which the application switches on or off.
// Switched on, replies are kept on disk in "Cache.db" under the Caches folder, up to
// DiskCapacity, and served as the HTTP caching rules of each reply allow; switched off, the
// capacity drops to 0 and what was kept goes. Off until first switched on. Qt's cache has no
// memory layer of its own; the system's file cache plays that part. GUI thread.
class WelmURLCache
{
public:
    static constexpr qint64 DiskCapacity = 5 * 1024 * 1024;

    WelmURLCache() = delete;

    static void setStorageAllowed(bool allowed);
    static qint64 diskCapacity();
    // A cache for one session's manager, which takes it over; it reads and writes the shared
    // storage.
    static QAbstractNetworkCache *makeSessionCache();
};
