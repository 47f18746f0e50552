#include "UICommon/Popover/JurvanPopoverView.h"

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/UiTestSupport.h"
#include "UICommon/Popover/JurvanPopoverPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(JurvanPopoverPlacementTest, KeepsTenPointsFromTheRightAndBottomEdges)
{
    const QRectF host(0, 0, 320, 568);
    struct Case
    {
        const char *name;
        QPointF point;
        QSizeF size;
        QRectF expected;
    };
    const Case cases[] = {
        {"fits", {100, 59}, {110, 90}, {100, 59, 110, 90}},
        {"near the right edge", {300, 59}, {110, 90}, {200, 59, 110, 90}},
        {"near the bottom", {20, 500}, {110, 90}, {20, 468, 110, 90}},
        {"point outside: as proposed", {330, 59}, {110, 90}, {330, 59, 110, 90}},
        {"wider than the host", {5, 5}, {400, 40}, {-90, 5, 400, 40}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(JurvanPopoverPlacement::frame(c.point, c.size, QRectF(), host), c.expected) << c.name;
}

class Chooser : public JurvanPopoverViewDelegate
{
public:
    void jurvanPopoverViewDidSelectRowAtIndexPath(JurvanPopoverView *, const pf::IndexPath &indexPath) override
    {
        rows.append(indexPath.row());
    }
    QList<int> rows;
};

TEST(JurvanPopoverViewTest, OpensUnderThePointReportsRowsAndClosesOnTheMask)
{
    uitest::ImmediateAnimations immediate;
    pf::View host(QRectF(0, 0, 320, 568));
    auto *popover = new JurvanPopoverView(QSizeF(110, 90), {QStringLiteral("群成员"), QStringLiteral("清空")});
    Chooser chooser;
    popover->setDelegate(&chooser);
    popover->setScrollEnabled(false);
    popover->showPopoverAtPoint(QPointF(300, 59), &host);
    EXPECT_EQ(popover->frame(), QRectF(200, 59, 110, 90));
    EXPECT_EQ(popover->imageView()->center().x(), 300); // x 100 of the popover, under the point
    EXPECT_EQ(popover->imageView()->frame().bottom(), 59);
    ASSERT_NE(popover->maskView(), nullptr);
    EXPECT_EQ(popover->maskView()->frame(), host.bounds());
    EXPECT_FALSE(popover->isScrollEnabled());
    popover->tableView()->reloadData();
    EXPECT_EQ(popover->tableView()->numberOfRowsInSection(0), 2);
    EXPECT_EQ(popover->tableView()->rectForRowAtIndexPath(pf::IndexPath(0, 1)).height(), 45);

    static_cast<pf::TableViewDelegate *>(popover->tableView()->delegate())
        ->tableViewDidSelectRowAtIndexPath(popover->tableView(), pf::IndexPath(0, 1));
    EXPECT_EQ(chooser.rows, QList<int>({1}));
    EXPECT_EQ(popover->superview(), &host); // still open

    popover->maskViewTapped();
    uitest::settle();
    EXPECT_EQ(popover->superview(), nullptr);
    EXPECT_EQ(popover->maskView(), nullptr);
    delete popover;
}

} // namespace
