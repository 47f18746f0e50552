#include "Platform/UI/TableScrollPosition.h"

#include <gtest/gtest.h>

namespace {

using pf::TableScrollPosition;
using Position = pf::TableView::ScrollPosition;

struct ScrollCase
{
    const char *name;
    QRectF row;
    Position position;
    qreal offsetY;
    qreal expected;
};

class TableScrollPositionTest : public ::testing::TestWithParam<ScrollCase>
{
};

// A 400-point table under a 64-point bar, over 50 points of toolbar, scrolling 0 to 2000.
TEST_P(TableScrollPositionTest, PlacesTheRowInThePartTheInsetsLeave)
{
    const TableScrollPosition::Viewport viewport {GetParam().offsetY, 400, QMarginsF(0, 64, 0, 50), -64, 2000};
    EXPECT_EQ(TableScrollPosition::offsetYShowing(GetParam().row, GetParam().position, viewport), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, TableScrollPositionTest,
    ::testing::Values(ScrollCase{"TopUnderTheBar", QRectF(0, 1000, 320, 44), Position::Top, 0, 1000 - 64},
                      ScrollCase{"MiddleOfTheUncoveredPart", QRectF(0, 1000, 320, 44), Position::Middle, 0,
                                 1022 - (400 - 64 - 50) / 2.0 - 64},
                      ScrollCase{"BottomAboveTheToolbar", QRectF(0, 1000, 320, 44), Position::Bottom, 0, 1044 - 400 + 50},
                      ScrollCase{"NoneLeavesAWhollyShownRow", QRectF(0, 100, 320, 44), Position::None, 0, 0},
                      ScrollCase{"NoneScrollsUpToARowAbove", QRectF(0, 100, 320, 44), Position::None, 80, 100 - 64},
                      ScrollCase{"NoneScrollsDownToARowBelow", QRectF(0, 330, 320, 44), Position::None, 0, 374 - 400 + 50},
                      ScrollCase{"NeverPastTheEnd", QRectF(0, 2300, 320, 44), Position::Top, 0, 2000},
                      ScrollCase{"NeverAboveTheTop", QRectF(0, 0, 320, 44), Position::Bottom, 500, -64}),
    [](const ::testing::TestParamInfo<ScrollCase> &testInfo) { return std::string(testInfo.param.name); });

} // namespace
