#include "UICommon/Segmented/JurvanSegmentedGeometry.h"
#include "UICommon/UICommonTestSupport.h"

namespace {

struct TitleCase
{
    const char *name;
    QSizeF fitting;
    QSizeF segment;
    qint64 alignment;
    QRectF title;
    QRectF badge;
};

void PrintTo(const TitleCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class SegmentTitleTest : public ::testing::TestWithParam<TitleCase>
{
};

} // namespace

// The title's fitting size rounded up and centred vertically; the badge 18 points square, centred
// on the title's top edge and reaching 3 points over its right edge (its left edge when the title
// is right-aligned), never further over the title.
TEST_P(SegmentTitleTest, TitleAndBadgeFollowTheAlignment)
{
    const TitleCase &c = GetParam();
    const QRectF title = JurvanSegmentedGeometry::titleFrame(c.fitting, c.segment, c.alignment);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(JurvanSegmentedGeometry::badgeFrame(title, c.alignment), c.badge);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, SegmentTitleTest,
    ::testing::Values(
        TitleCase{"Left", {56.2, 20.3}, {81, 40}, 0, {0, 10, 57, 21}, {54, 1, 18, 18}},
        TitleCase{"Centred", {56.2, 20.3}, {81, 40}, 1, {12, 10, 57, 21}, {66, 1, 18, 18}},
        TitleCase{"Right", {56.2, 20.3}, {81, 40}, 2, {24, 10, 57, 21}, {9, 1, 18, 18}},
        TitleCase{"OtherValuesPlaceLeft", {56.2, 20.3}, {81, 40}, 7, {0, 10, 57, 21}, {54, 1, 18, 18}},
        TitleCase{"HalvesRoundAwayFromZero", {20, 19}, {81, 40}, 1, {31, 11, 20, 19}, {48, 2, 18, 18}},
        TitleCase{"NoWiderThanTheSegment", {120.4, 20}, {60, 40}, 1, {0, 10, 60, 20}, {57, 1, 18, 18}}),
    [](const ::testing::TestParamInfo<TitleCase> &testCase) { return std::string(testCase.param.name); });

TEST(JurvanSegmentedGeometryTest, IndicatorLiesUnderTheTitleFromTheSegmentsLeftEdge)
{
    EXPECT_EQ(JurvanSegmentedGeometry::indicatorFrame(QRectF(81, 0, 70, 40), 57, 40), QRectF(81, 38, 57, 2));
}

TEST(JurvanSegmentedGeometryTest, ShadowsInsetTheScrollerTenPointsFromEachSide)
{
    EXPECT_EQ(JurvanSegmentedGeometry::scrollerFrame(QSizeF(320, 40), true), QRectF(10, 0, 300, 40));
    EXPECT_EQ(JurvanSegmentedGeometry::scrollerFrame(QSizeF(320, 40), false), QRectF(0, 0, 320, 40));
}
