/*
 * Exercises image lookups, storing, cleaning and share thumbnails against a real disk cache. The
 * fixture installs its own shared loader, so images that a test writes straight into the loader's
 * cache are what ImageCacheAccess then finds. Storing, cleaning, folder clearing and thumbnail
 * requests finish later, so the tests wait for their effect or callback before checking. Named
 * images take another path, as plain files in an images folder that can be checked at once.
 */
#include "Core/Config/ConfigTestSupport.h"

#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Core/Utilities/ImageURLs.h"
#include "Core/Utilities/ShareThumbnail.h"
#include "Platform/Foundation/AppFolders.h"
#include "support/WaitUntil.h"

#include <QBuffer>
#include <QColor>
#include <QFileInfo>

namespace {

class ImageCacheAccessTest : public AppStateTest
{
protected:
    // The previous loader is read in the initialiser list, before the body replaces it.
    ImageCacheAccessTest() : m_previousLoader(pf::ImageLoader::shared())
    {
        pf::ImageLoader::Settings settings;
        settings.cacheFolder = pf::AppFolders::cachesPath() + "/ImageCache";
        m_loader = new pf::ImageLoader(settings);
        pf::ImageLoader::setShared(m_loader);
    }
    ~ImageCacheAccessTest() override
    {
        // The old loader goes back before the new one is deleted, so the shared pointer is not
        // left on a destroyed object.
        pf::ImageLoader::setShared(m_previousLoader);
        delete m_loader;
    }

    // The disk cache is given encoded file bytes, so the bitmap is written as PNG into memory. The
    // size is in pixels.
    static QByteArray png(const QSize &size)
    {
        QImage bitmap(size, QImage::Format_ARGB32);
        bitmap.fill(QColor(20, 120, 200));
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        bitmap.save(&buffer, "PNG");
        return data;
    }
    // Stores under the key the loader derives from the URL, as if the image had been fetched from
    // there. A failed ASSERT leaves only this helper; the calling test goes on.
    void cacheUnder(const QUrl &url, const QSize &size)
    {
        ASSERT_TRUE(m_loader->diskCache().store(pf::ImageLoader::cacheKey(url), png(size)));
    }

    pf::ImageLoader *m_previousLoader;
    pf::ImageLoader *m_loader;
};

TEST_F(ImageCacheAccessTest, LooksAnIdUpUnderItsPlainAndThumbnailURLs)
{
    const QString id = "p.640.480.0.1";
    EXPECT_FALSE(ImageCacheAccess::isCachedImageForId(id));
    EXPECT_TRUE(ImageCacheAccess::imageForImageId(id).isNull());
    // The thumbnail size is in points and the stored bitmap has two pixels for each: 90 by 63
    // becomes 180 by 126. The image lookup falls back to this copy, the yes-or-no check does not.
    cacheUnder(ImageURLs::imageURLWithImageId(id, QSizeF(90, 63)), {180, 126});
    EXPECT_FALSE(ImageCacheAccess::isCachedImageForId(id)) << "only the plain URL counts";
    EXPECT_EQ(ImageCacheAccess::imageForImageId(id).size(), QSizeF(180, 126));

    cacheUnder(ImageURLs::imageURLWithImageId(id), {64, 48});
    EXPECT_TRUE(ImageCacheAccess::isCachedImageForId(id));
    // Once both copies exist the plain one wins, hence 64 by 48 and not 180 by 126.
    EXPECT_EQ(ImageCacheAccess::imageForImageId(id).size(), QSizeF(64, 48));
    EXPECT_TRUE(QFileInfo::exists(ImageCacheAccess::imagePathWithImageId(id)));
    EXPECT_TRUE(ImageCacheAccess::imageForURL(QUrl()).isNull());
}

TEST_F(ImageCacheAccessTest, StoredImagesReachTheDiskCacheAndGoWithTheCleaning)
{
    QImage bitmap(8, 8, QImage::Format_ARGB32);
    bitmap.fill(Qt::red);
    ImageCacheAccess::storeImage(pf::Image(bitmap), "drawn-key");
    // The write is not finished when storeImage returns. The wait is asserted because the read
    // below needs the file.
    ASSERT_TRUE(waitUntil([] { return ImageCacheAccess::isCachedImageForFileName("drawn-key"); }));
    EXPECT_EQ(ImageCacheAccess::imageFromCacheForFileName("drawn-key").size(), QSizeF(8, 8));
    ImageCacheAccess::cleanImages();
    ASSERT_TRUE(waitUntil([] { return !ImageCacheAccess::isCachedImageForFileName("drawn-key"); }));
}

TEST_F(ImageCacheAccessTest, NamedImagesLiveInTheImagesFolder)
{
    EXPECT_EQ(ImageCacheAccess::imageDirectory(), pf::AppFolders::cachesPath() + "/images");
    QImage bitmap(4, 6, QImage::Format_ARGB32);
    bitmap.fill(Qt::green);
    ImageCacheAccess::setImage(pf::Image(bitmap), "shadow_4x6");
    EXPECT_TRUE(QFileInfo::exists(pf::AppFolders::cachesPath() + "/images/shadow_4x6"));
    EXPECT_EQ(ImageCacheAccess::imageForKey("shadow_4x6").size(), QSizeF(4, 6));
    EXPECT_TRUE(ImageCacheAccess::imageForKey("missing").isNull());
    // A name that climbs out of the folder leaves no file there and reads back as null.
    ImageCacheAccess::setImage(pf::Image(bitmap), "../outside");
    EXPECT_FALSE(QFileInfo::exists(pf::AppFolders::cachesPath() + "/outside"));
    EXPECT_TRUE(ImageCacheAccess::imageForKey("../outside").isNull());
}

TEST_F(ImageCacheAccessTest, ShareThumbnailShrinksTo32KilobytesOfBitmap)
{
    // The expected widths spell out the steps: 400 is halved twice to 100 and divided by 1.1,
    // about 90.9; 200 is halved once and then divided. The sizes 100 by 50 and 90 by 90 stay as
    // they are.
    const std::pair<QSizeF, double> cases[] = {
        {{400, 400}, 400 / 2.0 / 2.0 / 1.1}, {{100, 50}, 100}, {{200, 200}, 200 / 2.0 / 1.1}, {{90, 90}, 90},
    };
    for (const auto &[size, width] : cases)
        EXPECT_NEAR(ShareThumbnail::reducedSize(size).width(), width, 1e-9) << size.width();
}

TEST_F(ImageCacheAccessTest, ShareThumbnailComesFromACachedCopy)
{
    const QString id = "p.800.800.0.9";
    cacheUnder(ImageURLs::imageURLWithImageId(id, 50, 50), {400, 400});
    pf::Image received;
    bool called = false;
    ImageCacheAccess::imageForWeChatWithImageId(id, [&](const pf::Image &image) {
        received = image;
        called = true;
    });
    // The callback must not run inside the call, even for a cached image. It writes to locals by
    // reference, so the test has to wait for it before they go out of scope.
    EXPECT_FALSE(called) << "always later, on the GUI thread";
    ASSERT_TRUE(waitUntil([&] { return called; }));
    // Half a point of tolerance allows for rounding to whole pixels at scale 2.
    EXPECT_NEAR(received.size().width(), 400 / 2.0 / 2.0 / 1.1, 0.5);
    EXPECT_EQ(received.scale(), 2.0);

    called = false;
    ImageCacheAccess::imageForWeChatWithImageId("not.cached", [&](const pf::Image &image) {
        received = image;
        called = true;
    });
    ASSERT_TRUE(waitUntil([&] { return called; }));
    // A miss still calls back, with a null image that replaces the one received before.
    EXPECT_TRUE(received.isNull());
}

} // namespace

namespace {

// Files made now, looked at 30 days later: old ones go, kept names and younger files stay.
TEST_F(ImageCacheAccessTest, ClearingAFolderRemovesOldFilesAtAnyDepthButKeptNames)
{
    const QString root = pf::AppFolders::cachesPath() + "/sweep";
    const QStringList files{"a.jpg", "deep/er/b.dat", ".DS_Store", "icon@2x.png", "deep/c@3x.png"};
    for (const QString &name : files) {
        QDir().mkpath(QFileInfo(root + "/" + name).path());
        QFile file(root + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Moving the clock ages the files without touching their timestamps. They were made just
    // before the time was read, so they are now at least 30 days old but younger than 31.
    pf::Clock::setFixedTime(QDateTime::currentDateTimeUtc().addDays(30));

    bool done = false;
    ImageCacheAccess::clearDirectory(root, 31, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    for (const QString &name : files)
        EXPECT_TRUE(QFileInfo::exists(root + "/" + name)) << "younger than 31 days: " << name.toStdString();

    done = false;
    ImageCacheAccess::clearDirectory(root, 30, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_FALSE(QFileInfo::exists(root + "/a.jpg"));
    EXPECT_FALSE(QFileInfo::exists(root + "/deep/er/b.dat"));
    for (const char *kept : {".DS_Store", "icon@2x.png", "deep/c@3x.png"})
        EXPECT_TRUE(QFileInfo::exists(root + "/" + kept)) << kept;
    EXPECT_TRUE(QFileInfo(root + "/deep/er").isDir()) << "folders stay";
}

} // namespace
