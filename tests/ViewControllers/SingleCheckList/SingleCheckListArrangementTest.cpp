/*
 * Tests the frame arithmetic of the list screen and the bookkeeping of the keyboard inset with
 * plain numbers, without a window. The arrangement functions are static, so each case stands
 * alone, while the follower keeps state and its steps build on one another.
 */
#include "ViewControllers/BaseViewController/KeyboardInsetFollower.h"
#include "ViewControllers/SingleCheckList/SingleCheckListArrangement.h"

#include <gtest/gtest.h>

namespace {

using Arrangement = SingleCheckListArrangement;

TEST(SingleCheckListArrangementTest, TheTwoStates)
{
    // The bar starts at the top inset of 64 and is 50 high, so the table starts at 114 and gets
    // 568 - 114 = 454.
    const auto normal = Arrangement::screen(Arrangement::Normal, 320, 568, 64);
    ASSERT_TRUE(normal);
    EXPECT_FALSE(normal->showsButtons);
    EXPECT_FALSE(normal->showsHeader);
    EXPECT_EQ(normal->searchBarView, QRectF(0, 64, 320, 50));
    EXPECT_EQ(normal->table, QRectF(0, 114, 320, 454));

    // The bar moves up by 50.5, from 64 to 13.5, and the table gains the same: 454 + 50.5 = 504.5.
    const auto searching = Arrangement::screen(Arrangement::Searching, 320, 568, 64);
    ASSERT_TRUE(searching);
    EXPECT_TRUE(searching->showsButtons);
    EXPECT_TRUE(searching->showsHeader);
    EXPECT_EQ(searching->searchBarView, QRectF(0, 13.5, 320, 50)) << "the bar's lowest half point stays in sight";
    EXPECT_EQ(searching->table, QRectF(0, 63.5, 320, 504.5));

    // A number that is neither state yields no arrangement at all, so callers must test the
    // result.
    EXPECT_FALSE(Arrangement::screen(2, 320, 568, 64));
    EXPECT_FALSE(Arrangement::screen(-1, 320, 568, 64));
}

TEST(SingleCheckListArrangementTest, TheFieldRunsTenPointsUnderEachShownButton)
{
    const struct {
        bool left, right;
        QRectF leftButton, rightButton, field;
    } cases[] = {
        {false, false, {}, {}, {0, 0, 320, 50}},
        {true, false, {0, 0, 51, 50}, {}, {41, 0, 279, 50}},
        {false, true, {}, {269, 0, 51, 50}, {0, 0, 279, 50}},
        {true, true, {0, 0, 51, 50}, {269, 0, 51, 50}, {41, 0, 238, 50}},
    };
    for (const auto &c : cases) {
        // With both buttons, the field runs from 51 - 10 = 41 to 269 + 10 = 279, which leaves a
        // width of 238.
        const Arrangement::SearchBar frames = Arrangement::searchBar(320, 50, c.left, c.right);
        EXPECT_EQ(frames.leftButton, c.leftButton) << c.left << c.right;
        EXPECT_EQ(frames.rightButton, c.rightButton) << c.left << c.right;
        EXPECT_EQ(frames.searchBar, c.field) << c.left << c.right;
    }
}

TEST(KeyboardInsetFollowerTest, TheInsetFollowsTheKeyboardWithoutAddingItTwice)
{
    KeyboardInsetFollower follower;
    const struct {
        bool shows;
        qreal height;
        qreal change;
        qreal added;
    } steps[] = {
        {true, 216, 216, 216},
        {true, 216, 0, 216},    // "will show" again at the same height
        {true, 252, 36, 252},   // a taller keyboard adds the difference
        {false, 0, -252, 0},
        {false, 0, 0, 0},       // a second hide takes nothing more
        {true, 216, 216, 216},
    };
    for (const auto &step : steps) {
        // Both calls return the signed change to apply, not the new total.
        const qreal change = step.shows ? follower.willShow(step.height) : follower.willHide();
        EXPECT_EQ(change, step.change) << step.shows << step.height;
        EXPECT_EQ(follower.added(), step.added);
    }
}

} // namespace
