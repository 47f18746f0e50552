/*
 * Checks how photos are turned upright, limited in size, cut to a circle and rendered from views.
 * Test photos are made in memory: a picture of four coloured quadrants is saved as JPEG, an
 * orientation tag is put in, and PhotoImage reads it back with its pixels still unturned. Qt's own
 * upright reading of the same bytes serves as the reference for the code under test. Colours are
 * compared with a tolerance because JPEG changes them, and sizes are checked apart from colours
 * with plain grey bitmaps.
 */
#include "UIUtils/Images/JVSDUtilitiesImageTransforms.h"
#include "UIUtils/Images/PhotoImage.h"

#include "Platform/UI/View.h"

#include "../UIUtilsTestSupport.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <ostream>

namespace {

using uiutilstest::colorAt;
using uiutilstest::isNear;
using O = pf::Image::Orientation;

// Four quadrants of different colours: any turn or mirror shows.
QImage quadrants(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // The right and lower parts take what is left after the halves, so an odd size leaves no
    // unpainted strip.
    const int w = size.width() / 2, h = size.height() / 2;
    painter.fillRect(0, 0, w, h, Qt::red);
    painter.fillRect(w, 0, size.width() - w, h, Qt::green);
    painter.fillRect(0, h, w, size.height() - h, Qt::blue);
    painter.fillRect(w, h, size.width() - w, size.height() - h, Qt::yellow);
    return image;
}

// A JPEG of the image whose EXIF block gives the orientation (1 to 8); Qt's writer turns the
// pixels instead of tagging them, so the block is put in by hand after the start marker.
QByteArray jpegWithExifOrientation(const QImage &image, quint16 orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPEG", 95));

    // The lengths are given because the literals hold zero bytes, at which a plain C string would
    // end.
    QByteArray tiff("II*\0\x08\0\0\0", 8);               // little-endian, first directory at 8
    tiff.append("\x01\0", 2);                              // one entry
    tiff.append("\x12\x01\x03\0\x01\0\0\0", 8);          // orientation, SHORT, count 1
    // The value takes the first two bytes of a four-byte field, low byte first, and zeros fill the
    // rest: orientation 6 becomes 06 00 00 00.
    tiff.append(char(orientation & 0xFF)).append(char(orientation >> 8)).append(QByteArray(2, 0));
    tiff.append(QByteArray(4, 0));                         // no next directory
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // A JPEG segment's length counts its own two bytes but not the marker: 6 + 26 bytes of payload
    // + 2 = 34. It is written high byte first, unlike the numbers inside the block.
    const quint16 length = quint16(payload.size() + 2);
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(payload);
    // The first two bytes are the start marker; the new segment goes between it and the rest of
    // the file.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QImage readUpright(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Off by default, and it has to be set before read(), or the pixels would come back as stored.
    reader.setAutoTransform(true);
    return reader.read();
}

// The colour of each quadrant's middle.
QList<QColor> quadrantColours(const QImage &image)
{
    // Samples at one and three quarters of each side, for 96 by 64 at x 24 and 72 and y 16 and 48,
    // far from the borders where JPEG blurs the colours.
    const int w = image.width(), h = image.height();
    return {image.pixelColor(w / 4, h / 4), image.pixelColor(3 * w / 4, h / 4), image.pixelColor(w / 4, 3 * h / 4),
            image.pixelColor(3 * w / 4, 3 * h / 4)};
}

void expectSameQuadrants(const QImage &actual, const QImage &expected)
{
    const QList<QColor> a = quadrantColours(actual), e = quadrantColours(expected);
    // A tolerance of 40 absorbs the compression loss but cannot take one quadrant's colour for
    // another's.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(isNear(a.at(i), e.at(i), 40)) << "quadrant " << i << ": " << a.at(i).name().toStdString()
                                                  << " expected " << e.at(i).name().toStdString();
}

// The number written into the file and the orientation the loaded image must report for it.
struct ExifCase
{
    const char *name;
    quint16 exifOrientation;
    O orientation;
};

void PrintTo(const ExifCase &c, std::ostream *os)
{
    *os << c.name;
}

class JVSDUtilitiesImageTransformsExifTest : public ::testing::TestWithParam<ExifCase>
{
};

TEST_P(JVSDUtilitiesImageTransformsExifTest, PhotosComeOutUpright)
{
    const ExifCase &c = GetParam();
    const QByteArray jpeg = jpegWithExifOrientation(quadrants(QSize(96, 64)), c.exifOrientation);
    const QImage expected = readUpright(jpeg);
    const pf::Image photo = PhotoImage::fromData(jpeg);
    ASSERT_FALSE(photo.isNull());
    EXPECT_EQ(photo.orientation(), c.orientation);
    // The loader only notes the orientation: the bitmap keeps its stored 96 by 64 even when
    // upright it would be 64 by 96.
    EXPECT_EQ(photo.bitmap().size(), QSize(96, 64));

    // Both sides are below 640, so only the turn shows here and no scaling.
    const pf::Image limited = JVSDUtilitiesImageTransforms::scaleAndRotateImage(photo);
    EXPECT_EQ(limited.scale(), 1.0);
    EXPECT_EQ(limited.orientation(), O::Up);
    EXPECT_EQ(limited.bitmap().size(), expected.size());
    expectSameQuadrants(limited.bitmap(), expected);

    const pf::Image fixed = JVSDUtilitiesImageTransforms::imageWithFixedOrientation(photo);
    EXPECT_EQ(fixed.bitmap().size(), expected.size());
    expectSameQuadrants(fixed.bitmap(), expected);
}

// Values 5 to 8 swap width and height, so for them the expected size is 64 by 96. The mirrored
// values are why four different colours are needed: with fewer, a mirror image could pass for a
// turn.
INSTANTIATE_TEST_SUITE_P(
    Orientations, JVSDUtilitiesImageTransformsExifTest,
    ::testing::Values(ExifCase{"Exif1Up", 1, O::Up},
                      ExifCase{"Exif2UpMirrored", 2, O::UpMirrored},
                      ExifCase{"Exif3Down", 3, O::Down},
                      ExifCase{"Exif4DownMirrored", 4, O::DownMirrored},
                      ExifCase{"Exif5LeftMirrored", 5, O::LeftMirrored},
                      ExifCase{"Exif6Right", 6, O::Right},
                      ExifCase{"Exif7RightMirrored", 7, O::RightMirrored},
                      ExifCase{"Exif8Left", 8, O::Left}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// The stored size is before the turn, the upright size after both the turn and the scaling.
struct SizeCase
{
    const char *name;
    QSize stored;
    O orientation;
    QSize upright;
};

void PrintTo(const SizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class JVSDUtilitiesImageTransformsSizeTest : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(JVSDUtilitiesImageTransformsSizeTest, LongerStoredSideAtMost640)
{
    const SizeCase &c = GetParam();
    QImage bitmap(c.stored, QImage::Format_RGB32);
    bitmap.fill(Qt::gray);
    EXPECT_EQ(JVSDUtilitiesImageTransforms::scaleAndRotateImage(pf::Image(bitmap, 1, c.orientation)).bitmap().size(),
              c.upright);
}

// The longer side is brought to 640 and the other follows: 2448 * 640 / 3264 = 480, and 1000 * 640
// / 3000 = 213.3 becomes 213. Right and Left then swap the sides. Images already within the limit
// are turned but never enlarged.
INSTANTIATE_TEST_SUITE_P(Sizes, JVSDUtilitiesImageTransformsSizeTest,
                         ::testing::Values(SizeCase{"Landscape", {3264, 2448}, O::Up, {640, 480}},
                                           SizeCase{"PortraitFromTheCamera", {3264, 2448}, O::Right, {480, 640}},
                                           SizeCase{"Tall", {1000, 3000}, O::Up, {213, 640}},
                                           SizeCase{"Small", {600, 400}, O::Up, {600, 400}},
                                           SizeCase{"SmallTurned", {600, 400}, O::Left, {400, 600}},
                                           SizeCase{"Square", {1000, 1000}, O::Down, {640, 640}}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(JVSDUtilitiesImageTransforms, FittedRedrawLimitsTheStoredWidth)
{
    QImage bitmap(4000, 3000, QImage::Format_RGB32);
    bitmap.fill(Qt::gray);
    // The limit applies to the width before the turn: 4000 by 3000 shrinks to 640 by 480 and then
    // turns to 480 by 640, so the result is narrower than the limit.
    const pf::Image turned = JVSDUtilitiesImageTransforms::imageWithFixedOrientation(pf::Image(bitmap, 1, O::Right), 640);
    EXPECT_EQ(turned.bitmap().size(), QSize(480, 640));
    EXPECT_EQ(turned.orientation(), O::Up);

    const pf::Image upright = JVSDUtilitiesImageTransforms::imageWithFixedOrientation(pf::Image(bitmap), 640);
    EXPECT_EQ(upright.bitmap().size(), QSize(640, 480));
    // A limit above the stored width of 4000 does not enlarge the image, and a half turn keeps its
    // sides.
    const pf::Image narrow = JVSDUtilitiesImageTransforms::imageWithFixedOrientation(pf::Image(bitmap, 1, O::Down), 5000);
    EXPECT_EQ(narrow.bitmap().size(), QSize(4000, 3000));

    EXPECT_TRUE(JVSDUtilitiesImageTransforms::imageWithFixedOrientation(pf::Image(), 640).isNull());
    EXPECT_TRUE(JVSDUtilitiesImageTransforms::scaleAndRotateImage(pf::Image()).isNull());
}

TEST(JVSDUtilitiesImageTransforms, UprightImagesAreLeftAlone)
{
    const pf::Image image(quadrants(QSize(8, 6)), 2.0);
    const pf::Image same = JVSDUtilitiesImageTransforms::imageWithFixedOrientation(image);
    // The equal cache key shows that an upright image comes back with the same pixel data, not
    // redrawn, and its scale of 2 is kept.
    EXPECT_EQ(same.bitmap().cacheKey(), image.bitmap().cacheKey());
    EXPECT_EQ(same.scale(), 2.0);
}

TEST(JVSDUtilitiesImageTransforms, CircleIsClippedToTheInscribedEllipse)
{
    QImage bitmap(40, 20, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    const pf::Image circle = JVSDUtilitiesImageTransforms::circleImageWithImage(pf::Image(bitmap), 80);
    // The height follows the width: 20 * 80 / 40 = 40. The result is an ellipse because the source
    // is not square, and its corner at (1, 1) is clear although the source has no alpha.
    EXPECT_EQ(circle.size(), QSizeF(80, 40));
    EXPECT_EQ(circle.scale(), 2.0);
    EXPECT_EQ(colorAt(circle, QPointF(1, 1)).alpha(), 0);
    EXPECT_EQ(colorAt(circle, QPointF(40, 20)), QColor(Qt::red));
    // A width of 0 means the image's own size.
    EXPECT_EQ(JVSDUtilitiesImageTransforms::circleImageWithImage(pf::Image(bitmap), 0).size(), QSizeF(40, 20));
    EXPECT_TRUE(JVSDUtilitiesImageTransforms::circleImageWithImage(pf::Image(), 80).isNull());
}

TEST(JVSDUtilitiesImageTransforms, ViewsRenderAtTheScreensScale)
{
    // The view is in no window, so rendering does not depend on its being on screen.
    pf::View view(QRectF(0, 0, 10, 6));
    view.setBackgroundColor(Qt::blue);
    const pf::Image image = JVSDUtilitiesImageTransforms::imageForView(&view);
    EXPECT_EQ(image.bitmap().size(), QSize(20, 12));
    EXPECT_EQ(image.size(), QSizeF(10, 6));
    EXPECT_EQ(colorAt(image, QPointF(5, 3)), QColor(Qt::blue));
    EXPECT_TRUE(JVSDUtilitiesImageTransforms::imageForView(nullptr).isNull());
}

TEST(PhotoImage, UnreadableDataGivesNoImage)
{
    EXPECT_TRUE(PhotoImage::fromData("not an image").isNull());
    EXPECT_TRUE(PhotoImage::fromData(QByteArray()).isNull());
}

} // namespace
