#include "Platform/UI/TableSectionViews.h"

#include <gtest/gtest.h>

namespace {

struct PinCase
{
    const char *name;
    bool header;
    qreal visibleTop;
    qreal expectedTop;
};

class TableSectionPinningTest : public ::testing::TestWithParam<PinCase>
{
};

// A section whose 30-point header sits at 200, its rows from 230 to 630, its 20-point footer
// at 630; 400 points show.
TEST_P(TableSectionPinningTest, PinsWhileTheSectionsRowsShow)
{
    const QRectF rect = GetParam().header ? QRectF(0, 200, 320, 30) : QRectF(0, 630, 320, 20);
    const QRectF pinned = pf::TableSectionViews::pinnedFrame(rect, GetParam().header, 230, 630, GetParam().visibleTop,
                                                             GetParam().visibleTop + 400);
    EXPECT_EQ(pinned, QRectF(0, GetParam().expectedTop, 320, rect.height()));
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, TableSectionPinningTest,
    ::testing::Values(PinCase{"HeaderInItsPlaceBelowTheTop", true, 100, 200},
                      PinCase{"HeaderAtTheTopWhileRowsShow", true, 300, 300},
                      PinCase{"HeaderPushedUpAsTheRowsEnd", true, 620, 600},
                      PinCase{"FooterAtTheBottomWhileRowsShow", false, 0, 380},
                      PinCase{"FooterNeverAboveTheRows", false, -300, 230},
                      PinCase{"FooterInItsPlaceAboveTheBottom", false, 400, 630}),
    [](const ::testing::TestParamInfo<PinCase> &testInfo) { return std::string(testInfo.param.name); });

} // namespace
