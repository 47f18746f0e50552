#include "Platform/UI/TableScrollPosition.h"

#include <gtest/gtest.h>

namespace {

using pf::TableScrollPosition;
using Position = pf::TableView::ScrollPosition;

struct Case
{
    const char *name;
    QRectF row;
    Position position;
    qreal offsetY;
    qreal expected;
};

class TableScrollPositionTest : public ::testing::TestWithParam<Case>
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
    ::testing::Values(Case{"TopUnderTheBar", QRectF(0, 1000, 320, 44), Position::Top, 0, 1000 - 64},
                      Case{"MiddleOfTheUncoveredPart", QRectF(0, 1000, 320, 44), Position::Middle, 0,
                           1022 - (400 - 64 - 50) / 2.0 - 64},
                      Case{"BottomAboveTheToolbar", QRectF(0, 1000, 320, 44), Position::Bottom, 0, 1044 - 400 + 50},
                      Case{"NoneLeavesAWhollyShownRow", QRectF(0, 100, 320, 44), Position::None, 0, 0},
                      Case{"NoneScrollsUpToARowAbove", QRectF(0, 100, 320, 44), Position::None, 80, 100 - 64},
                      Case{"NoneScrollsDownToARowBelow", QRectF(0, 330, 320, 44), Position::None, 0, 374 - 400 + 50},
                      Case{"NeverPastTheEnd", QRectF(0, 2300, 320, 44), Position::Top, 0, 2000},
                      Case{"NeverAboveTheTop", QRectF(0, 0, 320, 44), Position::Bottom, 500, -64}),
    [](const ::testing::TestParamInfo<Case> &testInfo) { return std::string(testInfo.param.name); });

} // namespace
