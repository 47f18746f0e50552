#include "UICommon/Grids/JurvanGridActionCell.h"
#include "UICommon/Grids/JurvanGridActionCellItem.h"
#include "UICommon/Grids/JurvanGridActionView.h"
#include "UICommon/Grids/JurvanInterestedGridView.h"
#include "UICommon/Grids/JurvanInterestedGridViewCell.h"
#include "UICommon/Grids/JurvanSimpleGridItem.h"
#include "UICommon/Grids/JurvanSimpleGridView.h"
#include "UICommon/Grids/JurvanSimpleGridViewCell.h"

#include "Core/Model/JurvanRelatedIssue.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include "UICommon/UICommonTestSupport.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<JurvanSimpleGridItem> gridItem(const QString &title)
{
    auto item = std::make_shared<JurvanSimpleGridItem>();
    item->title = title;
    return item;
}

class Tapped : public JurvanSimpleGridViewDelegate, public JurvanInterestedGridViewDelegate, public JurvanGridActionViewDelegate
{
public:
    void simpleGridViewDidSelectedItem(JurvanSimpleGridView *, const std::shared_ptr<JurvanSimpleGridItem> &item) override
    {
        titles.append(item->title);
    }
    void gridViewDidSelectIssueId(JurvanInterestedGridView *, const QString &issueId) override
    {
        issueIds.append(issueId);
    }
    void gridActionViewClickedItemAtIndex(JurvanGridActionView *, quint64 index) override { indexes.append(index); }

    QStringList titles;
    QStringList issueIds;
    QList<quint64> indexes;
};

TEST(JurvanSimpleGridViewTest, ShowsItemsLaysOutTheCellAndReportsTaps)
{
    JurvanSimpleGridView grid(QRectF(0, 0, 320, 100));
    Tapped tapped;
    grid.setDelegate(&tapped);
    const QList<std::shared_ptr<JurvanSimpleGridItem>> items{gridItem(QStringLiteral("我的优惠券")),
                                                            gridItem(QStringLiteral("我的订单"))};
    grid.setItems(items);
    grid.layoutIfNeeded();
    grid.collectionView()->layoutIfNeeded();
    EXPECT_EQ(grid.collectionView()->numberOfItemsInSection(0), 2);
    static_cast<pf::CollectionViewDelegate *>(grid.collectionView()->delegate())
        ->collectionViewDidSelectItemAtIndexPath(grid.collectionView(), pf::IndexPath(0, 1));
    EXPECT_EQ(tapped.titles, QStringList({"我的订单"}));

    JurvanSimpleGridViewCell cell;
    cell.setFrame(QRectF(0, 0, 120, 70));
    cell.setItem(items.first());
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.imageView()->frame(), QRectF(40, 0, 40, 40));
    EXPECT_EQ(cell.textLabel()->frame().topLeft(), QPointF(5, 43));
    EXPECT_EQ(cell.textLabel()->frame().width(), 110);
    EXPECT_EQ(cell.textLabel()->text(), QStringLiteral("我的优惠券"));
    EXPECT_TRUE(cell.imageView()->image().isNull()); // no picture, no placeholder in the base
}

TEST(JurvanInterestedGridViewTest, FitsOneCardHighEmptyAndTwoRowsWithAnyEntry)
{
    JurvanInterestedGridView grid(QRectF(0, 0, 320, 10));
    EXPECT_EQ(grid.sizeThatFits({}), QSizeF(320, 149));
    auto issue = std::make_shared<JurvanRelatedIssue>();
    issue->title = QStringLiteral("溪口老街的清晨");
    grid.setData({issue});
    EXPECT_EQ(grid.bounds().size(), QSizeF(320, 308));
    EXPECT_FALSE(grid.collectionView()->isScrollEnabled());

    Tapped tapped;
    grid.setDelegate(&tapped);
    static_cast<pf::CollectionViewDelegate *>(grid.collectionView()->delegate())
        ->collectionViewDidSelectItemAtIndexPath(grid.collectionView(), pf::IndexPath(0, 0));
    EXPECT_EQ(tapped.issueIds.size(), 1);
    EXPECT_TRUE(tapped.issueIds.first().isNull()); // a nil issue id still reaches the delegate

    JurvanInterestedGridViewCell cell;
    cell.setFrame(QRectF(0, 0, 145, 149));
    cell.setRelatedIssue(issue);
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.imageView()->frame(), QRectF(0, 0, 145, 109));
    EXPECT_EQ(cell.textLabel()->frame(), QRectF(5, 109, 135, 40));
    EXPECT_EQ(cell.textLabel()->text(), issue->title);
}

TEST(JurvanGridActionViewTest, KeyboardSizedPanelEqualItemsAndTaps)
{
    uicommontest::useShippedResources();
    JurvanGridActionView panel(QRectF(0, 300, 10, 10));
    EXPECT_EQ(panel.frame(), QRectF(0, 300, 320, 216));
    EXPECT_EQ(panel.sizeThatFits(QSizeF(1, 1)), QSizeF(320, 216));

    auto camera = JurvanGridActionCellItem::cameraItem();
    auto sameLook = JurvanGridActionCellItem::cameraItem();
    sameLook->type = 7;
    EXPECT_TRUE(JurvanGridActionCellItem::isEqual(camera, sameLook));
    EXPECT_FALSE(JurvanGridActionCellItem::isEqual(camera, JurvanGridActionCellItem::albumItem()));

    JurvanGridActionCell cell;
    cell.setFrame(QRectF(0, 0, 70, 70));
    cell.setItem(camera);
    cell.setItem(sameLook);
    EXPECT_EQ(cell.item(), camera); // an equal item changes nothing
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.imageView()->frame(), QRectF(22.5, 10, 25, 25));
    EXPECT_FALSE(cell.imageView()->image().isNull());

    Tapped tapped;
    panel.setDelegate(&tapped);
    panel.setItems({JurvanGridActionCellItem::emoticonItem(), camera, JurvanGridActionCellItem::albumItem()});
    static_cast<pf::CollectionViewDelegate *>(panel.collectionView()->delegate())
        ->collectionViewDidSelectItemAtIndexPath(panel.collectionView(), pf::IndexPath(0, 2));
    EXPECT_EQ(tapped.indexes, QList<quint64>({2}));
}

} // namespace
