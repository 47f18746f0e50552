#include "UICommon/Containers/ArticleContainerSlots.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Range = ArticleContainerSlots::Range;

TEST(ArticleContainerSlotsTest, SlotsFollowOneAnother)
{
    EXPECT_EQ(ArticleContainerSlots::slotHeight(40, true, true), 55);
    EXPECT_EQ(ArticleContainerSlots::slotHeight(40, true, false), 40);
    EXPECT_EQ(ArticleContainerSlots::slotHeight(39, false, true), 39);

    ArticleContainerSlots table;
    table.assign({55.5f, 40.25f, 115});
    EXPECT_EQ(table.yPos(), std::vector<float>({0, 55.5f, 95.75f}));
    EXPECT_EQ(table.contentHeight(), 210.75);
    table.assign({10, 10, 10, 10, 10});
    EXPECT_EQ(table.count(), 5) << "a longer list has lists of its own length";
    table.resize(2);
    EXPECT_EQ(table.viewHeight(), std::vector<float>({0, 0}));
    EXPECT_EQ(table.contentHeight(), 0);
}

TEST(ArticleContainerSlotsTest, WindowsMeetTheSlotsTheyCover)
{
    ArticleContainerSlots table;
    table.assign({100, 100, 100, 100}); // 0-100, 100-200, 200-300, 300-400
    const struct {
        double top, bottom;
        std::optional<Range> range;
    } cases[] = {
        {0, 150, Range{0, 1}},
        {150, 250, Range{1, 2}},
        {100, 200, Range{1, 1}},   // edges belong to the slot that starts there
        {250, 400, Range{2, 3}},
        {0, 400, Range{0, 3}},
        {350, 360, Range{3, 3}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(table.slotsInWindow(c.top, c.bottom), c.range) << c.top << "-" << c.bottom;
    EXPECT_EQ(ArticleContainerSlots().slotsInWindow(0, 100), std::nullopt) << "no slots";
}

} // namespace
