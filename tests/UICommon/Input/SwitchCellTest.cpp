#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "UICommon/Input/SwitchCell.h"

#include "UICommon/UICommonTestSupport.h"

using SwitchCellTest = ShippedResourcesTest;

TEST_F(SwitchCellTest, HairlinesAddToTheRowsHeight)
{
    const struct {
        int style;
        bool top, bottom;
        qreal height;
    } cases[] = {{0, false, false, 45}, {1, true, false, 45.5}, {2, false, true, 45.5}, {3, true, true, 46}};
    for (const auto &c : cases) {
        SwitchCell cell(QStringLiteral("团购"), c.style);
        EXPECT_EQ(cell.sizeThatFits(QSizeF(320, 0)), QSizeF(320, c.height)) << c.style;
        EXPECT_EQ(cell.topLine() != nullptr, c.top);
        EXPECT_EQ(cell.bottomLine() != nullptr, c.bottom);
        if (cell.bottomLine()) {
            EXPECT_EQ(cell.bottomLine()->frame(), QRectF(0, 45, 320, 0.5)) << "also under a top line";
        }
        if (cell.topLine()) {
            EXPECT_EQ(cell.topLine()->backgroundColor(), skin("k"));
        }
    }
}

TEST_F(SwitchCellTest, PlacesTitleAndSwitchAndRunsTheBlockForTheUser)
{
    SwitchCell cell(QStringLiteral("一个很长很长很长的开关标题文字"), 0);
    EXPECT_EQ(cell.titleLabel()->frame().left(), 15);
    EXPECT_EQ(cell.titleLabel()->frame().width(), cell.titleLabel()->sizeThatFits(QSizeF()).width()) << "never cut";
    EXPECT_EQ(cell.titleLabel()->center().y(), 22.5);
    EXPECT_EQ(cell.titleLabel()->textColor(), QColor(0x43, 0x43, 0x43));
    EXPECT_EQ(cell.switcher()->frame(), QRectF(305 - 51, 22.5 - 15.5, 51, 31));

    cell.switcher()->sendActionsForControlEvents(pf::Control::ValueChanged); // no block: nothing
    QList<bool> seen;
    cell.setBlock([&](SwitchCell *flipped) { seen << flipped->switcher()->isOn(); });
    cell.switcher()->setOn(true);
    EXPECT_TRUE(seen.isEmpty()) << "set in code: not the user's change";
    cell.switcher()->setOn(false);
    cell.switcher()->sendActionsForControlEvents(pf::Control::ValueChanged);
    EXPECT_EQ(seen, QList<bool>({false}));
}
