#include "Platform/UI/Images/ImageCatalog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

using pf::ImageCatalog;

namespace {

class ImageCatalogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(resources()));
        ASSERT_TRUE(QDir().mkpath(skin()));
        catalog.setSearchFolders({skin(), resources()});
    }

    void write(const QString &folder, const QString &name, const QSize &size) const
    {
        QImage bitmap(size, QImage::Format_ARGB32);
        bitmap.fill(Qt::gray);
        ASSERT_TRUE(bitmap.save(folder + QLatin1Char('/') + name, "PNG"));
    }

    QString resources() const { return dir.path() + QStringLiteral("/resources"); }
    QString skin() const { return dir.path() + QStringLiteral("/skin"); }

    QTemporaryDir dir;
    ImageCatalog catalog;
};

} // namespace

TEST_F(ImageCatalogTest, PrefersTheDoubleScaleFileOnADoubleScaleScreen)
{
    write(resources(), "arrow.png", {10, 8});
    write(resources(), "arrow@2x.png", {20, 16});
    for (const QString name : {"arrow", "arrow.png"}) {
        const pf::Image image = catalog.named(name);
        EXPECT_EQ(image.scale(), 2.0) << name.toStdString();
        EXPECT_EQ(image.size(), QSizeF(10, 8)) << name.toStdString();
    }
    catalog.setScreenScale(1.0);
    EXPECT_EQ(catalog.named("arrow").scale(), 1.0);
}

TEST_F(ImageCatalogTest, FallsBackToThePlainFileAndFindsSkinsFirst)
{
    write(resources(), "plain.png", {6, 6});
    write(resources(), "themed@2x.png", {20, 20});
    write(skin(), "themed.png", {12, 12});
    EXPECT_EQ(catalog.named("plain").size(), QSizeF(6, 6));
    EXPECT_EQ(catalog.named("plain").scale(), 1.0);
    EXPECT_EQ(catalog.named("themed").size(), QSizeF(12, 12));
}

TEST_F(ImageCatalogTest, MissingAndEscapingNamesGiveNullImages)
{
    write(dir.path(), "outside.png", {4, 4});
    EXPECT_TRUE(catalog.named("missing").isNull());
    EXPECT_TRUE(catalog.named("../outside").isNull());
    EXPECT_TRUE(catalog.named(dir.path() + "/outside.png").isNull());
    EXPECT_TRUE(catalog.named("").isNull());
}

TEST_F(ImageCatalogTest, KeepsFoundImages)
{
    write(resources(), "kept.png", {4, 4});
    ASSERT_FALSE(catalog.named("kept").isNull());
    QFile::remove(resources() + "/kept.png");
    EXPECT_FALSE(catalog.named("kept").isNull());
}

TEST_F(ImageCatalogTest, ReadsAFileNamedPngWhateverItHolds)
{
    QImage bitmap(QSize(8, 6), QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    ASSERT_TRUE(bitmap.save(resources() + "/photo.png", "JPEG"));
    EXPECT_EQ(catalog.named("photo").size(), QSizeF(8, 6));
}

TEST_F(ImageCatalogTest, APrefetchedImageIsReadOnceForEveryCaller)
{
    write(resources(), "shadow@2x.png", {400, 300});
    catalog.prefetch("shadow");
    QList<qint64> keys(8);
    std::vector<std::thread> callers;
    for (qint64 &key : keys)
        callers.emplace_back([this, &key] { key = catalog.named("shadow").bitmap().cacheKey(); });
    for (std::thread &caller : callers)
        caller.join();
    EXPECT_NE(keys.first(), 0);
    EXPECT_EQ(keys.count(keys.first()), keys.size());
    EXPECT_EQ(catalog.named("shadow").size(), QSizeF(200, 150));
}

TEST_F(ImageCatalogTest, AFailedPrefetchIsNotKeptAndOtherFoldersStartAfresh)
{
    catalog.prefetch("late");
    EXPECT_TRUE(catalog.named("late").isNull());
    write(resources(), "late.png", {4, 4});
    EXPECT_FALSE(catalog.named("late").isNull());

    write(resources(), "moved.png", {4, 4});
    catalog.prefetch("moved");
    catalog.setSearchFolders({skin()});
    EXPECT_TRUE(catalog.named("moved").isNull());
}
