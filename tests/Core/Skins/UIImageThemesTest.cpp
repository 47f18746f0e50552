#include "Core/Skins/SkinTestSupport.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "support/WaitUntil.h"

#include <QImage>
#include <QThreadPool>

#include <optional>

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

// A theme's file and an image the catalog has read come at once; any other is read on a worker
// and handed over later, and not at all once its context is gone.
TEST_F(UIImageThemesTest, ShownImagesComeAtOnceWhenReadyAndLaterOtherwise)
{
    writeImage(bundlePath("theme") + "/themed@2x.png", QSize(4, 4), Qt::red);
    writeImage(m_resources.filePath("read@2x.png"), QSize(4, 4), Qt::blue);
    writeImage(m_resources.filePath("unread@2x.png"), QSize(4, 4), Qt::green);
    ASSERT_FALSE(pf::ImageCatalog::shared().named("read").isNull());

    const struct {
        const char *name;
        bool atOnce;
        QColor color; // invalid for no image
    } cases[] = {
        {"themed", true, Qt::red},
        {"read", true, Qt::blue},
        {"unread", false, Qt::green},
        {"missing", false, QColor()},
    };
    for (const auto &c : cases) {
        QObject context;
        std::optional<pf::Image> shown;
        UIImageThemes::showImageNamed(c.name, &context, [&shown](const pf::Image &image) { shown = image; });
        EXPECT_EQ(shown.has_value(), c.atOnce) << c.name;
        ASSERT_TRUE(waitUntil([&shown] { return shown.has_value(); })) << c.name;
        EXPECT_EQ(shown->isNull(), !c.color.isValid()) << c.name;
        if (c.color.isValid())
            EXPECT_EQ(shown->bitmap().pixelColor(0, 0), c.color) << c.name;
    }

    writeImage(m_resources.filePath("late@2x.png"), QSize(4, 4), Qt::green);
    bool called = false;
    {
        QObject gone;
        UIImageThemes::showImageNamed("late", &gone, [&called](const pf::Image &) { called = true; });
    }
    // The worker has handed its result to the main queue once the pool is idle; a task posted
    // after that runs after the hand-over.
    QThreadPool::globalInstance()->waitForDone();
    bool flushed = false;
    pf::MainQueue::post([&flushed] { flushed = true; });
    ASSERT_TRUE(waitUntil([&flushed] { return flushed; }));
    EXPECT_FALSE(pf::ImageCatalog::shared().kept("late").isNull());
    EXPECT_FALSE(called) << "the context was gone";
}

} // namespace
