/*
 * Checks the geometry of a cell with a line of text above two buttons. The static height adds up
 * only the parts that are present, while the layout places hint, text, detail and buttons from
 * their contents and the cell's width.
 */
#include "ViewControllers/Shop/JurvanContactInteractiveTableViewCell.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <gtest/gtest.h>

namespace {

using Cell = JurvanContactInteractiveTableViewCell;

TEST(JurvanContactInteractiveTableViewCellTest, TheHeightCountsTheLineAndTheButtons)
{
    const QMarginsF inset = Cell::defaultTextInset();
    EXPECT_EQ(inset, QMarginsF(15, 10, 15, 15));
    // Taken from the font at run time, because line heights differ between machines, and rounded
    // up to match the height method.
    const qreal line = PointRounding::up(pf::Font::lineHeight(pf::Font::system(15)));
    // With neither text nor buttons even the insets are dropped. The gap of 7 points counts only
    // when both are there.
    EXPECT_EQ(Cell::heightWithHasText(false, false, inset), 0);
    EXPECT_EQ(Cell::heightWithHasText(false, true, inset), 10 + 30 + 15);
    EXPECT_EQ(Cell::heightWithHasText(true, false, inset), 10 + line + 15);
    EXPECT_EQ(Cell::heightWithHasText(true, true, inset), 10 + line + 7 + 30 + 15);
}

// 140-point buttons fit side by side at 320 points; at 280 they would overlap and share the
// width instead.
TEST(JurvanContactInteractiveTableViewCellTest, OverlappingButtonsShareTheWidth)
{
    // At 320 points 290 remain inside the insets, so two buttons of 140 leave a gap of 10. At 280
    // the right one would start at 125, before the left one ends at 155, so each gets (250 - 10) /
    // 2 = 120.
    struct Case {
        qreal width;
        QRectF left, right;
    } cases[] = {{320, {15, 10, 140, 30}, {165, 10, 140, 30}}, {280, {15, 10, 120, 30}, {145, 10, 120, 30}}};
    for (const Case &c : cases) {
        Cell cell;
        // Both titles are needed, since a button without one gets an empty frame.
        cell.leftButton()->setTitle(QStringLiteral("发消息"));
        cell.rightButton()->setTitle(QStringLiteral("打电话"));
        cell.setFrame(QRectF(0, 0, c.width, 55));
        cell.layoutIfNeeded();
        EXPECT_EQ(cell.leftButton()->frame(), c.left) << c.width;
        EXPECT_EQ(cell.rightButton()->frame(), c.right) << c.width;
        EXPECT_EQ(cell.rightButton()->cornerRadius(), 15);
    }
}

TEST(JurvanContactInteractiveTableViewCellTest, TheLineFollowsTheHintAndALongTextLeavesTheDetailNoRoom)
{
    Cell cell;
    cell.hintLabel()->setText(QStringLiteral("联系人："));
    cell.textLabel()->setText(QStringLiteral("云溪县城南桂花巷十二号溪畔阿明的茶叶小铺店主本人"));
    cell.detailTextLabel()->setText(QStringLiteral("（店主）"));
    cell.setFrame(QRectF(0, 0, 320, 60));
    cell.layoutIfNeeded();
    const QRectF hint = cell.hintLabel()->frame();
    const QRectF text = cell.textLabel()->frame();
    EXPECT_EQ(hint.topLeft(), QPointF(15, 10));
    EXPECT_EQ(text.topLeft(), QPointF(hint.right(), 10));
    // The 290 points are the cell's 320 less 15 on each side. The text takes all that the hint
    // leaves, so the detail ends up with width 0.
    EXPECT_EQ(text.width(), 290 - hint.width()) << "cut to the width left after the hint";
    EXPECT_EQ(cell.detailTextLabel()->frame().width(), 0);
    EXPECT_TRUE(cell.leftButton()->frame().isEmpty()) << "a button without a title takes no room";
}

} // namespace
