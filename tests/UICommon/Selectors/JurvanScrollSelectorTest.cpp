#include "UICommon/Selectors/JurvanScrollSelector.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScrollView.h"
#include "UICommon/Selectors/JurvanScrollSelectorItem.h"
#include "UICommon/Selectors/ScrollSelectorGeometry.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

namespace {

TEST(ScrollSelectorGeometryTest, TitlesSitTwentyPointsApartAndShadowsFollowTheOffset)
{
    const QList<QRectF> frames = ScrollSelectorGeometry::frames({40, 59.2, 50}, 44);
    EXPECT_EQ(frames, QList<QRectF>({{0, 0, 40, 44}, {60, 0, 60, 44}, {140, 0, 50, 44}}));
    EXPECT_EQ(ScrollSelectorGeometry::contentWidth(frames), 190);
    EXPECT_EQ(ScrollSelectorGeometry::contentWidth({}), 0);

    struct Case
    {
        qreal offset, content, view;
        bool leftHidden, rightHidden;
    };
    const Case cases[] = {
        {0, 190, 300, true, true},  // narrower than the view
        {0, 600, 300, true, false}, // fully left
        {120, 600, 300, false, false},
        {300, 600, 300, false, true}, // fully right
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ScrollSelectorGeometry::leftShadowHidden(c.offset), c.leftHidden) << c.offset;
        EXPECT_EQ(ScrollSelectorGeometry::rightShadowHidden(c.offset, c.content, c.view), c.rightHidden) << c.offset;
    }
    EXPECT_EQ(ScrollSelectorGeometry::visibleRect(QSizeF(300, 44), QPointF(-40, 0), 600).x(), 0);
    EXPECT_EQ(ScrollSelectorGeometry::visibleRect(QSizeF(300, 44), QPointF(400, 0), 600).x(), 300);
}

class Column : public JurvanScrollSelectorDelegate
{
public:
    void jurvanScrollSelectorDidSelectTitleAtIndexPath(JurvanScrollSelector *, const pf::IndexPath &indexPath) override
    {
        rows.append(indexPath.row());
    }
    QList<int> rows;
};

TEST(JurvanScrollSelectorTest, ShowsTitlesInSightRecyclesThemAndColoursTheSelection)
{
    JurvanSDSkinManager &skin = JurvanSDSkinManager::sharedInstance();
    JurvanScrollSelector selector(QRectF(0, 0, 320, 44));
    Column column;
    selector.setDelegate(&column);
    QStringList titles;
    for (int index = 0; index < 20; ++index)
        titles.append(QStringLiteral("栏目%1").arg(index));
    selector.setTitles(titles);
    ASSERT_TRUE(waitUntil([&] { return selector.titleFrames().size() == 20; }));
    EXPECT_NE(selector.itemAtRow(0), nullptr);
    EXPECT_EQ(selector.itemAtRow(19), nullptr);
    EXPECT_TRUE(selector.leftShadowView()->isHidden());
    EXPECT_FALSE(selector.rightShadowView()->isHidden());
    EXPECT_EQ(selector.itemAtRow(0)->textLabel()->textColor(), skin.getSkinColor("d"));

    selector.titleItemTapped(selector.itemAtRow(2));
    EXPECT_EQ(column.rows, QList<int>({2}));
    EXPECT_EQ(selector.itemAtRow(0)->textLabel()->textColor(), skin.getSkinColor("b"));
    EXPECT_EQ(selector.itemAtRow(2)->textLabel()->textColor(), skin.getSkinColor("d"));

    pf::ScrollView *scroll = selector.scrollView();
    const qsizetype madeViews = scroll->subviews().size();
    scroll->setContentOffset(QPointF(scroll->contentSize().width() - scroll->bounds().width(), 0));
    EXPECT_EQ(selector.itemAtRow(2), nullptr);
    EXPECT_NE(selector.itemAtRow(19), nullptr);
    EXPECT_EQ(scroll->subviews().size(), madeViews); // the views that left were used again
    EXPECT_TRUE(selector.rightShadowView()->isHidden());
    selector.didReceiveMemoryWarning();
    scroll->setContentOffset(QPointF(0, 0));
    ASSERT_NE(selector.itemAtRow(2), nullptr);
    EXPECT_EQ(selector.itemAtRow(2)->textLabel()->textColor(), skin.getSkinColor("d"));

    selector.selectedTitleAtIndexPath(pf::IndexPath(0, 1));
    EXPECT_EQ(column.rows.size(), 1); // the program's choice is not reported
}

} // namespace
