#include "Platform/UI/Images/ImageDiskCache.h"
#include "Platform/UI/Images/ImageMemoryCache.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pf::ImageDiskCache;
using pf::ImageMemoryCache;

namespace {

void age(const QString &path, qint64 seconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-seconds), QFileDevice::FileModificationTime));
}

} // namespace

TEST(ImageMemoryCache, EvictsLeastRecentlyUsedBeyondItsCost)
{
    const pf::Image image(QImage(16, 16, QImage::Format_ARGB32)); // 1 KiB
    ImageMemoryCache cache(2 * image.byteCost());
    cache.insert("a", image);
    cache.insert("b", image);
    EXPECT_FALSE(cache.image("a").isNull()); // "a" is now the most recent
    cache.insert("c", image);
    EXPECT_FALSE(cache.image("a").isNull());
    EXPECT_TRUE(cache.image("b").isNull());
    EXPECT_LE(cache.totalCost(), cache.maxCost());
    cache.insert("huge", pf::Image(QImage(64, 64, QImage::Format_ARGB32)));
    EXPECT_TRUE(cache.image("huge").isNull());
}

TEST(ImageDiskCache, ExpiresByAgeThenTrimsOldestToHalfTheBound)
{
    QTemporaryDir dir;
    ImageDiskCache cache(dir.path() + "/cache", {1000, 3600});
    const QByteArray block(300, 'x');
    for (const QString key : {"old", "a", "b", "c", "d"})
        ASSERT_TRUE(cache.store(key, block));
    age(cache.pathForKey("old"), 7200);
    age(cache.pathForKey("a"), 300);
    age(cache.pathForKey("b"), 200);
    age(cache.pathForKey("c"), 100);
    cache.removeExpired();
    EXPECT_FALSE(cache.contains("old"));
    EXPECT_FALSE(cache.contains("a"));
    EXPECT_FALSE(cache.contains("b"));
    EXPECT_FALSE(cache.contains("c"));
    EXPECT_TRUE(cache.contains("d"));
    EXPECT_EQ(cache.totalBytes(), 300);
}

TEST(ImageDiskCache, RemovesFilesOlderThanAGivenAge)
{
    QTemporaryDir dir;
    ImageDiskCache cache(dir.path(), {});
    ASSERT_TRUE(cache.store("fresh", "1"));
    ASSERT_TRUE(cache.store("stale", "2"));
    age(cache.pathForKey("stale"), 31 * 86400);
    cache.removeOlderThan(30 * 86400);
    EXPECT_TRUE(cache.contains("fresh"));
    EXPECT_FALSE(cache.contains("stale"));
    EXPECT_EQ(cache.data("fresh"), "1");
    EXPECT_TRUE(cache.data("stale").isEmpty());
}
