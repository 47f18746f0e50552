#include "Core/Skins/SkinTestSupport.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Images/ImageCatalog.h"

#include <QImage>

namespace {

class UIImageThemesTest : public SkinTest
{
protected:
    UIImageThemesTest() : m_previousFolders(pf::ImageCatalog::shared().searchFolders())
    {
        pf::ImageCatalog::shared().setSearchFolders({m_resources.path()});
        writeTheme("theme", table({{"b", "000000"}}));
        JurvanSDSkinManager::sharedInstance().setTheme("theme");
    }
    ~UIImageThemesTest() override
    {
        pf::ImageCatalog::shared().setSearchFolders(m_previousFolders);
        JurvanSDSkinManager::sharedInstance().setTheme(QString());
    }

    static void writeImage(const QString &path, const QSize &size, Qt::GlobalColor color)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(path, "PNG"));
    }

private:
    QStringList m_previousFolders;
};

TEST_F(UIImageThemesTest, ThemesDoubleResolutionFileWinsWithOrWithoutSuffix)
{
    writeImage(bundlePath("theme") + "/icon@2x.png", QSize(40, 20), Qt::red);
    writeImage(m_resources.filePath("icon@2x.png"), QSize(40, 20), Qt::blue);

    for (const QString name : {"icon", "icon.png"}) {
        const pf::Image image = UIImageThemes::imageWithCurrentThemeNamed(name);
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_EQ(image.scale(), 2.0);
        EXPECT_EQ(image.size(), QSizeF(20, 10));
        EXPECT_EQ(image.bitmap().pixelColor(0, 0), QColor(Qt::red));
    }
}

TEST_F(UIImageThemesTest, ApplicationsOwnImageWhenTheThemeHasNone)
{
    writeImage(bundlePath("theme") + "/other@2x.png", QSize(2, 2), Qt::red);
    writeImage(m_resources.filePath("icon@2x.png"), QSize(40, 20), Qt::blue);
    writeImage(m_resources.filePath("photo.jpg"), QSize(8, 8), Qt::green);
    // Only a PNG named "photo.jpg@2x.png" could replace it.
    writeImage(bundlePath("theme") + "/photo.jpg", QSize(8, 8), Qt::red);

    EXPECT_EQ(UIImageThemes::imageWithCurrentThemeNamed("icon").bitmap().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(UIImageThemes::imageWithCurrentThemeNamed("photo.jpg").bitmap().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_TRUE(UIImageThemes::imageWithCurrentThemeNamed("missing").isNull());
}

TEST_F(UIImageThemesTest, UndecodableThemeFileFallsBack)
{
    QFile broken(bundlePath("theme") + "/icon@2x.png");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a png");
    broken.close();
    writeImage(m_resources.filePath("icon@2x.png"), QSize(4, 4), Qt::blue);

    EXPECT_EQ(UIImageThemes::imageWithCurrentThemeNamed("icon").bitmap().pixelColor(0, 0), QColor(Qt::blue));
}

} // namespace
