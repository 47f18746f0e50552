/*
 * Checks the outlines behind the drawing code as pure geometry, without painting: points near the
 * corners tell whether a corner is rounded, and bounding rects tell how far a path reaches. Closed
 * paths come back as an optional that is empty for styles without one, while open paths come back
 * as a plain path that may be empty. The last test covers the limit on the radius of a rounded
 * rect.
 */
#include "UIUtils/Drawing/JVSDUtilitiesPaths.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

const QRectF shapeBox(0, 0, 100, 50);
// Just inside each corner: outside the shape when that corner is rounded with radius 10.
const QPointF topLeft(1, 1), topRight(99, 1), bottomRight(99, 49), bottomLeft(1, 49);

// The left and right corners of an edge are expected to agree, so one flag for the top and one for
// the bottom describe a style.
struct StyleCase
{
    const char *name;
    ImageCornerStyle style;
    bool topRounded;
    bool bottomRounded;
};

void PrintTo(const StyleCase &c, std::ostream *os)
{
    *os << c.name;
}

class JVSDUtilitiesPathsStyleTest : public ::testing::TestWithParam<StyleCase>
{
};

TEST_P(JVSDUtilitiesPathsStyleTest, ClosedPathRoundsTheStylesCorners)
{
    const StyleCase &c = GetParam();
    const std::optional<QPainterPath> path = JVSDUtilitiesPaths::newPathWithRect(shapeBox, c.style, 10);
    // The checks below dereference the optional, so the test has to stop here when it is empty.
    ASSERT_TRUE(path);
    // The arc's centre is at (10, 10) for radius 10, and (1, 1) is about 12.7 away from it:
    // outside when the corner is rounded, inside when it is square.
    EXPECT_EQ(path->contains(topLeft), !c.topRounded);
    EXPECT_EQ(path->contains(topRight), !c.topRounded);
    EXPECT_EQ(path->contains(bottomRight), !c.bottomRounded);
    EXPECT_EQ(path->contains(bottomLeft), !c.bottomRounded);
    EXPECT_TRUE(path->contains(shapeBox.center()));
    // Rounding only cuts corners off, so the path must still touch all four sides of the box.
    EXPECT_EQ(path->boundingRect(), shapeBox);
}

// As closed paths, OpenBottom rounds the same corners as Top, and OpenTop the same as Bottom;
// their open edge matters only for newOpenPathWithRect.
INSTANTIATE_TEST_SUITE_P(Styles, JVSDUtilitiesPathsStyleTest,
                         ::testing::Values(StyleCase{"Default", ImageCornerStyle::Default, true, true},
                                           StyleCase{"Top", ImageCornerStyle::Top, true, false},
                                           StyleCase{"Bottom", ImageCornerStyle::Bottom, false, true},
                                           StyleCase{"None", ImageCornerStyle::None, false, false},
                                           StyleCase{"OpenBottom", ImageCornerStyle::OpenBottom, true, false},
                                           StyleCase{"OpenTop", ImageCornerStyle::OpenTop, false, true}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(JVSDUtilitiesPaths, NoClosedPathForStyleSixOrUnknownStyles)
{
    EXPECT_FALSE(JVSDUtilitiesPaths::newPathWithRect(shapeBox, ImageCornerStyle::NoneOpenBottom, 10));
    EXPECT_FALSE(JVSDUtilitiesPaths::newPathWithRect(shapeBox, ImageCornerStyle(42), 10));
    EXPECT_FALSE(JVSDUtilitiesPaths::newPathWithRect(shapeBox, ImageCornerStyle(-1), 10));
}

TEST(JVSDUtilitiesPaths, OpenPathsRunPastTheOpenEdge)
{
    const QPainterPath openTop = JVSDUtilitiesPaths::newOpenPathWithRect(shapeBox, ImageCornerStyle::OpenTop, 10);
    // Both sides run 1 past the top, from y -1 down to 50, which makes the height 51. The path
    // starts at one end and stops at the other, so no line is drawn across the opening.
    EXPECT_EQ(openTop.boundingRect(), QRectF(0, -1, 100, 51));
    EXPECT_EQ(openTop.elementAt(0), QPointF(0, -1));
    EXPECT_EQ(openTop.currentPosition(), QPointF(100, -1));

    const QPainterPath openBottom = JVSDUtilitiesPaths::newOpenPathWithRect(shapeBox, ImageCornerStyle::OpenBottom, 10);
    EXPECT_EQ(openBottom.boundingRect(), QRectF(0, 0, 100, 51));
    EXPECT_EQ(openBottom.currentPosition(), QPointF(100, 51));

    // Styles without an open path give an empty one here, where newPathWithRect would give no
    // value at all.
    EXPECT_TRUE(JVSDUtilitiesPaths::newOpenPathWithRect(shapeBox, ImageCornerStyle::Default, 10).isEmpty());
    EXPECT_TRUE(JVSDUtilitiesPaths::newOpenPathWithRect(shapeBox, ImageCornerStyle::NoneOpenBottom, 10).isEmpty());
}

TEST(JVSDUtilitiesPaths, RoundedRectRadiusIsLimitedToHalfTheShorterSide)
{
    // The radius of 100 is cut to 50 / 2 = 25. Then (3, 3) is about 31 from the arc's centre at
    // (25, 25) and falls outside, while (1, 25) is 24 away and stays inside.
    const QPainterPath capsule = JVSDUtilitiesPaths::roundedRectPath(shapeBox, JVSDUtilitiesPaths::AllCorners, 100);
    EXPECT_FALSE(capsule.contains(QPointF(3, 3)));
    EXPECT_TRUE(capsule.contains(QPointF(50, 1)));
    EXPECT_TRUE(capsule.contains(QPointF(1, 25)));
    EXPECT_EQ(capsule.boundingRect(), shapeBox);
}

} // namespace
