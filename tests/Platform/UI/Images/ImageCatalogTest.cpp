#include "Platform/UI/Images/ImageCatalog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
