/*
 * Checks that keep() returns an equal picture in separate memory, and that the buffer of a picture
 * that is gone serves the next one of nearly the same size. The idle buffers are shared by all
 * callers, so the reuse test measures against a count it reads itself instead of a fixed number.
 */
#include "Platform/UI/Images/KeptPictures.h"

#include <QColorSpace>

#include <gtest/gtest.h>

using pf::KeptPictures;

namespace {

// At 4 bytes a pixel the default 640 × 480 takes 1,228,800 bytes, against 16,384 for the 64 × 64
// icon that keep() hands back uncopied.
QImage screenPicture(int height = 480)
{
    QImage picture(640, height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x & 255, y & 255, (x + y) & 255));
    // Comparing two QImages with == ignores resolution and text, so the test reads these back one
    // by one. The two resolutions differ so that swapped axes would show.
    picture.setDotsPerMeterX(3779);
    picture.setDotsPerMeterY(3800);
    picture.setColorSpace(QColorSpace::DisplayP3);
    picture.setText(QStringLiteral("Description"), QStringLiteral("a photo"));
    return picture;
}

} // namespace

TEST(KeptPictures, AKeptPictureIsTheSamePictureInABufferOfItsOwn)
{
    const QImage picture = screenPicture();
    const QImage kept = KeptPictures::keep(picture);
    EXPECT_EQ(kept, picture);
    EXPECT_NE(kept.constBits(), picture.constBits());
    EXPECT_EQ(kept.format(), picture.format());
    EXPECT_EQ(kept.bytesPerLine(), picture.bytesPerLine());
    EXPECT_EQ(kept.dotsPerMeterX(), 3779);
    EXPECT_EQ(kept.dotsPerMeterY(), 3800);
    EXPECT_EQ(kept.colorSpace(), QColorSpace(QColorSpace::DisplayP3));
    EXPECT_EQ(kept.text(QStringLiteral("Description")), QStringLiteral("a photo"));

    // Its holder may draw on it like on any picture; a copy taken before keeps what it had.
    QImage drawn = kept;
    const QImage before = kept;
    // drawn shares its pixels with kept and before until this call detaches it; without that,
    // before would change too.
    drawn.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_EQ(drawn.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(before.pixel(0, 0), picture.pixel(0, 0));
}

TEST(KeptPictures, SmallAndNullPicturesStayAsTheyAre)
{
    const QImage icon(64, 64, QImage::Format_ARGB32_Premultiplied);
    // constBits() does not detach as bits() would, so equal pointers mean the very same buffer.
    EXPECT_EQ(KeptPictures::keep(icon).constBits(), icon.constBits());
    EXPECT_TRUE(KeptPictures::keep(QImage()).isNull());
}

TEST(KeptPictures, AGoneKeptPictureLeavesItsBufferToTheNextOfAboutItsSize)
{
    {
        const QImage kept = KeptPictures::keep(screenPicture());
        ASSERT_FALSE(kept.isNull());
    }
    // The block has ended and nothing holds the picture any more, so its buffer now counts as
    // idle.
    const int idle = KeptPictures::idleBuffers();
    ASSERT_GE(idle, 1);
    EXPECT_GE(KeptPictures::idleBytes(), qint64(640) * 480 * 4);

    // A slightly smaller picture takes an idle buffer instead of a new one; a much smaller one
    // would waste it.
    const QImage next = KeptPictures::keep(screenPicture(470));
    // 470 rows need 1,203,200 of the 1,228,800 bytes, close enough to take one buffer out of the
    // idle ones.
    EXPECT_EQ(KeptPictures::idleBuffers(), idle - 1);
    EXPECT_EQ(next, screenPicture(470));
    // 200 rows need 512,000 bytes, less than half of a 480-row buffer, so the idle count must stay
    // as it is.
    const QImage small = KeptPictures::keep(screenPicture(200));
    EXPECT_EQ(KeptPictures::idleBuffers(), idle - 1);
    EXPECT_EQ(small, screenPicture(200));
}
