/*
 * Follows images through a cache that keeps them in memory and in files, under a key extended by
 * the screen's pixel height. A stored image is served from memory, and after a memory warning it
 * is read back from its file. Files appear some time after setImage returns, so tests wait for
 * them before they look at the disk. The screen model is shared state that one test changes and
 * the fixture puts back.
 */
#include "UIUtils/Images/JVSDImageCache.h"

#include "Core/Utilities/ImageCacheAccess.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Screen.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include "../UIUtilsTestSupport.h"

#include <QDir>
#include <QFileInfo>

namespace {

// At scale 2 the default 4 by 4 pixels measure 2 by 2 points, the size expected after the trip
// through the file.
pf::Image filled(const QColor &color, const QSize &size = QSize(4, 4))
{
    QImage bitmap(size, QImage::Format_ARGB32);
    bitmap.fill(color);
    return pf::Image(bitmap, 2.0);
}

class JVSDImageCacheTest : public ::testing::Test
{
protected:
    // The screen outlives the test, and the file names ending in 1136 that other tests expect
    // depend on this model.
    ~JVSDImageCacheTest() override { pf::Screen::main().setModel(pf::Screen::Model::FourInch); }

    static QString fileFor(const QString &fullKey) { return QDir(ImageCacheAccess::imageDirectory()).filePath(fullKey); }
    static bool waitForFile(const QString &fullKey)
    {
        // Waits for content and not just for the file, which can exist before its bytes are
        // written.
        return waitUntil([&] { return QFileInfo(fileFor(fullKey)).size() > 0; });
    }

    // Declared before the cache, so the temporary data root is in place before the cache is made
    // and is removed only after the cache is gone.
    TempDataRoot m_root;
    JVSDImageCache m_cache;
};

TEST_F(JVSDImageCacheTest, FirstImageStaysAndComesBackFromDiskAfterAMemoryWarning)
{
    m_cache.setImage(filled(Qt::red), "mask8");
    m_cache.setImage(filled(Qt::blue), "mask8");
    EXPECT_EQ(m_cache.imageForKey("mask8").bitmap().pixelColor(0, 0), QColor(Qt::red));
    // The file has to be complete before the warning drops the copy in memory, or there would be
    // nothing to read back.
    ASSERT_TRUE(waitForFile("mask8_1136"));

    pf::NotificationCenter::defaultCenter().post(JVSDImageCache::MemoryWarningNotification);
    const pf::Image fromDisk = m_cache.imageForKey("mask8");
    ASSERT_FALSE(fromDisk.isNull());
    EXPECT_EQ(fromDisk.bitmap().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(fromDisk.size(), QSizeF(2, 2));

    // Now kept in memory again: a later image under the key is still ignored.
    m_cache.setImage(filled(Qt::green), "mask8");
    EXPECT_EQ(m_cache.imageForKey("mask8").bitmap().pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(JVSDImageCacheTest, EachScreenHeightHasItsOwnEntryAndFile)
{
    m_cache.setImage(filled(Qt::red), "shadow4");
    pf::Screen::main().setModel(pf::Screen::Model::FourPointSevenInch);
    // The same key now ends in 1334 and not 1136, so the red image is not found and the blue one
    // is not refused as a second image.
    EXPECT_TRUE(m_cache.imageForKey("shadow4").isNull());
    m_cache.setImage(filled(Qt::blue), "shadow4");

    EXPECT_EQ(JVSDImageCache::fullKey("shadow4"), "shadow4_1334");
    EXPECT_TRUE(waitForFile("shadow4_1136"));
    EXPECT_TRUE(waitForFile("shadow4_1334"));
    EXPECT_EQ(m_cache.imageForKey("shadow4").bitmap().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(JVSDImageCacheTest, EmptyKeysAndNullImagesAreIgnored)
{
    m_cache.setImage(pf::Image(), "nothing");
    m_cache.setImage(filled(Qt::red), "");
    EXPECT_TRUE(m_cache.imageForKey("nothing").isNull());
    EXPECT_TRUE(m_cache.imageForKey("").isNull());
    EXPECT_TRUE(m_cache.imageForKey(QString()).isNull());
}

TEST_F(JVSDImageCacheTest, KeysThatCannotNameAFileStayInMemoryOnly)
{
    m_cache.setImage(filled(Qt::red), "../escape");
    EXPECT_FALSE(m_cache.imageForKey("../escape").isNull());
    // Leaves time for a write that should not happen; without it the missing file would prove
    // nothing.
    processEventsFor(50);
    m_cache.receivedMemoryWarning();
    EXPECT_TRUE(m_cache.imageForKey("../escape").isNull());
    EXPECT_FALSE(QFileInfo::exists(QDir(ImageCacheAccess::imageDirectory()).filePath("../escape_1136")));
}

} // namespace
