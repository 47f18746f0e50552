#include "UICommon/Images/JurvanImageView.h"

#include "Platform/UI/Controls/ActivityIndicator.h"
#include "UICategories/ImageHostFixture.h"
#include "UICommon/Images/CoveringImage.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

namespace {

// The sample image host draws "name.W.H.0.N" at W × H pixels.
const QString Landscape = QStringLiteral("portal.640.480.0.1");
const QString Portrait = QStringLiteral("portal.300.600.0.2");

TEST(CoveringImageTest, CoveringSizeKeepsTheAspectAndCoversTheView)
{
    struct Case
    {
        QSizeF image;
        QSizeF view;
        QSizeF covering;
    };
    const Case cases[] = {
        {{640, 480}, {100, 80}, {106.0 + 2.0 / 3.0, 80}},
        {{300, 600}, {100, 80}, {100, 200}},
        {{50, 50}, {100, 80}, {100, 100}}, // small pictures grow to cover
        {{200, 100}, {100, 50}, {100, 50}},
        {{200, 100}, {0, 50}, {}},
        {{0, 100}, {100, 50}, {}},
    };
    for (const Case &c : cases) {
        const QSizeF size = CoveringImage::coveringSize(c.image, c.view);
        EXPECT_NEAR(size.width(), c.covering.width(), 1e-9) << c.image.width() << "x" << c.image.height();
        EXPECT_NEAR(size.height(), c.covering.height(), 1e-9) << c.image.width() << "x" << c.image.height();
    }
}

TEST(CoveringImageTest, RedrawnAndRescaledImagesHaveTheCoveringPointSize)
{
    QImage bitmap(640, 480, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    const pf::Image redrawn = CoveringImage::redrawn(bitmap, QSizeF(100, 80), 2);
    EXPECT_NEAR(redrawn.size().width(), 106.67, 0.5);
    EXPECT_EQ(redrawn.size().height(), 80);
    EXPECT_EQ(redrawn.bitmap().height(), 160);
    const pf::Image rescaled = CoveringImage::rescaled(bitmap, QSizeF(100, 80));
    EXPECT_EQ(rescaled.bitmap().size(), QSize(640, 480)); // not redrawn
    EXPECT_EQ(rescaled.size().height(), 80);
    EXPECT_TRUE(CoveringImage::redrawn(pf::Image(), QSizeF(10, 10), 2).isNull());
}

class JurvanImageViewTest : public ImageHostFixture
{
protected:
    bool waitForImage(JurvanImageView &target)
    {
        return waitUntil([&] { return target.imageHasDisplayed(); });
    }
    qsizetype imageRequests(const QString &id) { return server.requests().to(QStringLiteral("/") + id).size(); }

    JurvanImageView imageView{QRectF(0, 0, 100, 80)};
};

TEST_F(JurvanImageViewTest, ShowsThePictureRedrawnToCoverTheViewAndLoadsItOnce)
{
    imageView.displayImageId(Landscape);
    ASSERT_TRUE(waitForImage(imageView));
    EXPECT_EQ(imageView.imageId(), Landscape);
    EXPECT_NEAR(imageView.image().size().width(), 106.67, 0.5);
    EXPECT_EQ(imageView.image().size().height(), 80);
    EXPECT_FALSE(imageView.imageView()->isHidden());
    EXPECT_FALSE(imageView.showsBackColor());
    EXPECT_EQ(imageView.loadingView(), nullptr);

    imageView.displayImageId(Landscape);
    processEventsFor(50);
    EXPECT_EQ(imageRequests(Landscape), 1);
    EXPECT_FALSE(imageView.image().isNull());
}

TEST_F(JurvanImageViewTest, IgnoresEmptyAndPlainHttpIdsButNotSecureOnes)
{
    for (const QString &ignored : {QString(), QStringLiteral(""), QStringLiteral("http://pic.example/a.jpg")}) {
        imageView.displayImageId(ignored);
        EXPECT_TRUE(imageView.imageId().isNull()) << ignored.toStdString();
    }
    imageView.displayImageId(QStringLiteral("https://pic.example/a.jpg"));
    EXPECT_EQ(imageView.imageId(), QStringLiteral("https://pic.example/a.jpg"));
}

TEST_F(JurvanImageViewTest, AViewReusedForAnotherIdShowsOnlyTheLaterPicture)
{
    imageView.displayImageId(Landscape);
    imageView.displayImageId(Portrait);
    ASSERT_TRUE(waitForImage(imageView));
    waitForPostedTasks();
    EXPECT_EQ(imageView.imageId(), Portrait);
    EXPECT_EQ(imageView.image().size(), QSizeF(100, 200));
}

TEST_F(JurvanImageViewTest, AFailedPictureLoadsAgainEvenAfterAnotherWasShown)
{
    imageView.displayImageId(Landscape);
    ASSERT_TRUE(waitForImage(imageView));

    server.faults().inject(QStringLiteral("/") + Portrait, sample::Fault::of(sample::Fault::Kind::ServerError));
    imageView.displayImageId(Portrait);
    ASSERT_TRUE(waitUntil([&] { return imageView.imageView()->isHidden(); }));
    EXPECT_FALSE(imageView.imageHasDisplayed());
    EXPECT_TRUE(imageView.image().isNull());
    EXPECT_TRUE(imageView.showsBackColor());

    server.faults().clear(QStringLiteral("/") + Portrait);
    imageView.displayImageId(Portrait);
    ASSERT_TRUE(waitForImage(imageView));
    EXPECT_EQ(imageView.image().size(), QSizeF(100, 200));
}

TEST_F(JurvanImageViewTest, OnlyViewsLargerThanFiftyPointsShowASpinnerWhileLoading)
{
    for (const qreal side : {50.0, 51.0}) {
        JurvanImageView sized(QRectF(0, 0, side, side));
        sized.displayImageId(QStringLiteral("portal.64.64.0.%1").arg(side));
        EXPECT_EQ(sized.loadingView() != nullptr, side > 50) << side;
        ASSERT_TRUE(waitForImage(sized));
        EXPECT_EQ(sized.loadingView(), nullptr);
    }
}

TEST_F(JurvanImageViewTest, DisplayDownloadImageIdLoadsOnlyTheRememberedId)
{
    imageView.setImageId(Landscape);
    imageView.displayDownloadImageId(Portrait);
    processEventsFor(50);
    EXPECT_EQ(imageView.imageId(), Landscape);
    EXPECT_EQ(imageRequests(Portrait), 0);
    imageView.displayDownloadImageId(Landscape);
    EXPECT_TRUE(waitForImage(imageView));
}

TEST_F(JurvanImageViewTest, CornersBordersAndTheStandFrame)
{
    imageView.setCornerRadius(0);
    EXPECT_EQ(imageView.cornerStyle(), 3);
    EXPECT_TRUE(imageView.maskPath().isEmpty());
    imageView.setCornerRadius(6);
    EXPECT_EQ(imageView.cornerStyle(), 0);
    EXPECT_FALSE(imageView.maskPath().isEmpty());

    imageView.setBorderColor(Qt::red);
    EXPECT_EQ(imageView.borderImageView(), nullptr); // width 0: no border
    imageView.setBorderWidth(2);
    ASSERT_NE(imageView.borderImageView(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return !imageView.borderImageView()->image().isNull(); }));
    EXPECT_EQ(imageView.borderImageView()->image().size(), QSizeF(100, 80));

    pf::View page(QRectF(0, 0, 320, 200));
    JurvanImageView *framed = JurvanImageView::withBorderStyle(QRectF(20, 30, 60, 60), 11, &page);
    framed->displayImageId(Portrait);
    ASSERT_TRUE(waitForImage(*framed));
    pf::ImageView *frameView = framed->borderStyleImageView();
    ASSERT_NE(frameView, nullptr);
    EXPECT_EQ(frameView->tag(), JurvanImageView::BorderStyleImageTag);
    EXPECT_EQ(frameView->superview(), &page); // above the view, since it reaches past it
    EXPECT_EQ(frameView->frame(), QRectF(19, 29, 62, 62));
    framed->displayImageId(Landscape);
    EXPECT_TRUE(frameView->isHidden());
    framed->clearImage();
    EXPECT_EQ(framed->borderStyleImageView(), nullptr);
    EXPECT_TRUE(framed->imageId().isNull());
}

} // namespace
