/*
 * Checks the arithmetic that places fractional rectangles on whole pixels and carries frames
 * through transforms. The pixel cases run as a table of parameters, each giving a rectangle and
 * the enclosing pixels, leftover fraction and coverage expected. The remaining tests check that
 * fractions survive a long move by whole points and that transforming a frame can be undone.
 */
#include "Platform/UI/ViewGeometry.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using pf::ViewGeometry;

// One rectangle and its expected result. The fraction is how far the rectangle's origin lies right
// of and below the origin of its pixels, so it is not negative even for negative origins.
struct PixelCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char *name;
    QPointF topLeft;
    QSizeF size;
    QRect pixels;
    QPointF fraction;
    bool exact; // the rectangle covers its pixels wholly
};

class ViewPixelsTest : public ::testing::TestWithParam<PixelCase>
{
};

TEST_P(ViewPixelsTest, TakesTheEnclosingWholePixels)
{
    const ViewGeometry::Pixels pixels = ViewGeometry::pixelsFor(GetParam().topLeft, GetParam().size);
    EXPECT_EQ(pixels.rect, GetParam().pixels);
    EXPECT_NEAR(pixels.fraction.x(), GetParam().fraction.x(), 1e-9);
    EXPECT_NEAR(pixels.fraction.y(), GetParam().fraction.y(), 1e-9);
    EXPECT_EQ(pixels.exact, GetParam().exact);
}

// Edges go outward to whole pixels: a top of 63.5 with height 0.5 takes pixel 63 with fraction
// 0.5, and -0.5 with width 1 takes two pixels from -1. Sums such as 0.7 + 0.1 + 0.2 may miss 1 by
// a hair, which must not cost an extra pixel.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, ViewPixelsTest,
    ::testing::Values(PixelCase{"WholePoints", {10, 20}, {100, 44}, QRect(10, 20, 100, 44), {0, 0}, true},
                      PixelCase{"AHairlineTakesOnePixel", {0, 63.5}, {320, 0.5}, QRect(0, 63, 320, 1), {0, 0.5}, false},
                      PixelCase{"RoundingNoiseStaysWhole", {10.1 + 0.2 - 0.3, 0.1 * 3}, {0.7 + 0.1 + 0.2, 2},
                                QRect(10, 0, 1, 3), {0, 0.3}, false},
                      PixelCase{"RoundingNoiseCoversWholePixels", {10.1 + 0.2 - 0.3, 20}, {0.7 + 0.1 + 0.2, 44},
                                QRect(10, 20, 1, 44), {0, 0}, true},
                      PixelCase{"AHalfPointTallerIsNotWhole", {0, 10}, {100, 40.5}, QRect(0, 10, 100, 41), {0, 0}, false},
                      PixelCase{"NegativeOrigins", {-0.5, -10}, {1, 5}, QRect(-1, -10, 2, 5), {0.5, 0}, false},
                      PixelCase{"ANegativeSizeTakesNone", {0, 0}, {-5, -5}, QRect(0, 0, 0, 0), {0, 0}, false}),
    [](const ::testing::TestParamInfo<PixelCase> &testInfo) { return std::string(testInfo.param.name); });

// A cell stowed far above its list moves by whole points: its fraction is the same, so its
// subviews stay where they are, though the far-off arithmetic rounds the fraction.
TEST(ViewGeometry, AFractionMovedByWholePointsFarOffIsTheSame)
{
    const QSizeF size(320, 87.25);
    for (const qreal top : {123.4567, 1.0 / 3, 2004.1, 63.5, 5000.0 / 7}) {
        const QPointF fraction = ViewGeometry::pixelsFor({0, top}, size).fraction;
        // The shift is rounded, so only whole points are added. For top 63.5 it is -1000151,
        // giving -1000087.5, again half a point into its pixel. Near a million a double has fewer
        // digits left for the fraction, so exact equality would fail.
        const qreal stowedTop = top + std::round(-1e6 - (top + size.height()));
        EXPECT_TRUE(ViewGeometry::sameFraction(fraction, ViewGeometry::pixelsFor({0, stowedTop}, size).fraction)) << top;
        // The tolerance must not be so wide that a real shift of half a point passes as no change.
        EXPECT_FALSE(ViewGeometry::sameFraction(fraction, ViewGeometry::pixelsFor({0, top + 0.5}, size).fraction)) << top;
    }
}

TEST(ViewGeometry, TheTransformedBoxAndTheFrameUnderItAreOneAnothersInverse)
{
    const QRectF frame(10, 20, 100, 40);
    // The product applies its left factor first: a quarter turn, then 7 points to the right. About
    // the centre (60, 40) the 100 by 40 frame becomes a 40 by 100 box centred on (67, 40).
    const QTransform transforms[] = {QTransform(), QTransform::fromTranslate(5, -3), QTransform::fromScale(2, 0.5),
                                     QTransform().rotate(90) * QTransform::fromTranslate(7, 0)};
    for (const QTransform &t : transforms) {
        const QRectF box = ViewGeometry::transformedFrame(frame, t);
        // The empty fallback size plays no part while the transform can be inverted.
        const QRectF back = ViewGeometry::untransformedFrame(box, t, QSizeF());
        EXPECT_NEAR(back.x(), frame.x(), 1e-9) << t.type();
        EXPECT_NEAR(back.y(), frame.y(), 1e-9) << t.type();
        EXPECT_NEAR(back.width(), frame.width(), 1e-9) << t.type();
        EXPECT_NEAR(back.height(), frame.height(), 1e-9) << t.type();
    }
    // Scaled twice about the centre: the box is twice as large around the same centre.
    EXPECT_EQ(ViewGeometry::transformedFrame(frame, QTransform::fromScale(2, 2)), QRectF(-40, 0, 200, 80));
    // A transform that cannot be undone keeps the old size around the box's centre.
    EXPECT_EQ(ViewGeometry::untransformedFrame(QRectF(0, 0, 10, 10), QTransform::fromScale(0, 1), QSizeF(4, 2)),
              QRectF(3, 4, 4, 2));
}

} // namespace
