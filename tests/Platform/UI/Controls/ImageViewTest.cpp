#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/Images/RoundedImageCache.h"
#include "Platform/UI/Images/ScaledImageCache.h"
#include "Platform/UI/ViewChrome.h"

#include "Platform/UI/Images/LoopbackImageServer.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using pf::ImageView;
using Mode = pf::ImageView::ContentMode;

TEST(ImageView, ContentModesPlaceTheImage)
{
    const QRectF bounds(0, 0, 100, 50);
    const QSizeF image(20, 10);
    const QList<std::pair<Mode, QRectF>> cases{
        {Mode::ScaleToFill, {0, 0, 100, 50}},   {Mode::ScaleAspectFit, {0, 0, 100, 50}},
        {Mode::Center, {40, 20, 20, 10}},       {Mode::Top, {40, 0, 20, 10}},
        {Mode::Bottom, {40, 40, 20, 10}},       {Mode::Left, {0, 20, 20, 10}},
        {Mode::Right, {80, 20, 20, 10}},        {Mode::TopLeft, {0, 0, 20, 10}},
        {Mode::BottomRight, {80, 40, 20, 10}},
    };
    for (const auto &[mode, expected] : cases)
        EXPECT_EQ(ImageView::imageRect(mode, image, bounds), expected) << int(mode);
    EXPECT_EQ(ImageView::imageRect(Mode::ScaleAspectFit, {10, 10}, bounds), QRectF(25, 0, 50, 50));
    EXPECT_EQ(ImageView::imageRect(Mode::ScaleAspectFill, {10, 10}, bounds), QRectF(0, -25, 100, 100));
}

TEST(ImageView, AnimationStopsAfterItsRepeats)
{
    ImageView view(QRectF(0, 0, 10, 10));
    view.setAnimationImages({QImage(2, 2, QImage::Format_RGB32), QImage(2, 2, QImage::Format_RGB32)});
    view.setAnimationDuration(0.04);
    view.setAnimationRepeatCount(2);
    view.startAnimating();
    EXPECT_TRUE(view.isAnimating());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.isAnimating(); }, 2000));
}

namespace {

class RemoteImageViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.setResponse("/red.jpg", {LoopbackImageServer::jpeg({400, 400}, Qt::red), 200, "image/jpeg", 300});
        server.setResponse("/blue.jpg", {LoopbackImageServer::jpeg({400, 400}, Qt::blue)});
        pf::ImageLoader::Settings settings;
        settings.cacheFolder = dir.path();
        loader = std::make_unique<pf::ImageLoader>(settings);
        pf::ImageLoader::setShared(loader.get());
    }
    void TearDown() override { pf::ImageLoader::setShared(nullptr); }

    // The red picture asked for once more, by a view of its own: a download of it still running
    // for an earlier load would be joined, and that load answered no later than this one.
    void waitForAnotherRedLoad()
    {
        ImageView other(QRectF(0, 0, 50, 50));
        bool loaded = false;
        other.loadImage({server.url("/red.jpg"), {}, {}, {}, [&](auto &) { loaded = true; }});
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 5000));
    }

    QTemporaryDir dir;
    LoopbackImageServer server;
    std::unique_ptr<pf::ImageLoader> loader;
};

bool isMostlyBlue(const pf::Image &image)
{
    const QColor centre = image.bitmap().pixelColor(image.bitmap().width() / 2, image.bitmap().height() / 2);
    return !image.isNull() && centre.blue() > 100 && centre.red() < 100;
}

} // namespace

TEST_F(RemoteImageViewTest, ReusedViewShowsOnlyItsLatestImage)
{
    ImageView view(QRectF(0, 0, 50, 50));
    QImage placeholderBitmap(4, 4, QImage::Format_RGB32);
    placeholderBitmap.fill(Qt::gray);
    int redCompletions = 0;
    view.loadImage({server.url("/red.jpg"), placeholderBitmap, {}, {}, [&](auto &) { ++redCompletions; }});
    EXPECT_EQ(view.image().size(), QSizeF(4, 4)) << "the placeholder shows meanwhile";
    view.loadImage({server.url("/blue.jpg")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return isMostlyBlue(view.image()); }, 5000));
    waitForAnotherRedLoad();
    EXPECT_TRUE(isMostlyBlue(view.image()));
    EXPECT_EQ(redCompletions, 0);
    EXPECT_EQ(view.image().bitmap().size(), QSize(100, 100)) << "decoded at the view's size";
}

TEST_F(RemoteImageViewTest, ViewGoneBeforeTheImageArrives)
{
    int completions = 0;
    {
        ImageView view(QRectF(0, 0, 50, 50));
        view.loadImage({server.url("/red.jpg"), {}, {}, {}, [&](auto &) { ++completions; }});
    }
    waitForAnotherRedLoad();
    EXPECT_EQ(completions, 0);
}

// A reused row for someone without a picture: the placeholder shows at once, nothing stays
// loading, and the picture the row asked for before never replaces it.
TEST_F(RemoteImageViewTest, NoAddressShowsThePlaceholderWithoutLoading)
{
    ImageView view(QRectF(0, 0, 50, 50));
    view.loadImage({server.url("/red.jpg")});
    QImage placeholderBitmap(4, 4, QImage::Format_RGB32);
    placeholderBitmap.fill(Qt::gray);
    view.loadImage({QUrl(), placeholderBitmap});
    EXPECT_EQ(view.image().size(), QSizeF(4, 4));
    EXPECT_FALSE(view.remoteImage().isLoading());
    waitForAnotherRedLoad();
    EXPECT_EQ(view.image().size(), QSizeF(4, 4));
}

TEST_F(RemoteImageViewTest, ImageInMemoryShowsAtOnce)
{
    ImageView first(QRectF(0, 0, 50, 50));
    bool done = false;
    first.loadImage({server.url("/blue.jpg"), {}, {}, {}, [&](auto &) { done = true; }});
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    ImageView second(QRectF(0, 0, 50, 50));
    second.loadImage({server.url("/blue.jpg")});
    EXPECT_TRUE(isMostlyBlue(second.image()));
    // A view gone before the next turn drops its completion, as a load would.
    int droppedCompletions = 0;
    {
        ImageView gone(QRectF(0, 0, 50, 50));
        gone.loadImage({server.url("/blue.jpg"), {}, {}, {}, [&](auto &) { ++droppedCompletions; }});
    }
    // A completion hears of it on a later turn, never inside the call, so that a caller that
    // waits in an event loop after its calls does not miss it; nothing stays loading meanwhile.
    ImageView third(QRectF(0, 0, 50, 50));
    std::optional<pf::ImageLoadResult::Source> source;
    third.loadImage({server.url("/blue.jpg"), {}, {}, {}, [&](const pf::ImageLoadResult &result) { source = result.source; }});
    EXPECT_FALSE(source.has_value());
    EXPECT_TRUE(isMostlyBlue(third.image()));
    EXPECT_FALSE(third.remoteImage().isLoading());
    ASSERT_TRUE(QTest::qWaitFor([&] { return source.has_value(); }, 5000));
    EXPECT_EQ(source, pf::ImageLoadResult::Source::Memory);
    EXPECT_EQ(droppedCompletions, 0);
}

// A view rendered into a picture of twice its window's ratio rounds its picture at that scale:
// the circle's edge falls on single device pixels, not on blocks of two by two resampled from a
// picture rounded at the window's ratio.
TEST(ImageView, RoundedPictureIsRoundedAtThePaintersScale)
{
    QImage blue(80, 80, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    pf::View root(QRectF(0, 0, 40, 40));
    root.setBackgroundColor(Qt::white);
    auto *avatar = new ImageView(QRectF(0, 0, 40, 40), &root);
    avatar->setImage(pf::Image(blue, 2));
    avatar->setCornerRadius(20);
    avatar->setClipsToBounds(true);
    QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    QPainter painter(&image);
    root.render(&painter);
    painter.end();

    int finerBlocks = 0;
    for (int y = 0; y < 80; y += 2) {
        for (int x = 0; x < 80; x += 2) {
            const QRgb corner = image.pixel(x, y);
            finerBlocks += image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner
                || image.pixel(x + 1, y + 1) != corner;
        }
    }
    EXPECT_GT(finerBlocks, 20);
}

// A round picture (an avatar) is drawn round at the device scale, without a per-frame effect;
// with a subview it is clipped as a whole, subview included.
TEST(ImageView, RoundedPictureIsDrawnRoundWithoutAnEffect)
{
    QImage blue(80, 80, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    pf::View root(QRectF(0, 0, 40, 40));
    root.setBackgroundColor(Qt::white);
    auto *avatar = new ImageView(QRectF(0, 0, 40, 40), &root);
    avatar->setImage(pf::Image(blue, 2));
    avatar->setCornerRadius(20);
    avatar->setClipsToBounds(true);
    EXPECT_EQ(avatar->graphicsEffect(), nullptr);

    const auto drawn = [&root] {
        QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        QPainter painter(&image);
        root.render(&painter);
        return image;
    };
    for (int pass = 0; pass < 2; ++pass) { // the second from the rounded picture kept
        const QImage image = drawn();
        EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white)) << pass;   // outside the circle
        EXPECT_EQ(image.pixelColor(40, 40), QColor(Qt::blue)) << pass;  // inside
        EXPECT_EQ(image.pixelColor(40, 3), QColor(Qt::blue)) << pass;   // near its top, at full scale
    }

    // Another radius or picture is rounded afresh, not taken from the one kept.
    avatar->setCornerRadius(4);
    EXPECT_EQ(drawn().pixelColor(8, 8), QColor(Qt::blue)); // outside the circle, inside the small corners
    QImage green(80, 80, QImage::Format_RGB32);
    green.fill(Qt::green);
    avatar->setImage(pf::Image(green, 2));
    EXPECT_EQ(drawn().pixelColor(40, 40), QColor(Qt::green));
    avatar->setCornerRadius(20);

    auto *badge = new pf::View(QRectF(0, 0, 40, 40), avatar);
    badge->setBackgroundColor(Qt::red);
    EXPECT_NE(avatar->graphicsEffect(), nullptr);
    const QImage image = drawn();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(40, 40), QColor(Qt::red));
}

// A round bordered avatar keeps its ring in the rounded picture: it looks as the ring stroked over
// the picture on every frame did, a new ring colour is a new picture, and without a picture the
// view still strokes its ring.
TEST(ImageView, RoundedPictureHoldsItsBorder)
{
    QImage blue(80, 80, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const pf::Image picture(blue, 2);
    pf::View root(QRectF(0, 0, 40, 40));
    root.setBackgroundColor(Qt::white);
    auto *avatar = new ImageView(QRectF(0, 0, 40, 40), &root);
    avatar->setImage(picture);
    avatar->setCornerRadius(20);
    avatar->setClipsToBounds(true);
    avatar->setBorderWidth(2);
    avatar->setBorderColor(Qt::red);
    const auto drawn = [&root] {
        QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        QPainter painter(&image);
        root.render(&painter);
        return image;
    };

    QImage stroked(80, 80, QImage::Format_ARGB32_Premultiplied);
    stroked.setDevicePixelRatio(2);
    stroked.fill(Qt::white);
    {
        QPainter painter(&stroked);
        painter.drawPixmap(QPointF(0, 0), pf::RoundedImageCache::rounded(picture, {QSizeF(40, 40), QRectF(0, 0, 40, 40), 20, 2, 0, QColor()}));
        painter.setRenderHint(QPainter::Antialiasing);
        pf::ViewChrome{QColor(), 20, 2, Qt::red}.paintBorder(painter, QRectF(0, 0, 40, 40));
    }
    const QImage image = drawn();
    int differing = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const QColor a = image.pixelColor(x, y), b = stroked.pixelColor(x, y);
            differing += std::abs(a.red() - b.red()) > 2 || std::abs(a.green() - b.green()) > 2
                || std::abs(a.blue() - b.blue()) > 2;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(image.pixelColor(40, 1), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(40, 40), QColor(Qt::blue));

    avatar->setBorderColor(Qt::green);
    EXPECT_EQ(drawn().pixelColor(40, 1), QColor(Qt::green));
    avatar->setImage(pf::Image());
    const QImage ringOnly = drawn();
    EXPECT_EQ(ringOnly.pixelColor(40, 1), QColor(Qt::green));
    EXPECT_EQ(ringOnly.pixelColor(40, 40), QColor(Qt::white));
}

// A picture shown at another size than its own (a stretched placeholder, a nine-slice background,
// an icon drawn smaller) is drawn at that size once and copied on later frames, not resampled on
// every frame; what shows is the same stretched picture, and other cap insets of the same bitmap
// are another picture.
TEST(ImageView, StretchedPictureIsScaledOnceNotPerFrame)
{
    QImage halves(40, 40, QImage::Format_RGB32);
    halves.fill(Qt::red);
    QPainter(&halves).fillRect(20, 0, 20, 40, Qt::blue);
    pf::View root(QRectF(0, 0, 100, 100));
    root.setBackgroundColor(Qt::white);
    auto *view = new ImageView(QRectF(5, 5, 90, 90), &root);
    view->setImage(pf::Image(halves, 2).resizableWithCapInsets(QMarginsF()));
    const auto drawn = [&root] {
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2); // twice the window's ratio, as the benchmarks render
        QPainter painter(&image);
        root.render(&painter);
        return image;
    };

    const qint64 before = pf::ScaledImageCache::madeCount();
    for (int frame = 0; frame < 3; ++frame) {
        const QImage image = drawn();
        EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white)) << frame;  // outside the view
        EXPECT_EQ(image.pixelColor(15, 100), QColor(Qt::red)) << frame;   // left half, stretched
        EXPECT_EQ(image.pixelColor(185, 100), QColor(Qt::blue)) << frame; // right half, stretched
    }
    EXPECT_EQ(pf::ScaledImageCache::madeCount(), before + 1);

    view->setImage(pf::Image(halves, 2).resizableWithCapInsets(QMarginsF(15, 0, 0, 0)));
    const QImage image = drawn();
    EXPECT_EQ(image.pixelColor(185, 100), QColor(Qt::blue)); // the right part stretched from the cap
    EXPECT_EQ(image.pixelColor(50, 100), QColor(Qt::blue));
    EXPECT_EQ(pf::ScaledImageCache::madeCount(), before + 2);
}
