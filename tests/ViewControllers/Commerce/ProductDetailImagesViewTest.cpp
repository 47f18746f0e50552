/*
 * Checks the picture area of the product page against the sample server: paging, taps, the mask,
 * loading and the text shown without pictures. Each test gives the area a list of pictures, moves
 * the pager by its scroll offset and looks at the three page views it reuses, of which slot 1 is
 * the one on screen. Taps go in as touches and come back through the recorder. Loading runs on its
 * own time, so tests wait for pagesLoaded() before they judge images or count requests.
 */
#include "ViewControllers/Commerce/ProductImagesTestSupport.h"
#include "ViewControllers/ImageArticle/ImageArticleTestSupport.h"

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PageControl.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/ScreenTexts.h"
#include "ViewControllers/Commerce/ProductDetailIndicatorView.h"

#include <QAtomicInt>
#include <QTest>
#include <QThread>

#include <algorithm>

namespace {

using namespace producttest;

class TapRecorder : public ProductDetailImagesViewDelegate
{
public:
    QList<QPair<int, QString>> taps; // index, image id

    // Expects the picture as a record: std::get throws if the source holds a plain string. A coded
    // object of another class gives an empty id.
    void imagesViewDidSelectImageAtIndex(ProductDetailImagesView *, const JurvanImageSource &image, int index) override
    {
        const auto record = std::dynamic_pointer_cast<JurvanImage>(std::get<pf::CodingPtr>(image));
        taps.append({index, record ? record->imageId : QString()});
    }
};

class ProductDetailImagesViewTest : public imagearticletest::SamplePortalTest
{
protected:
    // The area has to be in the window before that is shown, since tapPictures() sends its touches
    // to the window's handle.
    ProductDetailImagesViewTest()
    {
        area = showImagesArea(window());
        area->setDelegate(&recorder);
        uitest::show(window());
    }

    SWInfiniteScrollView *pager() const { return area->imagesView()->scrollView(); }
    // At rest the pager shows its middle page, one width in. Jumping to two widths (640 on a
    // 320-point page) or to 0 is a finished swipe, and the flush lets the pager move on to the
    // next index and put its pages in order.
    void swipe(int direction)
    {
        pager()->setContentOffset(QPointF(direction > 0 ? 2 * pager()->bounds().width() : 0, 0));
        pf::LayoutScheduler::flush();
    }
    // The touch device is created once and shared by all tests of the run. Each statement sends
    // its own event as the temporary sequence ends, so press and release arrive separately.
    void tapPictures()
    {
        static QPointingDevice *device = QTest::createTouchDevice();
        const QPoint at = area->convertPointTo(area->bounds().center(), nullptr).toPoint();
        QTest::touchEvent(window().windowHandle(), device).press(0, at);
        QTest::touchEvent(window().windowHandle(), device).release(0, at);
        uitest::settle();
    }
    // The three pages have their pictures (or failed to get them).
    bool pagesLoaded() const
    {
        // Asks whether loading is over, not whether it worked; a picture that fails must end the
        // wait too.
        for (int position = 0; position < 3; ++position) {
            if (pageInSlot(pager(), position)->imageView()->remoteImage().isLoading())
                return false;
        }
        return true;
    }
    // Counts by path, so the other requests the server has recorded stay out.
    qsizetype pictureRequests()
    {
        const QList<sample::RecordedRequest> all = server.requests().all();
        return std::count_if(all.begin(), all.end(), [](const sample::RecordedRequest &request) {
            return request.path.startsWith(QStringLiteral("/product."));
        });
    }

    ProductDetailImagesView *area = nullptr;
    TapRecorder recorder;
};

TEST_F(ProductDetailImagesViewTest, WithoutPicturesTheIndicatorShowsAndTapsReportNothing)
{
    // The empty list is tried before and after a real one, because the indicator and the pager
    // have to swap in both directions.
    area->setImages({});
    uitest::settle();
    EXPECT_FALSE(area->indicatorView()->isHidden());
    EXPECT_TRUE(area->imagesView()->isHidden());
    EXPECT_TRUE(uitest::showsTexts(area, {ProductDetailIndicatorView::IndicatorText}));
    tapPictures();
    EXPECT_TRUE(recorder.taps.isEmpty());

    // Pictures after none: the pager from the first one.
    area->setImages(productPictures({{640, 640}, {640, 480}, {480, 640}, {640, 640}, {640, 480}}));
    uitest::settle();
    EXPECT_TRUE(area->indicatorView()->isHidden());
    EXPECT_FALSE(area->imagesView()->isHidden());
    EXPECT_EQ(pager()->currentPageIndex(), 0);
    EXPECT_EQ(area->imagesView()->pageControl()->numberOfPages(), 5);
    EXPECT_EQ(area->imagesView()->pageControl()->currentPage(), 0);

    area->setImages({});
    uitest::settle();
    EXPECT_FALSE(area->indicatorView()->isHidden());
    EXPECT_TRUE(area->imagesView()->isHidden());
}

TEST_F(ProductDetailImagesViewTest, AnEqualListKeepsThePageAndOthersKeepItWhileItExists)
{
    const QList<QSize> sizes{{640, 640}, {640, 480}, {480, 640}, {640, 640}, {640, 480}};
    area->setImages(productPictures(sizes));
    uitest::settle();
    // Three swipes from picture 0 lead to index 3, which the shorter lists below keep or lose.
    for (int i = 0; i < 3; ++i)
        swipe(1);
    ASSERT_EQ(pager()->currentPageIndex(), 3);
    EXPECT_EQ(area->imagesView()->pageControl()->currentPage(), 3);

    ASSERT_TRUE(waitUntil([this] { return pagesLoaded(); }));
    // The product fetched again: new records of the same pictures.
    const QList<SWInfiniteScrollPageView *> pageViews = pager()->pageViews();
    // The records are new objects with equal contents. The page views must be the same ones and
    // not load again, or the picture would flicker on each fetch.
    area->setImages(productPictures(sizes));
    EXPECT_EQ(pager()->currentPageIndex(), 3);
    EXPECT_EQ(pager()->pageViews(), pageViews);
    EXPECT_FALSE(pageInSlot(pager(), 1)->imageView()->remoteImage().isLoading());

    // With four pictures index 3 still exists and stays. With two it doesn't, and the pager falls
    // back to the last one, index 1.
    area->setImages(productPictures(sizes.mid(0, 4)));
    EXPECT_EQ(pager()->currentPageIndex(), 3);
    area->setImages(productPictures(sizes.mid(0, 2)));
    EXPECT_EQ(pager()->currentPageIndex(), 1);
    EXPECT_EQ(area->imagesView()->pageControl()->numberOfPages(), 2);
    EXPECT_EQ(area->imagesView()->pageControl()->currentPage(), 1);
}

TEST_F(ProductDetailImagesViewTest, ATapReportsThePictureShownExceptUnderTheMask)
{
    area->setImages(productPictures({{640, 480}}));
    uitest::settle();
    // A single picture can't be swiped, and the page control hides itself for it.
    EXPECT_FALSE(pager()->isScrollEnabled());
    EXPECT_TRUE(area->imagesView()->pageControl()->hidesForSinglePage());
    EXPECT_EQ(area->imagesView()->pageControl()->numberOfPages(), 1);
    tapPictures();
    EXPECT_EQ(recorder.taps, (QList<QPair<int, QString>>{{0, QStringLiteral("product.640.480.0.1")}}));

    area->setImages(productPictures({{640, 480}, {480, 640}, {640, 640}, {640, 480}, {480, 640}}, 11));
    uitest::settle();
    // Going back from index 0 wraps round to the last picture, index 4. Numbering starts at 11
    // here, so its id ends in 11 + 4 = 15.
    swipe(-1);
    recorder.taps.clear();
    tapPictures();
    EXPECT_EQ(recorder.taps, (QList<QPair<int, QString>>{{4, QStringLiteral("product.480.640.0.15")}}));

    // Stays in force to the end of the test, so both showing and dismissing the mask take effect
    // without an animation to wait for.
    uitest::ImmediateAnimations immediate;
    const QString soldOut = QStringLiteral("该商品已下架");
    area->showMaskWithText(soldOut);
    uitest::settle();
    EXPECT_FALSE(area->maskLabel()->isHidden());
    EXPECT_EQ(area->maskLabel()->frame(), area->bounds());
    EXPECT_TRUE(uitest::showsTexts(area, {soldOut}));
    // The mask covers the whole area, so a tap in the middle must not reach the picture below; the
    // recorder is emptied to make that visible.
    recorder.taps.clear();
    tapPictures();
    EXPECT_TRUE(recorder.taps.isEmpty());

    area->dismissMask();
    uitest::settle();
    EXPECT_TRUE(area->maskLabel()->isHidden());
    tapPictures();
    EXPECT_EQ(recorder.taps.size(), 1);
}

TEST_F(ProductDetailImagesViewTest, PicturesArriveFittedToThePageDecodedOffTheGuiThread)
{
    // Atomic because the observer runs on whichever thread decodes, and that may be several at
    // once.
    QAtomicInt guiThreadDecodes;
    QThread *guiThread = QThread::currentThread();
    pf::ImageDecoder::setObserver([&guiThreadDecodes, guiThread](const QSize &, const QSize &) {
        if (QThread::currentThread() == guiThread)
            guiThreadDecodes.ref();
    });
    // 1200 by 800 comes from the server as 640 by 427, and at two pixels a point that is 320 by
    // 213.5. 600 by 1200 becomes 320 by 640, so 160 by 320 points. 100 by 50 is not enlarged to
    // the page and takes 100 by 50 points.
    struct Case {
        QSize pixels;     // the picture on the server
        QSizeF shownSize; // points, centred in the 320-point page
    };
    // Larger ones fit the page (the server already sends at most 640 pixels); smaller ones keep
    // their own size, one point a pixel.
    const Case cases[] = {{{1200, 800}, {320, 213.5}}, {{600, 1200}, {160, 320}}, {{100, 50}, {100, 50}}};
    QList<QSize> sizes;
    for (const Case &c : cases)
        sizes.append(c.pixels);
    area->setImages(productPictures(sizes));
    uitest::settle();
    // Each round ends with a swipe, so slot 1 holds picture i at the start of round i.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(waitUntil([this] { return pagesLoaded(); }));
        ProductPageView *page = pageInSlot(pager(), 1);
        EXPECT_TRUE(page->loadingLabel()->isHidden());
        const pf::Image shown = page->imageView()->image();
        // Half a point either way: the server rounds its scaled sides to whole pixels.
        EXPECT_NEAR(shown.size().width(), cases[i].shownSize.width(), 0.5);
        EXPECT_NEAR(shown.size().height(), cases[i].shownSize.height(), 0.5);
        // The bitmap has two pixels for each point, so the view can centre it without scaling.
        EXPECT_EQ(QSizeF(shown.bitmap().size()), shown.size() * 2); // drawn pixel for pixel
        EXPECT_EQ(page->imageView()->contentMode(), pf::ImageView::ContentMode::Center);
        swipe(1);
    }
    // The observer refers to the local counter and is taken off before that goes out of scope.
    pf::ImageDecoder::setObserver({});
    EXPECT_EQ(guiThreadDecodes.loadRelaxed(), 0);
}

TEST_F(ProductDetailImagesViewTest, OnlyTheNewlyRevealedNeighbourLoadsOnASwipe)
{
    area->setImages(productPictures({{640, 480}, {480, 640}, {640, 640}, {640, 480}, {480, 640}}));
    ASSERT_TRUE(waitUntil([this] { return pagesLoaded(); }));
    // The pager has loaded pictures 4, 0 and 1 by now: the first one and its neighbours on both
    // sides.
    const qsizetype afterFirstPages = pictureRequests();
    // Moves to pictures 0, 1 and 2. The first two were loaded already, so only picture 2 may cost
    // a request.
    swipe(1);
    // The pages that kept their picture start nothing; the new right one loads.
    EXPECT_FALSE(pageInSlot(pager(), 0)->imageView()->remoteImage().isLoading());
    EXPECT_FALSE(pageInSlot(pager(), 1)->imageView()->remoteImage().isLoading());
    ASSERT_TRUE(waitUntil([this] { return pagesLoaded(); }));
    EXPECT_EQ(pictureRequests(), afterFirstPages + 1);
    EXPECT_EQ(pager()->pageViews().size(), 3);
}

TEST_F(ProductDetailImagesViewTest, PicturesGivenBeforeTheAreaHasASizeLoadOnceItHasOne)
{
    // Kept so that the area can get its real frame back after the pictures were set at no size.
    const QRectF placed = area->frame();
    area->setFrame(QRectF());
    area->setImages(productPictures({{640, 480}, {480, 640}}));
    uitest::settle();
    EXPECT_EQ(pictureRequests(), 0) << "nothing is asked at no size";
    area->setFrame(placed);
    ASSERT_TRUE(waitUntil([this] { return !pageInSlot(pager(), 1)->imageView()->image().isNull(); }));
    // 640 by 480 pixels at two pixels a point; the size is worked out from the restored frame, not
    // from the empty one.
    EXPECT_EQ(pageInSlot(pager(), 1)->imageView()->image().size(), QSizeF(320, 240));
    EXPECT_TRUE(pageInSlot(pager(), 1)->loadingLabel()->isHidden());
}

TEST_F(ProductDetailImagesViewTest, APictureThatFailsLeavesTheLoadingText)
{
    // Given as a plain string and not as a record, the other form a picture source can take.
    area->setImages({QStringLiteral("product.640.480.0.1!")}); // not an id: the server answers 404
    ASSERT_TRUE(waitUntil([this] { return pagesLoaded(); }));
    ProductPageView *page = pageInSlot(pager(), 1);
    EXPECT_TRUE(page->imageView()->image().isNull());
    // The text goes away only with a picture, so after a failure it remains over the empty page.
    EXPECT_FALSE(page->loadingLabel()->isHidden());
    EXPECT_TRUE(uitest::showsTexts(area, {ProductPageView::LoadingText}));
}

TEST(ProductPageViewContentMode, FitsOnlyWhatIsLargerThanThePage)
{
    ProductPageView page;
    page.setFrame(QRectF(0, 0, 320, 320));
    struct Case {
        QSizeF size;
        pf::ImageView::ContentMode mode;
    };
    // Exactly 320 still counts as fitting. One side over the limit is enough to scale: 321 by 100
    // for its width, 100 by 400 for its height.
    const Case cases[] = {{{320, 320}, pf::ImageView::ContentMode::Center},
                          {{100, 50}, pf::ImageView::ContentMode::Center},
                          {{321, 100}, pf::ImageView::ContentMode::ScaleAspectFit},
                          {{100, 400}, pf::ImageView::ContentMode::ScaleAspectFit}};
    for (const Case &c : cases)
        EXPECT_EQ(page.contentModeForImageSize(c.size), c.mode) << c.size.width() << " x " << c.size.height();
}

} // namespace
