// The briefs header of a chat group: layout and height from its lines, the pull stop, the group
// set once; shot as a table's header at 320 × 568 to build/tests/screenshots/, at rest and pulled.
#include "ViewControllers/Shared/Chat/JurvanUBTHGroupView.h"

#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Model/JurvanGroup.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"

#include <gtest/gtest.h>

namespace {

// All groups made here share the id 88, so the tests tell them apart by object and by name.
std::shared_ptr<JurvanGroup> group(const QString &name, const QString &desc, const QString &imageId)
{
    auto made = std::make_shared<JurvanGroup>();
    made->groupId = QStringLiteral("88");
    made->name = name;
    made->desc = desc;
    made->imageId = imageId;
    return made;
}

class GroupRows : public pf::TableViewDataSource
{
public:
    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return 8; }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath) override
    {
        auto *cell = new pf::TableViewCell;
        cell->setBackgroundColor(Qt::white);
        auto *label = new pf::Label;
        label->setFrame(QRectF(15, 0, 290, 44));
        label->setText(QStringLiteral("群成员 %1").arg(indexPath.row() + 1));
        cell->addSubview(label);
        return cell;
    }
};

class JurvanUserBriefsTableHeaderViewTest : public forumtest::ForumCellsTest
{
};

TEST_F(JurvanUserBriefsTableHeaderViewTest, LinesLayOutUnderTheRingAndSizeTheHeader)
{
    JurvanUBTHGroupView header;
    // 137 down to the texts plus 32 below them gives 169 with no text height.
    EXPECT_EQ(header.sizeThatFits(QSizeF(320, 0)), QSizeF(320, 169)) << "no text";
    header.setFrame(QRectF(0, 0, 320, 169));
    header.layoutIfNeeded();
    // The backdrop is 425 high and ends at the header's bottom, so it starts at 169 - 425 = -256
    // and reaches far above the header.
    EXPECT_EQ(header.backgroundImageView()->frame(), QRectF(0, 169 - 425, 320, 425));
    // Centred: (320 - 90) / 2 = 115.
    EXPECT_EQ(header.ringImageView()->frame(), QRectF(115, 35, 90, 90));
    // In the ring's coordinates, (90 - 75) / 2 = 7.5 on each side; a radius of half the width
    // makes it a circle.
    EXPECT_EQ(header.avatarImageView()->frame(), QRectF(7.5, 7.5, 75, 75));
    EXPECT_EQ(header.avatarImageView()->cornerRadius(), 37.5);
    // Inset 15 at both sides, so 290 wide, and 12 below the ring's bottom at 125.
    EXPECT_EQ(header.textsWrapView()->frame(), QRectF(15, 137, 290, 0));

    header.setGroup(group(QStringLiteral("老街茶友群"), QStringLiteral("一行"), QString()));
    const qreal oneLine = header.sizeThatFits(QSizeF(320, 0)).height();
    header.setGroup(group(QStringLiteral("老街茶友群"),
                          QStringLiteral("每周六上午在东街口茶馆聚会，一起喝茶聊天，交流老街的故事和照片，欢迎街坊邻居加入我们，"
                                         "也欢迎带上家里的老照片来分享。"),
                          QString()));
    header.sizeToFit();
    header.layoutIfNeeded();
    const QRectF detail = header.detailTextLabel()->frame();
    // The longer description adds two lines to the one-line height; the bound is a point lower
    // than that, which leaves slack for rounding.
    EXPECT_GT(header.frame().height(), oneLine + 2 * pf::Font::lineHeight(header.detailTextLabel()->font()) - 1)
        << "a three-line description makes the header taller";
    EXPECT_EQ(detail.top(), header.textLabel()->frame().bottom() + 4);
    EXPECT_EQ(detail.width(), 290);
    EXPECT_EQ(header.subdetailTextLabel()->frame(), QRectF()) << "empty lines take no room";
    EXPECT_EQ(header.textsWrapView()->frame().height(), header.frame().height() - 137 - 32);

    header.subdetailTextLabel()->setText(QStringLiteral("成员 36"));
    header.moreDetailTextLabel()->setText(QStringLiteral("创建于 2023"));
    // The texts were put on the labels directly, not through setGroup, so the layout is requested
    // explicitly.
    header.setNeedsLayout();
    header.layoutIfNeeded();
    const QRectF third = header.subdetailTextLabel()->frame();
    EXPECT_EQ(third.top(), detail.bottom() + 4);
    EXPECT_NEAR(third.center().x(), 145, 0.5) << "centred in the wrapper";
    // This gap differs from the others: the fourth line starts right where the third ends, without
    // the 4 points.
    EXPECT_EQ(header.moreDetailTextLabel()->frame().top(), third.bottom());
}

// userHomeTitleScrollViewDidScroll writes back to the scroll view it is given: a y below -170 is
// raised to -170, so -200 becomes -170, while offsets from -170 upwards stay as they are, x
// included.
TEST_F(JurvanUserBriefsTableHeaderViewTest, ThePullStopsAtItsOffset)
{
    pf::ScrollView scroll(QRectF(0, 0, 320, 400));
    scroll.setContentSize(QSizeF(320, 1000));
    JurvanUBTHGroupView header;
    struct Case
    {
        QPointF offset;
        QPointF after;
    };
    for (const Case &c : {Case{{0, -200}, {0, -170}}, Case{{12, -170}, {12, -170}}, Case{{0, -100}, {0, -100}},
                          Case{{0, 300}, {0, 300}}}) {
        scroll.setContentOffset(c.offset);
        header.userHomeTitleScrollViewDidScroll(&scroll);
        EXPECT_EQ(scroll.contentOffset(), c.after) << c.offset.y();
    }
}

TEST_F(JurvanUserBriefsTableHeaderViewTest, TheSameGroupTwiceChangesNothing)
{
    JurvanUBTHGroupView header;
    auto held = group(QStringLiteral("老街茶友群"), QStringLiteral("喝茶聊天"), QString());
    header.setGroup(held);
    EXPECT_FALSE(header.avatarImageView()->image().isNull()) << "no image id: the placeholder";
    // A text changed by hand shows whether the next setGroup fills the labels again.
    header.textLabel()->setText(QStringLiteral("改过"));
    header.setGroup(held);
    EXPECT_EQ(header.textLabel()->text(), QStringLiteral("改过"));
    // A different object replaces the texts although its groupId is the same 88, and its empty
    // description clears the old one.
    header.setGroup(group(QStringLiteral("河边摄影群"), QString(), QString()));
    EXPECT_EQ(header.textLabel()->text(), QStringLiteral("河边摄影群"));
    EXPECT_EQ(header.detailTextLabel()->text(), QString());
}

TEST_F(JurvanUserBriefsTableHeaderViewTest, OnATableTheBackdropShowsAboveWhenPulled)
{
    pageBar()->setTitle(QStringLiteral("群资料"));
    GroupRows rows;
    auto *table = new pf::TableView(QRectF(0, 64, 320, 504));
    table->setDataSource(&rows);
    root->addSubview(table);
    auto *header = new JurvanUBTHGroupView;
    header->setGroup(group(QStringLiteral("老街茶友群"), QStringLiteral("每周六上午在东街口茶馆聚会，一起喝茶聊天。"),
                           QStringLiteral("avatar.120.120.0.5")));
    // setGroup and sizeToFit come before the header is handed to the table, which then gets a
    // header with its height already set.
    header->sizeToFit();
    table->setTableHeaderView(header);
    table->reloadData();
    // The avatar arrives later; waiting for its size tells it from a placeholder, which is not
    // null either.
    ASSERT_TRUE(waitUntil([&] { return header->avatarImageView()->image().size() == QSizeF(120, 120); }));
    EXPECT_EQ(header->backgroundImageView()->superview(), table) << "behind the header, in the table";
    EXPECT_EQ(header->backgroundImageView()->frame().bottom(), header->frame().bottom());
    const QImage rest = writeShot(QStringLiteral("UserBriefsHeader_group"));
    // The name's line is white on the backdrop; the rows start under the header.
    EXPECT_TRUE(uitest::visibleTexts(root).contains(QStringLiteral("老街茶友群")));
    EXPECT_TRUE(uitest::visibleTexts(root).contains(QStringLiteral("群成员 1")));
    // Shots have two pixels per point: this is 20 points from the left and 20 below the table's
    // top, clear of the ring.
    const QColor sky(rest.pixel(40, 2 * (64 + 20)));
    EXPECT_GT(sky.blue(), sky.red()) << "the backdrop behind the header";

    table->setContentOffset(QPointF(0, -200));
    header->userHomeTitleScrollViewDidScroll(table);
    EXPECT_EQ(table->contentOffset().y(), -170);
    const QImage pulled = writeShot(QStringLiteral("UserBriefsHeader_group_pulled"));
    // At -170 the header starts 170 points below the table's top, so a point 100 below that top
    // lies 70 above the header.
    const QColor above(pulled.pixel(320, 2 * (64 + 100)));
    EXPECT_GT(above.blue(), above.red()) << "the backdrop shows above the header";
}

} // namespace
