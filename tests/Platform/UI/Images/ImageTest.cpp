/*
 * Checks an image wrapper's geometry, tinting and nine-part stretching, the last two by reading
 * back single pixels. Each test builds its bitmap in memory, so the expected values follow
 * directly from sizes and colours set a few lines earlier.
 */
#include "Platform/UI/Images/Image.h"

#include <QPainter>
#include <gtest/gtest.h>

using pf::Image;

namespace {

// A 3 × 3 bitmap with a colour per cell, row by row.
QImage gridBitmap(const QList<QRgb> &cells)
{
    QImage bitmap(3, 3, QImage::Format_ARGB32);
    for (int i = 0; i < 9; ++i)
        bitmap.setPixel(i % 3, i / 3, cells.at(i));
    return bitmap;
}

} // namespace

TEST(Image, SizeIsInPointsAndTurnsWithTheOrientation)
{
    // 40 × 20 pixels at scale 2 make 20 × 10 points. A quarter turn swaps the sides and a mirrored
    // half turn does not; uprightBitmap() counts pixels again, hence 20 × 40.
    const Image image(QImage(40, 20, QImage::Format_RGB32), 2.0);
    EXPECT_EQ(image.size(), QSizeF(20, 10));
    EXPECT_EQ(image.withOrientation(Image::Orientation::Right).size(), QSizeF(10, 20));
    EXPECT_EQ(image.withOrientation(Image::Orientation::Right).uprightBitmap().size(), QSize(20, 40));
    EXPECT_EQ(image.withOrientation(Image::Orientation::DownMirrored).size(), QSizeF(20, 10));
}

TEST(Image, TintKeepsTransparency)
{
    QImage bitmap(2, 1, QImage::Format_ARGB32);
    bitmap.setPixel(0, 0, qRgba(0, 0, 0, 255));
    bitmap.setPixel(1, 0, qRgba(0, 0, 0, 0));
    // Converted back to ARGB32 so that the pixels compare the same way whatever format tinted()
    // returns.
    const QImage tinted = Image(bitmap).tinted(Qt::red).bitmap().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(tinted.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(tinted.pixel(1, 0)), 0);
}

TEST(Image, ResizableImageDrawsCornersAtTheirSize)
{
    const QRgb corner = qRgb(255, 0, 0), edge = qRgb(0, 255, 0), centre = qRgb(0, 0, 255);
    const Image image = Image(gridBitmap({corner, edge, corner, edge, centre, edge, corner, edge, corner}))
                            .resizableWithCapInsets(QMarginsF(1, 1, 1, 1));
    QImage canvas(30, 20, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // Caps of 1 leave 28 × 18 points for the middle, so column 1 is already stretched edge and (1,
    // 1) already centre. Were the bitmap scaled as a whole, each cell would be 10 points wide and
    // (1, 0) would still be corner.
    image.draw(painter, QRectF(0, 0, 30, 20));
    painter.end();
    EXPECT_EQ(canvas.pixel(0, 0), corner);
    EXPECT_EQ(canvas.pixel(29, 19), corner);
    EXPECT_EQ(canvas.pixel(1, 0), edge);
    EXPECT_EQ(canvas.pixel(29, 10), edge);
    EXPECT_EQ(canvas.pixel(15, 10), centre);
    EXPECT_EQ(canvas.pixel(1, 1), centre);
}
