/*
 * Checks the switchable URL cache through Qt's cache interface: nothing is stored while the switch
 * is off, sessions share one disk store while it is on, and switching off empties it. The helpers
 * play the network manager's part in writing and reading replies.
 */
#include "Core/Utilities/WelmURLCache.h"

#include "Core/Config/ConfigTestSupport.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/AppFolders.h"

#include <QAbstractNetworkCache>
#include <QFileInfo>
#include <QIODevice>
#include <QNetworkCacheMetaData>

#include <memory>

namespace {

class WelmURLCacheTest : public AppStateTest
{
protected:
    static QNetworkCacheMetaData cacheable(const QUrl &url)
    {
        QNetworkCacheMetaData meta;
        meta.setUrl(url);
        meta.setSaveToDisk(true);
        meta.setExpirationDate(QDateTime::currentDateTimeUtc().addSecs(3600));
        return meta;
    }

    // Keeps a reply body through one session's cache, as its manager would.
    static bool keep(QAbstractNetworkCache &cache, const QUrl &url, const QByteArray &body)
    {
        // A null device is how the cache declines to store a reply, as it does while switched off.
        QIODevice *device = cache.prepare(cacheable(url));
        if (!device)
            return false;
        device->write(body);
        cache.insert(device);
        return true;
    }

    static QByteArray kept(QAbstractNetworkCache &cache, const QUrl &url)
    {
        // Qt hands the device to the caller, hence the owning pointer. A miss and an empty body
        // both come back as an empty array.
        std::unique_ptr<QIODevice> device(cache.data(url));
        return device ? device->readAll() : QByteArray();
    }

    const QUrl url{QStringLiteral("http://127.0.0.1:9/api/app/navi")};
};

// Off until switched on; on, every session shares one disk store; off again, it is emptied.
TEST_F(WelmURLCacheTest, SessionsShareOneStoreThatTheSwitchEmpties)
{
    // Both caches are made before the switch is turned on, so they have to follow it while alive.
    std::unique_ptr<QAbstractNetworkCache> first(WelmURLCache::makeSessionCache());
    std::unique_ptr<QAbstractNetworkCache> second(WelmURLCache::makeSessionCache());
    EXPECT_FALSE(keep(*first, url, "{}"));
    EXPECT_EQ(WelmURLCache::diskCapacity(), 0);

    UtilHelper::setNSURLCacheStorageAllowed(true);
    EXPECT_EQ(WelmURLCache::diskCapacity(), 5242880);
    ASSERT_TRUE(keep(*first, url, R"({"code":0})"));
    EXPECT_EQ(kept(*second, url), QByteArray(R"({"code":0})"));
    EXPECT_TRUE(QFileInfo(pf::AppFolders::cachesPath() + "/Cache.db").isDir());

    UtilHelper::setNSURLCacheStorageAllowed(false);
    EXPECT_EQ(WelmURLCache::diskCapacity(), 0);
    EXPECT_TRUE(kept(*second, url).isEmpty());
    EXPECT_FALSE(second->metaData(url).isValid());
}

} // namespace
