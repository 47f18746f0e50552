/*
 * Checks the life of SplashView over a window: when it appears, how long it stays, that it remains
 * on top and that its callback runs once. The first-run splash brings its own picture, while the
 * advertisement depends on the image cache. The fixture therefore installs an image loader with
 * its own cache folder and puts up an empty root before each test.
 */
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Utilities/ImageCacheAccess.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "ViewControllers/RootInterface/SplashView.h"

#include <QDir>

namespace {

using frametest::FrameTest;

class SplashViewTest : public FrameTest
{
protected:
    SplashViewTest()
    {
        pf::ImageLoader::Settings settings;
        settings.cacheFolder = QDir(pf::AppFolders::cachesPath()).filePath(QStringLiteral("splash-images"));
        loader = std::make_unique<pf::ImageLoader>(settings);
        pf::ImageLoader::setShared(loader.get());
        showRoot(new pf::ViewController);
    }
    // The shared pointer does not own the loader, so it is cleared here, before the member is
    // destroyed.
    ~SplashViewTest() override { pf::ImageLoader::setShared(nullptr); }

    std::unique_ptr<pf::ImageLoader> loader;
    int hiddenCalls = 0;
};

TEST_F(SplashViewTest, TheFirstRunPictureShowsForThreeSecondsThenFadesAway)
{
    // A QPointer, because the splash deletes itself and the last check has to see that.
    QPointer<SplashView> splash = SplashView::showFirstRunSplash(&window(), [this] { ++hiddenCalls; });
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->superview(), &window());
    EXPECT_EQ(splash->frame(), window().bounds());
    auto *picture = splash->findChild<pf::ImageView *>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(waitUntil([picture] { return !picture->image().isNull(); })) << "the resource picture, once decoded";
    EXPECT_TRUE(splash->displayTimer().isActive());
    EXPECT_EQ(splash->displayTimer().interval(), 3000);
    // Added after the splash, and would normally lie above it as the last subview; the splash has
    // to stay last.
    window().addSubview(new pf::View(window().bounds())); // the root, built while the splash shows
    EXPECT_EQ(window().subviews().last(), splash.data()) << "the picture covers the status bar";

    uitest::ImmediateAnimations immediate;
    // Makes both ends of the display meet: dismiss() runs first, then the zero timer can fire
    // while settle() handles events. The callback must still run only once.
    splash->displayTimer().setInterval(0);
    splash->displayTimer().start();
    splash->dismiss();
    uitest::settle();
    EXPECT_EQ(hiddenCalls, 1) << "the end of the display, once";
    EXPECT_TRUE(splash.isNull()) << "it takes itself away";
}

TEST_F(SplashViewTest, TheAdvertisementShowsOnlyWhenItsPictureIsCached)
{
    const QString imageId = QStringLiteral("splash.640.1136.0.1");
    // Passes the counting callback too: as the final count is 1, a splash that was refused must
    // not have called it.
    EXPECT_EQ(SplashView::showCachedSplash(&window(), imageId, [this] { ++hiddenCalls; }), nullptr);
    EXPECT_EQ(SplashView::showCachedSplash(nullptr, imageId, {}), nullptr);

    QImage picture(64, 114, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // Stored under the key of the image's URL but looked up by its id, so both must lead to the
    // same entry. The wait covers a store that does not finish at once.
    ImageCacheAccess::storeImage(picture, pf::ImageLoader::cacheKey(ImageURLs::imageURLWithImageId(imageId)));
    ASSERT_TRUE(waitUntil([&] { return ImageCacheAccess::isCachedImageForId(imageId); }));
    SplashView *splash = SplashView::showCachedSplash(&window(), imageId, [this] { ++hiddenCalls; });
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->displayTimer().interval(), 3000);
    EXPECT_EQ(window().subviews().last(), splash) << "the picture covers the status bar";
    uitest::ImmediateAnimations immediate;
    splash->dismiss();
    uitest::settle();
    EXPECT_EQ(hiddenCalls, 1);
}

} // namespace
