/*
 * Checks that a bordered view keeps its four line views in front of its content and places and
 * hides them by side. Content arrives both through the parent argument and through addSubview,
 * because either way could put it over the lines.
 */
#include "ViewControllers/Forum/Secondhand/BorderView.h"

#include "SecondhandTestSupport.h"

namespace {

using BorderViewTest = secondhandtest::SecondhandCellsTest;

} // namespace

TEST_F(BorderViewTest, LinesStayAboveTheContentAndHideBySide)
{
    BorderView panel(QRectF(0, 0, 100, 50));
    auto *content = new pf::View(QRectF(0, 0, 100, 50), &panel);
    auto *later = new pf::View;
    panel.addSubview(later);
    const QList<pf::View *> order = panel.subviews();
    EXPECT_LT(order.indexOf(content), order.indexOf(panel.topSeparator()));
    EXPECT_LT(order.indexOf(later), order.indexOf(panel.topSeparator()));

    // Lines lie inside the bounds: in a 100 × 50 panel the right one starts at 100 - 1 = 99 and
    // the bottom one at 50 - 1 = 49.
    panel.setBorderWidth(1);
    panel.layoutIfNeeded();
    EXPECT_EQ(panel.topSeparator()->frame(), QRectF(0, 0, 100, 1));
    EXPECT_EQ(panel.bottomSeparator()->frame(), QRectF(0, 49, 100, 1));
    EXPECT_EQ(panel.leftSeparator()->frame(), QRectF(0, 0, 1, 50));
    EXPECT_EQ(panel.rightSeparator()->frame(), QRectF(99, 0, 1, 50));

    panel.setBorderStyle(QMarginsF(1, 0, 1, 1)); // left, top, right, bottom: no top line
    EXPECT_TRUE(panel.topSeparator()->isHidden());
    EXPECT_FALSE(panel.leftSeparator()->isHidden());
    EXPECT_FALSE(panel.bottomSeparator()->isHidden());
    EXPECT_FALSE(panel.rightSeparator()->isHidden());
}
