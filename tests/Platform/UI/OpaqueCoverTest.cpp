/*
 * Checks which bands of a table's bounds still need filling once its rows are drawn, and that a
 * rotated painter gets the whole bounds back.
 */
#include "Platform/UI/OpaqueCover.h"

#include <gtest/gtest.h>

namespace {

using pf::OpaqueCover;

// A table of 100 × 80 points drawn at scale 2, its rows across its width.
TEST(OpaqueCover, OnlyWhatRowsLeaveShowingIsFilled)
{
    struct Case
    {
        const char *name;
        QList<QRectF> rows;
        QList<QRectF> bands;
    };
    const QRectF bounds(0, 0, 100, 80);
    // At scale 2 a row edge at 0.1 points falls on device pixel 0.2 and still counts as meeting
    // its neighbour. An edge at 30.25 falls on 60.5, midway between two pixels, so neither row
    // counts and all 80 points come back. A row 60 wide leaves part of the 100 open, so its band
    // is filled whole.
    const Case cases[] = {
        {"rows on a tenth of a point cover all", {{0, -39.9, 100, 40}, {0, 0.1, 100, 40}, {0, 40.1, 100, 40}}, {}},
        {"a gap between rows", {{0, 0, 100, 30}, {0, 50, 100, 30}}, {{0, 30, 100, 20}}},
        {"past the last row", {{0, 0, 100, 30}}, {{0, 30, 100, 50}}},
        {"a narrower row counts for nothing", {{0, 0, 100, 30}, {0, 30, 60, 50}}, {{0, 30, 100, 50}}},
        {"an edge on half a device pixel counts for nothing", {{0, 0, 100, 30.25}, {0, 30.25, 100, 50}},
         {{0, 0, 100, 80}}},
        {"no rows", {}, {{0, 0, 100, 80}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OpaqueCover::uncoveredBands(bounds, c.rows, QTransform::fromScale(2, 2)), c.bands) << c.name;
}

TEST(OpaqueCover, ARotatedPainterFillsEverything)
{
    const QRectF bounds(0, 0, 100, 80);
    EXPECT_EQ(OpaqueCover::uncoveredBands(bounds, {bounds}, QTransform().rotate(90)), QList<QRectF>{bounds});
}

} // namespace
