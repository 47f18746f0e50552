#include "UICommon/Cells/JurvanActionCellView.h"
#include "UICommon/Cells/JurvanTableCellsView.h"

#include "UICommon/UICommonTestSupport.h"

namespace {

using TableCellsViewTest = ShippedResourcesTest;

TEST_F(TableCellsViewTest, StacksTheRowsAndRunsTheTappedOne)
{
    JurvanTableCellsView view(QRectF(0, 0, 320, 10));
    QList<JurvanActionCellView *> rows;
    QStringList tapped;
    for (const char *carrier : {"中国移动", "中国联通", "中国电信"}) {
        auto *row = new JurvanActionCellView;
        row->setActionBlock([&tapped, carrier](JurvanActionCellView *) { tapped << carrier; });
        rows << row;
    }
    view.setCells(rows);
    const qreal rowHeight = rows.first()->sizeThatFits(QSizeF(320, 0)).height();
    EXPECT_EQ(view.frame().height(), 3 * rowHeight) << "as tall as the rows";
    view.layoutIfNeeded();
    EXPECT_EQ(rows.at(1)->frame(), QRectF(0, rowHeight, 320, rowHeight));

    view.handleTapAt(QPointF(100, rowHeight * 1.5));
    view.handleTapAt(QPointF(100, rowHeight * 3 + 5));
    EXPECT_EQ(tapped, QStringList({"中国联通"})) << "below the rows nothing runs";

    rows.at(2)->setActionBlock(nullptr);
    view.handleTapAt(QPointF(100, rowHeight * 2.5));
    EXPECT_EQ(tapped.size(), 1) << "a row without action does nothing";

    view.setBackgroundColor(Qt::yellow);
    EXPECT_EQ(rows.at(0)->backgroundColor(), QColor(Qt::yellow));
}

TEST_F(TableCellsViewTest, TheSameRowsAgainChangeNothing)
{
    JurvanTableCellsView view(QRectF(0, 0, 320, 10));
    auto *row = new JurvanActionCellView;
    view.setCells({row});
    view.setFrame(QRectF(0, 0, 320, 99));
    view.setCells({row});
    EXPECT_EQ(view.frame().height(), 99) << "not rebuilt, not resized";
    view.setCells({});
    EXPECT_EQ(view.frame().height(), 0);
    EXPECT_TRUE(view.cellsWrapperView()->subviews().isEmpty());
}

} // namespace
