#include "ViewControllers/Feed/SlideStackRules.h"

#include <gtest/gtest.h>

namespace {

using Rules = SlideStackRules;
using Flick = SlideStackRules::Flick;
constexpr double kWidth = 400;

TEST(SlideStackRules, ADragCarriesACardNoFurtherThanItsRulesAllow)
{
    const struct {
        const char *name;
        qreal delta;
        double carried;
        bool first, down;
        qreal followed;
    } cases[] = {
        {"up within a card", -30, -100, false, false, -30},
        {"up past a whole card", -60, -380, false, false, -20},
        {"back down past the start", 50, -20, false, false, 20},
        {"down within a card", 30, 100, false, true, 30},
        {"down past a whole card", 60, 380, false, true, 20},
        {"back up past the start", -50, 20, false, true, -20},
        {"the first card gives a little", 4, 0, true, false, 4},
        {"and stiffens as it gives", 4, 4, true, false, 2},
        {"but never past eight points", 10, 6, true, false, 2},
        {"and goes up as any card", -30, 0, true, false, -30},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Rules::limitedDelta(c.delta, c.carried, c.first, c.down, kWidth), c.followed) << c.name;
}

TEST(SlideStackRules, AReleaseFlipsPastAThirdOrWithAFlickAlongTheDrag)
{
    const struct {
        double offset;
        bool down;
        double nudged;
    } nudges[] = {{400 + 140, false, 400 + 140 + kWidth / 6}, {400 + 120, false, 400 + 120},
                  {400 + 210, true, 400 + 210 - kWidth / 6}, {400 + 280, true, 400 + 280}};
    for (const auto &c : nudges)
        EXPECT_DOUBLE_EQ(Rules::nudgedOffset(c.offset, kWidth, c.down), c.nudged) << c.offset << (c.down ? " down" : " up");

    EXPECT_EQ(Rules::flickOf(-801), Flick::Up);
    EXPECT_EQ(Rules::flickOf(-800), Flick::None);
    EXPECT_EQ(Rules::flickOf(601), Flick::Down);
    EXPECT_EQ(Rules::flickOf(0), Flick::None);

    const struct {
        bool down;
        Flick flick;
        qint64 released, previous;
        bool back;
    } releases[] = {
        {false, Flick::None, 1, 1, true},  {false, Flick::None, 2, 1, false}, {false, Flick::Up, 1, 1, false},
        {false, Flick::Down, 2, 1, true},  {true, Flick::None, 1, 2, false},  {true, Flick::Down, 2, 2, false},
        {true, Flick::Up, 1, 2, true},     {true, Flick::None, 2, 2, true},
    };
    for (const auto &c : releases)
        EXPECT_EQ(Rules::springsBack(c.down, c.flick, c.released, c.previous), c.back)
            << (c.down ? "down " : "up ") << int(c.flick) << " " << c.released << " from " << c.previous;
}

TEST(SlideStackRules, AScrollEndsOnACardAndSlowsDownToRestThere)
{
    EXPECT_DOUBLE_EQ(Rules::scrollEnd(1, 1.4 * kWidth, kWidth), 2 * kWidth) << "onwards from the card it passed";
    EXPECT_DOUBLE_EQ(Rules::scrollEnd(-1, 1.4 * kWidth, kWidth), 1 * kWidth) << "back from the card ahead";
    EXPECT_DOUBLE_EQ(Rules::scrollEnd(0, 1.6 * kWidth, kWidth), 2 * kWidth) << "to the nearest";
    EXPECT_DOUBLE_EQ(Rules::scrollEnd(3, 100, 0), 0);

    EXPECT_DOUBLE_EQ(Rules::deceleratedOffset(0, 800, 0.2, 0), 0);
    EXPECT_NEAR(Rules::deceleratedOffset(0, 800, 0.2, 0.1), 600, 1e-3) << "half the time, three quarters of the way";
    EXPECT_DOUBLE_EQ(Rules::deceleratedOffset(0, 800, 0.2, 0.5), 800) << "at rest on the end";
    EXPECT_NEAR(Rules::deceleratedOffset(800, 0, 0.2, 0.1), 200, 1e-3);
    EXPECT_DOUBLE_EQ(Rules::deceleratedOffset(400, 400, 0.2, 0.1), 400);
}

// Three visible cards of five: the window keeps the card just passed and never leaves the stack.
TEST(SlideStackRules, TheLoadedCardsFollowTheCurrentOneWithinTheStack)
{
    using Range = Rules::Range;
    const struct {
        qint64 current, visible, count;
        Range loaded;
    } cases[] = {
        {0, 3, 5, {0, 3}}, {1, 3, 5, {0, 4}}, {2, 3, 5, {1, 5}}, {4, 3, 5, {1, 5}},
        {0, 3, 2, {0, 2}}, {1, 3, 2, {0, 2}}, {0, 3, 0, {0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Rules::loadedRange(c.current, c.visible, c.count), c.loaded) << c.current << " of " << c.count;

    const struct {
        double offset;
        qint64 count;
        double clamped;
    } offsets[] = {{-10, 5, 0}, {500, 5, 500}, {1700, 5, 1600}, {300, 1, 0}};
    for (const auto &o : offsets)
        EXPECT_DOUBLE_EQ(Rules::clampedOffset(o.offset, o.count, kWidth), o.clamped) << o.offset;

    using Shade = Rules::Shade;
    const struct {
        qint64 index;
        Shade shade;
    } shades[] = {{1, Shade::None}, {2, Shade::None}, {3, Shade::Next}, {4, Shade::Further}, {9, Shade::Further}};
    for (const auto &s : shades)
        EXPECT_EQ(Rules::shadeOf(s.index, 2), s.shade) << s.index << " with card 2 current";
}

} // namespace
