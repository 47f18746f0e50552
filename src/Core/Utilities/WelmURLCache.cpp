/*
 * Puts one disk cache behind any number of network managers. A manager owns the cache it is given,
 * so each gets a small front that forwards to the single storage and acts as an empty cache while
 * there is none. The storage is made the first time it is allowed, and fronts made earlier pick it
 * up from then on.
 */
#include "Core/Utilities/WelmURLCache.h"

#include "Platform/Foundation/AppFolders.h"

#include <QAbstractNetworkCache>
#include <QCoreApplication>
#include <QDir>
#include <QNetworkDiskCache>
#include <QPointer>

namespace {

QPointer<QNetworkDiskCache> &storage()
{
    // The application object owns the cache; the QPointer turns null when it is deleted, and the
    // fronts then find no storage.
    static QPointer<QNetworkDiskCache> cache;
    return cache;
}

// Qt lets one manager own a cache, so each session gets its own front to the one storage.
// Nothing is kept or found before the storage exists.
class SessionCache : public QAbstractNetworkCache
{
public:
    QNetworkCacheMetaData metaData(const QUrl &url) override
    {
        return storage() ? storage()->metaData(url) : QNetworkCacheMetaData();
    }
    void updateMetaData(const QNetworkCacheMetaData &metaData) override
    {
        if (storage())
            storage()->updateMetaData(metaData);
    }
    QIODevice *data(const QUrl &url) override { return storage() ? storage()->data(url) : nullptr; }
    bool remove(const QUrl &url) override { return storage() && storage()->remove(url); }
    qint64 cacheSize() const override { return storage() ? storage()->cacheSize() : 0; }
    QIODevice *prepare(const QNetworkCacheMetaData &metaData) override
    {
        // A null device tells Qt that the response is not to be stored.
        return storage() ? storage()->prepare(metaData) : nullptr;
    }
    void insert(QIODevice *device) override
    {
        if (storage())
            storage()->insert(device);
    }
    void clear() override
    {
        if (storage())
            storage()->clear();
    }
};

} // namespace

void WelmURLCache::setStorageAllowed(bool allowed)
{
    if (allowed && !storage())
        storage() = new QNetworkDiskCache(QCoreApplication::instance());
    // Forbidding storage that was never made creates nothing.
    if (!storage())
        return;
    // "Cache.db" names a directory here, not a file.
    if (allowed)
        storage()->setCacheDirectory(QDir(pf::AppFolders::cachesPath()).filePath(QStringLiteral("Cache.db")));
    // When forbidden, the storage object stays and its limit drops to zero, so allowing it again
    // reuses the object.
    storage()->setMaximumCacheSize(allowed ? DiskCapacity : 0);
}

qint64 WelmURLCache::diskCapacity()
{
    return storage() ? storage()->maximumCacheSize() : 0;
}

QAbstractNetworkCache *WelmURLCache::makeSessionCache()
{
    // The front has no parent, so it belongs to the caller until a manager takes it over.
    return new SessionCache;
}
