/*
 * Pushes a picture pager over a plain screen, turns it to a page and writes a screenshot before
 * checking what it shows. Each test fills in its album first and then hands it to push, which
 * waits until the window is at rest; the shot and the frame checks rely on that wait. The shop
 * album is checked with and without a phone number, the comment album for its page counter and its
 * two buttons.
 */
#include "ViewControllers/ScreenshotTest.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanImage.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/PageControl.h"
#include "Platform/UI/ScreenTexts.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Shop/CommentAlbumViewController.h"
#include "ViewControllers/Shop/ShopAlbumViewController.h"

namespace {

// The two picture pagers over a plain screen, 320 × 568 in the blue theme, drawn to
// screenshots/shop-album*.png and comment-album.png beside the test program.
class PicturePagersScreenshotTest : public frametest::ScreenshotTest
{
protected:
    void push(AlbumBaseViewController *album, int page)
    {
        auto *home = new JVBaseViewController;
        showRoot(new JurvanNavigationController(home));
        // In scope for the animated push below, so that the transition does not hold up the shot.
        uitest::ImmediateAnimations immediate;
        home->navigationController()->pushViewController(album, true);
        album->setCurrentPageIndex(page, false);
        ASSERT_TRUE(uitest::waitForRest(&window()));
    }
};

TEST_F(PicturePagersScreenshotTest, ShopAlbumWithDotsAndTheCallButton)
{
    // 400 pixels are 200 points at 2×, less than the page's 320, so this picture stands in the
    // middle with 60 points free on either side.
    auto small = std::make_shared<JurvanImage>();
    small->imageId = QStringLiteral("shop.400.300.0.31");
    small->width = 400;
    small->height = 300;
    auto *album = new ShopAlbumViewController({QStringLiteral("shop.640.960.0.30"), pf::CodingPtr(small),
                                               QStringLiteral("shop.960.640.0.32"), QStringLiteral("shop.640.640.0.33")});
    // Has to come before the push: a number set once the view is built adds no button.
    album->setTel(QStringLiteral("0571-88886666"));
    push(album, 1);
    writeShot(QStringLiteral("shop-album"));
    EXPECT_TRUE(uitest::showsTexts(album->view(), {ShopAlbumViewController::TelButtonTitle}));
    EXPECT_EQ(album->pageControl()->numberOfPages(), 4);
    EXPECT_EQ(album->pageControl()->currentPage(), 1);
    // The middle of the 320 × 25 bar under the dots, in the bar's own coordinates.
    EXPECT_EQ(album->pageControl()->frame().center(), QPointF(160, 12.5));
    // Flush with the right edge (220 + 100 = 320), its top 140 points above the bottom (568 - 140
    // = 428).
    EXPECT_EQ(album->telButton()->frame(), QRectF(220, 428, 100, 30));
}

TEST_F(PicturePagersScreenshotTest, ShopAlbumWithoutANumber)
{
    auto *album = new ShopAlbumViewController({QStringLiteral("shop.960.640.0.34")});
    push(album, 0);
    writeShot(QStringLiteral("shop-album-no-tel"));
    EXPECT_EQ(album->telButton(), nullptr);
    EXPECT_TRUE(uitest::visibleTexts(album->view()).isEmpty());
    EXPECT_EQ(album->pageControl()->numberOfPages(), 1);
}

TEST_F(PicturePagersScreenshotTest, CommentAlbumWithSaveAndShare)
{
    auto comment = std::make_shared<JurvanAudioComment>();
    comment->commentId = QStringLiteral("8802");
    comment->commentUserName = QStringLiteral("溪畔阿明");
    comment->commentText = QStringLiteral("老街口的豆花店，味道一直没变");
    comment->images = QStringList{QStringLiteral("comment.640.480.0.41"), QStringLiteral("comment.480.640.0.42")};
    auto *album = new CommentAlbumViewController(comment);
    push(album, 1);
    writeShot(QStringLiteral("comment-album"));
    // The counter is one-based: page index 1 of two pictures reads 2/2.
    EXPECT_TRUE(uitest::showsTexts(album->view(), {QStringLiteral("2/2")}));
    EXPECT_EQ(album->saveButton()->frame(), QRectF(69, 9.5, 25, 25));
    EXPECT_FALSE(album->shareButton()->isHidden());
    EXPECT_FALSE(album->saveButton()->image(pf::Control::Normal).isNull());
}

} // namespace
