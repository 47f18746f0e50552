/*
 * Runs NineSlice::patches() over a table of images, caps and targets and compares the result with
 * rectangles worked out by hand. Order counts as well, row by row from the top left, and so does
 * the number of patches when caps or the middle vanish.
 */
#include "Platform/UI/Images/NineSlice.h"

#include <gtest/gtest.h>

using pf::NineSlice;

namespace {

struct SliceCase
{
    const char *name;
    QSizeF image;
    // In QMarginsF order: left, top, right, bottom.
    QMarginsF caps;
    QRectF target;
    qreal pixel; // one image pixel, in points
    QList<NineSlice::Patch> expected;
};

} // namespace

TEST(NineSlice, PatchesKeepCornersAndStretchTheRest)
{
    // In the first case caps of 2 + 4 leave 30 − 6 = 24 points across, and 3 + 1 leave 20 − 4 = 16
    // down. When 6 + 2 must fit into 4, the targets halve to 3 and 1 while the sources stay whole.
    // With two caps of 3 in a width of 4, the right one is cut to 1 and the strip from 2 to 3
    // fills the middle. In the last case the caps use up the width of 1, so the half-point pixel
    // left of the seam is stretched to 299.
    const QList<SliceCase> cases{
        {"stretch both ways", {10, 10}, {2, 3, 4, 1}, {100, 50, 30, 20}, 1,
         {{{0, 0, 2, 3}, {100, 50, 2, 3}},     {{2, 0, 4, 3}, {102, 50, 24, 3}},    {{6, 0, 4, 3}, {126, 50, 4, 3}},
          {{0, 3, 2, 6}, {100, 53, 2, 16}},    {{2, 3, 4, 6}, {102, 53, 24, 16}},   {{6, 3, 4, 6}, {126, 53, 4, 16}},
          {{0, 9, 2, 1}, {100, 69, 2, 1}},     {{2, 9, 4, 1}, {102, 69, 24, 1}},    {{6, 9, 4, 1}, {126, 69, 4, 1}}}},
        {"no caps draws one patch", {10, 10}, {}, {0, 0, 40, 40}, 1, {{{0, 0, 10, 10}, {0, 0, 40, 40}}}},
        {"horizontal caps only", {9, 4}, {4, 0, 4, 0}, {0, 0, 20, 4}, 1,
         {{{0, 0, 4, 4}, {0, 0, 4, 4}}, {{4, 0, 1, 4}, {4, 0, 12, 4}}, {{5, 0, 4, 4}, {16, 0, 4, 4}}}},
        {"caps shrink when the target is too small", {10, 4}, {6, 0, 2, 0}, {0, 0, 4, 4}, 1,
         {{{0, 0, 6, 4}, {0, 0, 3, 4}}, {{8, 0, 2, 4}, {3, 0, 1, 4}}}},
        {"caps larger than the image are clamped, their seam fills the middle", {4, 4}, {3, 0, 3, 0}, {0, 0, 10, 4}, 1,
         {{{0, 0, 3, 4}, {0, 0, 3, 4}}, {{2, 0, 1, 4}, {3, 0, 6, 4}}, {{3, 0, 1, 4}, {9, 0, 1, 4}}}},
        {"caps that meet stretch the pixel at their seam", {1, 2}, {0.5, 0.5, 0.5, 0.5}, {0, 0, 300, 45}, 0.5,
         {{{0, 0, 0.5, 0.5}, {0, 0, 0.5, 0.5}},
          {{0, 0, 0.5, 0.5}, {0.5, 0, 299, 0.5}},
          {{0.5, 0, 0.5, 0.5}, {299.5, 0, 0.5, 0.5}},
          {{0, 0.5, 0.5, 1}, {0, 0.5, 0.5, 44}},
          {{0, 0.5, 0.5, 1}, {0.5, 0.5, 299, 44}},
          {{0.5, 0.5, 0.5, 1}, {299.5, 0.5, 0.5, 44}},
          {{0, 1.5, 0.5, 0.5}, {0, 44.5, 0.5, 0.5}},
          {{0, 1.5, 0.5, 0.5}, {0.5, 44.5, 299, 0.5}},
          {{0.5, 1.5, 0.5, 0.5}, {299.5, 44.5, 0.5, 0.5}}}},
    };
    for (const SliceCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<NineSlice::Patch> patches = NineSlice::patches(c.image, c.caps, c.target, c.pixel);
        // A wrong count ends the test here, before the loop could index past the end of the
        // shorter list.
        ASSERT_EQ(patches.size(), c.expected.size());
        for (qsizetype i = 0; i < patches.size(); ++i) {
            EXPECT_EQ(patches[i].source, c.expected[i].source) << "patch " << i;
            EXPECT_EQ(patches[i].target, c.expected[i].target) << "patch " << i;
        }
    }
}
