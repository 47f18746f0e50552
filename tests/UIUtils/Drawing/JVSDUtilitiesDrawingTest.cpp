#include "UIUtils/Drawing/JVSDUtilitiesDrawing.h"

#include "../UIUtilsTestSupport.h"

#include <ostream>

namespace {

using uiutilstest::colorAt;
using uiutilstest::isNear;

const QRectF box(0, 0, 100, 40);
const QColor white(Qt::white), red(Qt::red), blue(Qt::blue), green(Qt::green), clear(Qt::transparent);
// Middles of the edges, inside a 2-point line.
const QPointF topMiddle(50, 0.5), bottomMiddle(50, 39.5), leftMiddle(0.5, 20), centre(50, 20), corner(0.25, 0.25);

TEST(JVSDUtilitiesDrawing, BorderRectIgnoresTheOrigin)
{
    EXPECT_EQ(JVSDUtilitiesDrawing::borderRect(QRectF(7, 9, 100, 40), 2), QRectF(1, 1, 98, 38));
}

TEST(JVSDUtilitiesDrawing, BorderImageStrokesEveryEdgeAndRoundsTheStylesCorners)
{
    const pf::Image image = JVSDUtilitiesDrawing::borderImageWithRect(box, white, red, 2, ImageCornerStyle::Default, 8);
    EXPECT_EQ(image.scale(), 2.0);
    EXPECT_EQ(image.size(), box.size());
    for (const QPointF &edge : {topMiddle, bottomMiddle, leftMiddle})
        EXPECT_EQ(colorAt(image, edge), red);
    EXPECT_EQ(colorAt(image, centre), white);
    EXPECT_EQ(colorAt(image, corner).alpha(), 0);

    const pf::Image square = JVSDUtilitiesDrawing::borderImageWithRect(box, white, red, 2, ImageCornerStyle::None, 8);
    EXPECT_EQ(colorAt(square, corner), red);
}

TEST(JVSDUtilitiesDrawing, OpenBorderLeavesTheOpenEdgeUndrawn)
{
    const pf::Image openTop =
        JVSDUtilitiesDrawing::openBorderImageWithRect(box, white, red, 2, ImageCornerStyle::OpenTop, 8);
    EXPECT_EQ(colorAt(openTop, topMiddle), white);
    EXPECT_EQ(colorAt(openTop, bottomMiddle), red);
    EXPECT_EQ(colorAt(openTop, QPointF(0.5, 1)), red);

    const pf::Image openBottom =
        JVSDUtilitiesDrawing::openBorderImageWithRect(box, white, red, 2, ImageCornerStyle::OpenBottom, 8);
    EXPECT_EQ(colorAt(openBottom, topMiddle), red);
    EXPECT_EQ(colorAt(openBottom, bottomMiddle), white);
}

TEST(JVSDUtilitiesDrawing, StyleSixAndAboveDrawNothing)
{
    const pf::Image image =
        JVSDUtilitiesDrawing::borderImageWithRect(box, white, red, 2, ImageCornerStyle::NoneOpenBottom, 8);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(colorAt(image, centre), clear);
    EXPECT_TRUE(JVSDUtilitiesDrawing::settingsCellBackgroundImageWithRect(box, white, red, 2,
                                                                          ImageCornerStyle::NoneOpenBottom, 8)
                    .isNull());
}

TEST(JVSDUtilitiesDrawing, SettingsCellBackgroundOpensOnlyStylesFourAndFive)
{
    const auto settings = [](ImageCornerStyle style) {
        return JVSDUtilitiesDrawing::settingsCellBackgroundImageWithRect(box, white, red, 2, style, 8);
    };
    EXPECT_EQ(colorAt(settings(ImageCornerStyle::OpenBottom), bottomMiddle), white);
    EXPECT_EQ(colorAt(settings(ImageCornerStyle::OpenTop), topMiddle), white);
    EXPECT_EQ(colorAt(settings(ImageCornerStyle::Top), bottomMiddle), red);
    EXPECT_EQ(colorAt(settings(ImageCornerStyle::Bottom), topMiddle), red);
}

struct FilledCase
{
    const char *name;
    ImageCornerStyle style;
    QColor cornerColor; // background outside a rounded corner, stroke in a square one
    QColor top;
    QColor bottom;
};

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
    const pf::Image image = JVSDUtilitiesDrawing::roundedRectImageWithRect(box, blue, red, white, 2, 8, c.style);
    EXPECT_FALSE(image.bitmap().hasAlphaChannel());
    EXPECT_EQ(colorAt(image, corner), c.cornerColor);
    EXPECT_EQ(colorAt(image, topMiddle), c.top);
    EXPECT_EQ(colorAt(image, bottomMiddle), c.bottom);
    EXPECT_EQ(colorAt(image, leftMiddle), red);
    EXPECT_EQ(colorAt(image, centre), white);
}

INSTANTIATE_TEST_SUITE_P(Styles, JVSDUtilitiesDrawingFilledTest,
                         ::testing::Values(FilledCase{"Default", ImageCornerStyle::Default, blue, red, red},
                                           FilledCase{"Top", ImageCornerStyle::Top, blue, red, red},
                                           FilledCase{"Bottom", ImageCornerStyle::Bottom, red, red, red},
                                           FilledCase{"None", ImageCornerStyle::None, red, red, red},
                                           FilledCase{"OpenBottom", ImageCornerStyle::OpenBottom, blue, red, white},
                                           FilledCase{"OpenTop", ImageCornerStyle::OpenTop, red, white, red},
                                           FilledCase{"NoneOpenBottom", ImageCornerStyle::NoneOpenBottom, red, red,
                                                      white},
                                           FilledCase{"Unknown", ImageCornerStyle(9), blue, red, red}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(JVSDUtilitiesDrawing, SelectedShapeIsFilledAndTheCornersGetTheBackground)
{
    const pf::Image rounded =
        JVSDUtilitiesDrawing::selectedRoundedRectImageWithRect(box, blue, green, 8, ImageCornerStyle::Top);
    EXPECT_EQ(colorAt(rounded, corner), blue);
    EXPECT_EQ(colorAt(rounded, centre), green);
    EXPECT_EQ(colorAt(rounded, QPointF(0.25, 39.75)), green);
}

TEST(JVSDUtilitiesDrawing, OutlineLeavesTheInsideClear)
{
    const pf::Image image =
        JVSDUtilitiesDrawing::unfilledRoundedRectImageWithRect(box, red, 1, 8, ImageCornerStyle::None);
    EXPECT_EQ(colorAt(image, QPointF(50, 0.5)), red);
    EXPECT_EQ(colorAt(image, centre), clear);
}

TEST(JVSDUtilitiesDrawing, SideBySideImagesShareTheWidth)
{
    const auto filled = [](const QColor &color) {
        QImage bitmap(4, 4, QImage::Format_ARGB32);
        bitmap.fill(color);
        return pf::Image(bitmap);
    };
    const pf::Image joined = JVSDUtilitiesDrawing::setToSingleImageWithSize(
        QSizeF(100, 10), QSizeF(10, 10), {filled(red), filled(green), filled(blue)});
    EXPECT_EQ(joined.size(), QSizeF(100, 10));
    EXPECT_EQ(colorAt(joined, QPointF(5, 5)), red);
    EXPECT_EQ(colorAt(joined, QPointF(50, 5)), green);
    EXPECT_EQ(colorAt(joined, QPointF(95, 5)), blue);
}

} // namespace
