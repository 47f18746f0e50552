/*
 * Checks how the shop's picture album behaves on a 320 × 568 page at 2×: where a picture is
 * placed, at what size its bitmap arrives, when the call button exists and what taps do. Tests
 * hand a prepared album to push, which shows it over a plain home screen and lets the window
 * settle; after turning to a page they settle again and get that page's view from shownPage. The
 * album is also made by its class name with its properties set by name, the way screens elsewhere
 * open it.
 */
#include "ViewControllers/ImageArticle/ImageArticleTestSupport.h"

#include "Core/Model/JurvanImage.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/PageControl.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Images/TapDetectedImageView.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Shop/ShopAlbumViewController.h"
#include "support/AudioSamples.h"

#include <QTest>

namespace {

using Picture = ShopAlbumViewController::Picture;

// An image record that states its size in pixels, unlike a bare id, for which the album knows no
// size.
pf::CodingPtr serverImage(const QString &imageId, int width, int height)
{
    auto image = std::make_shared<JurvanImage>();
    image->imageId = imageId;
    image->width = width;
    image->height = height;
    return image;
}

// The shop album pushed over a plain screen, on the sample portal's pictures.
class ShopAlbumViewControllerTest : public imagearticletest::SamplePortalTest
{
protected:
    // Shows the album with home beneath it, so that leaving the album has a screen to return to.
    // Anything that must be known when the view is built, such as the phone number, has to be set
    // before this call.
    void push(ShopAlbumViewController *shown)
    {
        album = shown;
        home = new JVBaseViewController;
        showRoot(new JurvanNavigationController(home));
        uitest::ImmediateAnimations immediate;
        home->navigationController()->pushViewController(album, false);
        uitest::settle();
    }
    // Finds the page whose left edge lies exactly at the scroll offset. That match exists only
    // while the scroller rests on a page, so call it after settling or after a turn without
    // animation; between two pages it gives null, and callers check for that before using the
    // result.
    TapDetectedImageView *shownPage() const
    {
        const QList<pf::View *> items = album->paginatorView()->scrollView()->visibleItems();
        for (pf::View *item : items) {
            if (item->frame().x() == album->paginatorView()->scrollView()->contentOffset().x())
                return qobject_cast<TapDetectedImageView *>(item);
        }
        return nullptr;
    }

    // Guarded pointers: they turn null when a controller is destroyed, so a popped album leaves no
    // dangling pointer here.
    QPointer<JVBaseViewController> home;
    QPointer<ShopAlbumViewController> album;
};

TEST_F(ShopAlbumViewControllerTest, APictureNarrowerThanThePageKeepsItsWidthInTheMiddle)
{
    struct Case
    {
        Picture picture;
        QRectF box;
    };
    // On a 2× screen: 200 pixels are 100 points; 1000 fill the page; an id or an image has no size.
    QImage image(64, 48, QImage::Format_RGB32);
    // A QImage made from a size alone has undefined pixels until it is filled.
    image.fill(Qt::darkCyan);
    // The first box is centred: (320 - 100) / 2 = 110. 640 pixels are exactly 320 points, the
    // width from which the box is the whole page. The height stays 568 in each case. The numbers
    // inside a bare id are not taken as its size, so "shop.100.100.0.4" gets the full width too.
    const QList<Case> cases = {
        {serverImage(QStringLiteral("shop.200.150.0.1"), 200, 150), QRectF(110, 0, 100, 568)},
        {serverImage(QStringLiteral("shop.1000.800.0.2"), 1000, 800), QRectF(0, 0, 320, 568)},
        {serverImage(QStringLiteral("shop.640.480.0.3"), 640, 480), QRectF(0, 0, 320, 568)},
        {QStringLiteral("shop.100.100.0.4"), QRectF(0, 0, 320, 568)},
        {pf::Image(image), QRectF(0, 0, 320, 568)},
    };
    // Keeps the order of the cases, so that page i is checked against case i.
    QList<Picture> pictures;
    for (const Case &row : cases)
        pictures.append(row.picture);
    push(new ShopAlbumViewController(pictures));
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        album->setCurrentPageIndex(i, false);
        // The scroll offset and the page's layout must be final before shownPage compares
        // positions.
        uitest::settle();
        TapDetectedImageView *page = shownPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->backgroundImageView()->frame(), cases.at(i).box);
        EXPECT_EQ(album->pageControl()->currentPage(), i);
    }
    // The size comes back in pixels as the record states it, not halved to points.
    EXPECT_EQ(album->imageSizeAtIndex(0), QSizeF(200, 150));
    // A default QSizeF is the answer for unknown sizes and for indexes outside 0 to 4 alike.
    EXPECT_EQ(album->imageSizeAtIndex(3), QSizeF());
    EXPECT_EQ(album->imageSizeAtIndex(5), QSizeF()) << "outside the pictures";
    EXPECT_EQ(album->imageSizeAtIndex(-1), QSizeF());
}

// A page's picture comes fitted to the page at the screen's scale, so that each frame copies it
// instead of resampling it; back on a page, memory shows it at once, with no spinner.
TEST_F(ShopAlbumViewControllerTest, APagesPictureIsFittedToThePageAndComesBackAtOnce)
{
    // The expected bitmap is the stored picture scaled to fit 640 × 1136 pixels. 2048 × 2000 is
    // bound by the width: 640 / 2048 = 0.3125 and 2000 × 0.3125 = 625. 600 × 1400 is bound by the
    // height: 1136 / 1400 is about 0.811, and 600 times that rounds to 487.
    struct Case
    {
        QString imageId;
        QSize pixels;
    };
    // Stored 2048 × 2000 (the server's largest side) fits 320 points wide; 600 × 1400 fits 568 high.
    const Case cases[] = {{QStringLiteral("shop.3000.2000.0.9101"), QSize(640, 625)},
                          {QStringLiteral("shop.600.1400.0.9102"), QSize(487, 1136)}};
    push(new ShopAlbumViewController({cases[0].imageId, cases[1].imageId}));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        album->setCurrentPageIndex(i, false);
        uitest::settle();
        TapDetectedImageView *page = shownPage();
        ASSERT_NE(page, nullptr);
        // The picture is loaded asynchronously, so settling alone does not promise that it is
        // there.
        ASSERT_TRUE(waitUntil([page] { return !page->backgroundImageView()->image().isNull(); }));
        const pf::Image shown = page->backgroundImageView()->image();
        EXPECT_EQ(shown.bitmap().size(), cases[i].pixels);
        // Scale 2 makes the 640-pixel bitmap 320 points wide, so it is drawn pixel for pixel.
        EXPECT_EQ(shown.scale(), 2);
    }
    album->setCurrentPageIndex(0, false);
    // Only the layout is flushed here. Settling or waiting would give a fresh load time to finish
    // and hide that the picture did not come from memory.
    pf::LayoutScheduler::flush();
    TapDetectedImageView *page = shownPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->backgroundImageView()->remoteImage().isLoading());
    EXPECT_EQ(page->backgroundImageView()->image().bitmap().size(), cases[0].pixels);
    // Looks for the spinner after settling, so that one added a little later would be noticed as
    // well.
    uitest::settle();
    EXPECT_EQ(page->loadingView(), nullptr);
}

TEST_F(ShopAlbumViewControllerTest, WithANumberTheCallButtonOffersThePhoneSheetAndOnePictureStillShowsADot)
{
    auto *shown = new ShopAlbumViewController({QStringLiteral("shop.640.480.0.5")});
    // Set before the push, because the button is made together with the view.
    shown->setTel(QStringLiteral("0571-88886666"));
    push(shown);
    EXPECT_TRUE(album->hidesBottomBarWhenPushed());
    EXPECT_EQ(album->navigationBar(), nullptr);
    // The bar lies along the bottom edge: 568 - 25 = 543.
    EXPECT_EQ(album->toolbar()->frame(), QRectF(0, 543, 320, 25));
    EXPECT_EQ(album->toolbar()->backgroundColor(), QColor(0, 0, 0, 128));
    EXPECT_EQ(album->pageControl()->numberOfPages(), 1);
    EXPECT_EQ(album->pageControl()->frame().center(), album->toolbar()->bounds().center());
    ASSERT_NE(album->telButton(), nullptr);
    EXPECT_EQ(album->telButton()->frame(), QRectF(220, 568 - 140, 100, 30));
    EXPECT_EQ(album->telButton()->backgroundColor(), QColor(237, 124, 17, 229));
    EXPECT_EQ(album->telButton()->titleLabel()->textColor(), QColor(Qt::white));
    EXPECT_TRUE(uitest::showsTexts(album->view(), {QStringLiteral("拨打电话")}));

    // (50, 15) is the middle of the 100 × 30 button; mapTo turns it into window coordinates, which
    // the click needs.
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, album->telButton()->mapTo(&window(), QPoint(50, 15)));
    uitest::settle();
    const auto sheets = window().findChildren<pf::ActionSheet *>();
    // Must hold before first() is called on the list.
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets.first()->title(), QStringLiteral("电话：0571-88886666"));
}

TEST_F(ShopAlbumViewControllerTest, ANumberGivenOnlyAfterTheViewWasBuiltShowsNoButton)
{
    push(new ShopAlbumViewController({QStringLiteral("shop.640.480.0.6")}));
    // The push has already built the view, so the number arrives too late for a button.
    album->setTel(QStringLiteral("0571-88886666"));
    uitest::settle();
    EXPECT_EQ(album->telButton(), nullptr);
    EXPECT_FALSE(uitest::showsTexts(album->view(), {QStringLiteral("拨打电话")}));
}

// What the shop page and the product pages do: make it by name, give it the pictures and the
// number, push it, then turn it to the tapped picture.
TEST_F(ShopAlbumViewControllerTest, OtherAreasMakeItByNameAndTurnItToThePicture)
{
    auto made = ScreenByName::make(QStringLiteral("ShopAlbumViewController"));
    ASSERT_NE(made, nullptr);
    // The list mixes an id, an image record and a number. The 42 is dropped without making the set
    // fail, and the rest close up, so the last id moves from index 3 to index 2.
    const QVariantList pictures = {QStringLiteral("shop.640.480.0.7"),
                                   QVariant::fromValue(serverImage(QStringLiteral("shop.640.480.0.8"), 640, 480)),
                                   42, QStringLiteral("shop.640.480.0.9")};
    EXPECT_TRUE(ScreenByName::set(made.get(), "pictures", pictures));
    EXPECT_TRUE(ScreenByName::set(made.get(), "tel", QStringLiteral("13800000000")));
    // Gives up ownership of the made screen, because push takes a plain pointer.
    auto *shown = qobject_cast<ShopAlbumViewController *>(made.release());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->pictures().size(), 3) << "what is not a picture is left out";
    EXPECT_EQ(shown->pictureValues().at(1).value<pf::CodingPtr>(), pictures.at(1).value<pf::CodingPtr>());
    push(shown);
    // Called by name through the meta-object, as a caller without the class's header would; the
    // method has to stay invokable with exactly an int and a bool.
    EXPECT_TRUE(QMetaObject::invokeMethod(album, "setCurrentPageIndex", Q_ARG(int, 2), Q_ARG(bool, false)));
    uitest::settle();
    EXPECT_EQ(album->currentPageIndex(), 2);
    EXPECT_EQ(album->pageControl()->numberOfPages(), 3);
    EXPECT_EQ(album->pageControl()->currentPage(), 2);
    EXPECT_NE(album->telButton(), nullptr);
}

TEST_F(ShopAlbumViewControllerTest, ADoubleTapKeepsThePictureUnzoomedAndASingleTapLeaves)
{
    // Created before the album, so that the tap delays run on the manual clock and not in real
    // time.
    ManualTime manualTime;
    push(new ShopAlbumViewController({QStringLiteral("shop.640.480.0.10")}));
    QPointingDevice *device = QTest::createTouchDevice();
    // Each touch sequence is sent when its temporary ends, so press and release go out as two
    // separate events at the same point.
    const auto tap = [&](QPoint at = QPoint(160, 300)) {
        QTest::touchEvent(window().windowHandle(), device).press(0, at);
        QTest::touchEvent(window().windowHandle(), device).release(0, at);
    };
    tap();
    tap();
    // Passes the time a single tap waits for a second one. Had the two taps counted as single
    // ones, the album would have been left by now.
    manualTime.advance(1000);
    ASSERT_NE(shownPage(), nullptr);
    EXPECT_DOUBLE_EQ(shownPage()->zoomScale(), 1.0);
    // The page could zoom up to 8, so a scale of 1 above shows that the double tap itself does
    // nothing.
    EXPECT_DOUBLE_EQ(shownPage()->maximumZoomScale(), 8.0);
    EXPECT_EQ(home->navigationController()->topViewController(), album.data());

    // Starts only here, for the pop that the last tap sets off.
    uitest::ImmediateAnimations immediate;
    // Elsewhere on the picture: the events' own clock does not follow the manual one, so a tap at
    // the same place would count as the third of the earlier two.
    tap(QPoint(160, 420));
    // The single tap acts only after the wait for a second tap has run out; 400 is enough for
    // that.
    manualTime.advance(400);
    uitest::settle();
    EXPECT_EQ(home->navigationController()->topViewController(), home.data());
}

} // namespace
