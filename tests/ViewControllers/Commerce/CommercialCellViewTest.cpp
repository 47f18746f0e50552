// The commerce product row at 320 points: picture, name, price above the statistics, and the
// statistics in thirds (left, centred, right).
#include "ViewControllers/FrameTestSupport.h"

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Commerce/CommercialCellView.h"

namespace {

TEST(CommercialCellViewTest, LaysTheStatisticsOutInThirdsUnderThePrice)
{
    CommercialCellView cell;
    EXPECT_EQ(cell.sizeThatFits(QSizeF()), QSizeF(320, 95));
    cell.setFrame(QRectF(QPointF(), cell.sizeThatFits(QSizeF())));
    cell.setTitle(QStringLiteral("招牌骨汤面"));
    cell.setPrice(18.0, 20.0);
    cell.setFinishTotal(210, 31, QStringLiteral("350米"));
    cell.layoutIfNeeded();

    EXPECT_EQ(cell.imageView()->frame(), QRectF(15, 10, 75, 75)); // insets 15 at the left, 10 at the top
    const QRectF sold = cell.soldLabel()->frame();
    const QRectF comments = cell.commentsCountLabel()->frame();
    const QRectF distance = cell.distanceLabel()->frame();
    const qreal textLeft = 15 + 75 + cell.imageViewRightGap();
    const qreal third = std::round((cell.contentRect().right() - textLeft) / 3);
    EXPECT_EQ(cell.soldLabel()->text(), QStringLiteral("成交 210"));
    EXPECT_EQ(cell.commentsCountLabel()->text(), QStringLiteral("评价数 31"));
    EXPECT_EQ(sold.left(), textLeft);
    EXPECT_EQ(sold.bottom(), 85);
    EXPECT_NEAR(comments.center().x(), textLeft + third * 1.5, 1);
    EXPECT_EQ(distance.right(), cell.contentRect().right());
    EXPECT_EQ(cell.detailTextLabel()->frame().bottom(), sold.top() - cell.betweenTextLabelsGap());
    EXPECT_TRUE(cell.detailTextLabel()->text().contains(QStringLiteral("20.00"))) << "the higher regular price shows";

    cell.setDistanceHiddenValue(true);
    EXPECT_TRUE(cell.distanceLabel()->isHidden());
    cell.setDistanceHiddenValue(std::nullopt);
    EXPECT_FALSE(cell.distanceLabel()->isHidden());
    cell.setPrice(18.0, 18.0);
    EXPECT_EQ(cell.detailTextLabel()->text().count(QStringLiteral("18.00")), 1) << "no regular price at the price";
}

} // namespace
