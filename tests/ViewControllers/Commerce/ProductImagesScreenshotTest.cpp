/*
 * Shows the picture area with no, one and five pictures and under a text mask, saves a shot of
 * each state and checks the geometry and texts behind it. Each test goes through show(), which
 * builds the area, shows the window, sets the pictures and waits for the window to come to rest.
 * Tests that change something afterwards must wait again before writeShot, or the shot could catch
 * a movement halfway. The frames expected all follow from a 320 × 320 area.
 */
#include "ViewControllers/Commerce/ProductImagesTestSupport.h"
#include "ViewControllers/ScreenshotTest.h"

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PageControl.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Status/JurvanIndicatorView.h"
#include "ViewControllers/Commerce/ProductDetailIndicatorView.h"

namespace {

using namespace producttest;

// The product picture area at the top of a plain screen, 320 × 568 in the blue theme, drawn to
// screenshots/product-images-*.png beside the test program.
class ProductImagesScreenshotTest : public frametest::ScreenshotTest
{
protected:
    // The pictures are set only once the window is showing. A failed ASSERT returns from this
    // helper alone, so the calling test still runs on with area set.
    void show(const QList<JurvanImageSource> &pictures)
    {
        area = showImagesArea(window());
        uitest::show(window());
        area->setImages(pictures);
        ASSERT_TRUE(uitest::waitForRest(&window()));
    }
    // Slot 1 is taken as the page in view, also after the swipe in the five-picture test. The
    // lookup goes through the pager's current item order, so call it anew after each move instead
    // of keeping the pointer.
    ProductPageView *shownPage() const { return pageInSlot(area->imagesView()->scrollView(), 1); }

    // Null until show() has run, so every test calls that first.
    ProductDetailImagesView *area = nullptr;
};

TEST_F(ProductImagesScreenshotTest, NoPictures)
{
    show({});
    writeShot(QStringLiteral("product-images-none"));
    EXPECT_EQ(area->frame().size(), QSizeF(320, 320));
    EXPECT_TRUE(uitest::showsTexts(area, {ProductDetailIndicatorView::IndicatorText}));
    const QRectF indicator = area->indicatorView()->indicatorView()->frame();
    EXPECT_EQ(indicator.width(), 100);
    EXPECT_NEAR(indicator.center().x(), 160, 0.5);
    EXPECT_NEAR(indicator.center().y(), 160, 0.5);
    EXPECT_TRUE(area->imagesView()->isHidden());
}

// The 800 × 600 picture must arrive 320 wide, the width of the area. The page control counts its
// one page but is set to hide for it.
TEST_F(ProductImagesScreenshotTest, OnePicture)
{
    show(productPictures({{800, 600}}));
    writeShot(QStringLiteral("product-images-one"));
    EXPECT_TRUE(area->imagesView()->pageControl()->hidesForSinglePage());
    EXPECT_EQ(area->imagesView()->pageControl()->numberOfPages(), 1);
    EXPECT_TRUE(shownPage()->loadingLabel()->isHidden());
    EXPECT_EQ(shownPage()->imageView()->image().size().width(), 320);
    EXPECT_FALSE(uitest::showsTexts(area, {ProductDetailIndicatorView::IndicatorText}));
}

TEST_F(ProductImagesScreenshotTest, FivePicturesOnTheSecond)
{
    show(productPictures({{640, 640}, {800, 600}, {600, 800}, {640, 640}, {300, 200}}));
    SWInfiniteScrollView *pager = area->imagesView()->scrollView();
    // An offset of two page widths, 640 here, must end on the second picture. currentPage counts
    // from 0, so it reads 1.
    pager->setContentOffset(QPointF(2 * pager->bounds().width(), 0)); // a swipe to the second
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("product-images-five"));
    pf::PageControl *dots = area->imagesView()->pageControl();
    EXPECT_FALSE(dots->isHidden());
    EXPECT_EQ(dots->numberOfPages(), 5);
    EXPECT_EQ(dots->currentPage(), 1);
    EXPECT_NEAR(dots->frame().center().x(), 160, 0.5);
    // The dots start at 309 and are 7 high, so they end at 316, 4 points above the area's bottom
    // edge.
    EXPECT_EQ(dots->frame().top(), 320 - 11);
    EXPECT_EQ(dots->frame().height(), 7);
    EXPECT_EQ(area->imagesView()->shadowViewBottom()->frame(), QRectF(0, 280, 320, 40));
    EXPECT_TRUE(shownPage()->loadingLabel()->isHidden());
}

TEST_F(ProductImagesScreenshotTest, TheMaskOverThePictures)
{
    show(productPictures({{640, 640}, {800, 600}, {600, 800}, {640, 640}, {300, 200}}));
    {
        // Lives only inside these braces, around the call that shows the mask; the wait below runs
        // after it is gone.
        uitest::ImmediateAnimations immediate;
        area->showMaskWithText(QStringLiteral("该商品已下架"));
    }
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("product-images-mask"));
    EXPECT_FALSE(area->maskLabel()->isHidden());
    EXPECT_EQ(area->maskLabel()->frame(), QRectF(0, 0, 320, 320));
    // Black with an alpha of 153 out of 255, which is 60 %, so the pictures stay visible under the
    // text.
    EXPECT_EQ(area->maskLabel()->backgroundColor(), QColor(0, 0, 0, 153));
    EXPECT_TRUE(uitest::showsTexts(area, {QStringLiteral("该商品已下架")}));
    EXPECT_FALSE(area->isUserInteractionEnabled());
}

} // namespace
