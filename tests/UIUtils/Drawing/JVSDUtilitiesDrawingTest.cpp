/*
 * Draws small bordered, open and filled boxes and reads single pixels back to see which edges are
 * stroked, which corners are rounded and what lies behind them. Every shape test uses the same 100
 * by 40 box and the same sample points, so the expected colours can be compared between styles.
 * Plain borders, settings cells and filled boxes treat the same style differently, above all the
 * open ones and style six. The parameterised test runs the filled box through all seven styles and
 * one unknown value.
 */
#include "UIUtils/Drawing/JVSDUtilitiesDrawing.h"

#include "../UIUtilsTestSupport.h"

#include <ostream>

namespace {

using uiutilstest::colorAt;
using uiutilstest::isNear;

// The sample points below are fixed to this size; a change here moves the edges away from them.
const QRectF box(0, 0, 100, 40);
const QColor whiteColor(Qt::white), redColor(Qt::red), blueColor(Qt::blue), greenColor(Qt::green), clearColor(Qt::transparent);
// Middles of the edges, inside a 2-point line.
const QPointF topMiddle(50, 0.5), bottomMiddle(50, 39.5), leftMiddle(0.5, 20), centre(50, 20), corner(0.25, 0.25);

TEST(JVSDUtilitiesDrawing, BorderRectIgnoresTheOrigin)
{
    // The rect is inset by half the line width so that the stroke stays inside the image: 2 / 2 =
    // 1 on each side leaves 98 by 38. The origin (7, 9) is dropped because the image has its own
    // coordinates.
    EXPECT_EQ(JVSDUtilitiesDrawing::borderRect(QRectF(7, 9, 100, 40), 2), QRectF(1, 1, 98, 38));
}

TEST(JVSDUtilitiesDrawing, BorderImageStrokesEveryEdgeAndRoundsTheStylesCorners)
{
    const pf::Image image = JVSDUtilitiesDrawing::borderImageWithRect(box, whiteColor, redColor, 2, ImageCornerStyle::Default, 8);
    EXPECT_EQ(image.scale(), 2.0);
    EXPECT_EQ(image.size(), box.size());
    for (const QPointF &edge : {topMiddle, bottomMiddle, leftMiddle})
        EXPECT_EQ(colorAt(image, edge), redColor);
    EXPECT_EQ(colorAt(image, centre), whiteColor);
    // With radius 8 the point (0.25, 0.25) lies about 11 from the arc's centre at (8, 8), so it is
    // outside the shape and stays transparent.
    EXPECT_EQ(colorAt(image, corner).alpha(), 0);

    // The radius of 8 is passed again, but style None ignores it, and the line reaches into the
    // corner.
    const pf::Image square = JVSDUtilitiesDrawing::borderImageWithRect(box, whiteColor, redColor, 2, ImageCornerStyle::None, 8);
    EXPECT_EQ(colorAt(square, corner), redColor);
}

TEST(JVSDUtilitiesDrawing, OpenBorderLeavesTheOpenEdgeUndrawn)
{
    const pf::Image openTop =
        JVSDUtilitiesDrawing::openBorderImageWithRect(box, whiteColor, redColor, 2, ImageCornerStyle::OpenTop, 8);
    EXPECT_EQ(colorAt(openTop, topMiddle), whiteColor);
    EXPECT_EQ(colorAt(openTop, bottomMiddle), redColor);
    // Close to the open top the left side is still stroked: only the edge itself is missing, not
    // the ends of the lines next to it.
    EXPECT_EQ(colorAt(openTop, QPointF(0.5, 1)), redColor);

    const pf::Image openBottom =
        JVSDUtilitiesDrawing::openBorderImageWithRect(box, whiteColor, redColor, 2, ImageCornerStyle::OpenBottom, 8);
    EXPECT_EQ(colorAt(openBottom, topMiddle), redColor);
    EXPECT_EQ(colorAt(openBottom, bottomMiddle), whiteColor);
}

TEST(JVSDUtilitiesDrawing, StyleSixAndAboveDrawNothing)
{
    const pf::Image image =
        JVSDUtilitiesDrawing::borderImageWithRect(box, whiteColor, redColor, 2, ImageCornerStyle::NoneOpenBottom, 8);
    // The border call still returns an image of style six, only with nothing painted on it, while
    // the settings cell call below returns a null image. Callers have to tell the two results
    // apart.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(colorAt(image, centre), clearColor);
    EXPECT_TRUE(JVSDUtilitiesDrawing::settingsCellBackgroundImageWithRect(box, whiteColor, redColor, 2,
                                                                          ImageCornerStyle::NoneOpenBottom, 8)
                    .isNull());
}

TEST(JVSDUtilitiesDrawing, SettingsCellBackgroundOpensOnlyStylesFourAndFive)
{
    const auto settings = [](ImageCornerStyle style) {
        return JVSDUtilitiesDrawing::settingsCellBackgroundImageWithRect(box, whiteColor, redColor, 2, style, 8);
    };
    // The open styles lose one edge. Top and Bottom below round the same corners as OpenBottom and
    // OpenTop but keep all four edges.
    EXPECT_EQ(colorAt(settings(ImageCornerStyle::OpenBottom), bottomMiddle), whiteColor);
    EXPECT_EQ(colorAt(settings(ImageCornerStyle::OpenTop), topMiddle), whiteColor);
    EXPECT_EQ(colorAt(settings(ImageCornerStyle::Top), bottomMiddle), redColor);
    EXPECT_EQ(colorAt(settings(ImageCornerStyle::Bottom), topMiddle), redColor);
}

// One style with the colours expected at three sample points; the left edge and the centre are the
// same for every style and are checked in the test itself.
struct FilledCase
{
    const char *name;
    ImageCornerStyle style;
    QColor cornerColor; // background outside a rounded corner, stroke in a square one
    QColor top;
    QColor bottom;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failures instead
// of its raw bytes.
void PrintTo(const FilledCase &c, std::ostream *os)
{
    *os << c.name;
}

class JVSDUtilitiesDrawingFilledTest : public ::testing::TestWithParam<FilledCase>
{
};

TEST_P(JVSDUtilitiesDrawingFilledTest, StrokeRingAroundTheFillWithOpenEdgesFilled)
{
    const FilledCase &c = GetParam();
    const pf::Image image = JVSDUtilitiesDrawing::roundedRectImageWithRect(box, blueColor, redColor, whiteColor, 2, 8, c.style);
    // The bitmap has no alpha, so what lies outside a rounded corner must be painted in the
    // background colour; it cannot be left clear.
    EXPECT_FALSE(image.bitmap().hasAlphaChannel());
    EXPECT_EQ(colorAt(image, corner), c.cornerColor);
    EXPECT_EQ(colorAt(image, topMiddle), c.top);
    EXPECT_EQ(colorAt(image, bottomMiddle), c.bottom);
    EXPECT_EQ(colorAt(image, leftMiddle), redColor);
    EXPECT_EQ(colorAt(image, centre), whiteColor);
}

// An open edge shows the white fill where the red stroke would be: OpenBottom gives red at the top
// and white at the bottom. NoneOpenBottom has square corners, so its corner is red, and it is
// drawn here although the border calls draw nothing for it. The unknown value 9 comes out like
// Default.
INSTANTIATE_TEST_SUITE_P(Styles, JVSDUtilitiesDrawingFilledTest,
                         ::testing::Values(FilledCase{"Default", ImageCornerStyle::Default, blueColor, redColor, redColor},
                                           FilledCase{"Top", ImageCornerStyle::Top, blueColor, redColor, redColor},
                                           FilledCase{"Bottom", ImageCornerStyle::Bottom, redColor, redColor, redColor},
                                           FilledCase{"None", ImageCornerStyle::None, redColor, redColor, redColor},
                                           FilledCase{"OpenBottom", ImageCornerStyle::OpenBottom, blueColor, redColor, whiteColor},
                                           FilledCase{"OpenTop", ImageCornerStyle::OpenTop, redColor, whiteColor, redColor},
                                           FilledCase{"NoneOpenBottom", ImageCornerStyle::NoneOpenBottom, redColor, redColor,
                                                      whiteColor},
                                           FilledCase{"Unknown", ImageCornerStyle(9), blueColor, redColor, redColor}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(JVSDUtilitiesDrawing, SelectedShapeIsFilledAndTheCornersGetTheBackground)
{
    // Top rounds only the upper corners, so the upper left sample shows the blue background while
    // the lower left one, at y 39.75, is already green fill.
    const pf::Image rounded =
        JVSDUtilitiesDrawing::selectedRoundedRectImageWithRect(box, blueColor, greenColor, 8, ImageCornerStyle::Top);
    EXPECT_EQ(colorAt(rounded, corner), blueColor);
    EXPECT_EQ(colorAt(rounded, centre), greenColor);
    EXPECT_EQ(colorAt(rounded, QPointF(0.25, 39.75)), greenColor);
}

TEST(JVSDUtilitiesDrawing, OutlineLeavesTheInsideClear)
{
    const pf::Image image =
        JVSDUtilitiesDrawing::unfilledRoundedRectImageWithRect(box, redColor, 1, 8, ImageCornerStyle::None);
    EXPECT_EQ(colorAt(image, QPointF(50, 0.5)), redColor);
    EXPECT_EQ(colorAt(image, centre), clearColor);
}

TEST(JVSDUtilitiesDrawing, SideBySideImagesShareTheWidth)
{
    const auto filled = [](const QColor &color) {
        QImage bitmap(4, 4, QImage::Format_ARGB32);
        bitmap.fill(color);
        return pf::Image(bitmap);
    };
    // Three images share 100 points, about 33.3 each, so x 5, 50 and 95 fall into the first,
    // second and third. The 4 by 4 bitmaps are stretched to fill their share.
    const pf::Image joined = JVSDUtilitiesDrawing::setToSingleImageWithSize(
        QSizeF(100, 10), QSizeF(10, 10), {filled(redColor), filled(greenColor), filled(blueColor)});
    EXPECT_EQ(joined.size(), QSizeF(100, 10));
    EXPECT_EQ(colorAt(joined, QPointF(5, 5)), redColor);
    EXPECT_EQ(colorAt(joined, QPointF(50, 5)), greenColor);
    EXPECT_EQ(colorAt(joined, QPointF(95, 5)), blueColor);
}

} // namespace
