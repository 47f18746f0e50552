// The commerce product row at 320 points: picture, name, price above the statistics, and the
// statistics in thirds (left, centred, right).
#include "ViewControllers/FrameTestSupport.h"

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Skins/UIImageThemes.h"
#include "ViewControllers/Shared/ProductParts/CommercialCellView.h"
#include "ViewControllers/Shared/ProductParts/CommercialTableViewCell.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

TEST(CommercialCellViewTest, LaysTheStatisticsOutInThirdsUnderThePrice)
{
    CommercialCellView cell;
    // The height is the 75 points of the picture with an inset of 10 above and 10 below: 95.
    EXPECT_EQ(cell.sizeThatFits(QSizeF()), QSizeF(320, 95));
    // The labels are placed within the cell's frame, so the size has to be set before the layout
    // is asked for.
    cell.setFrame(QRectF(QPointF(), cell.sizeThatFits(QSizeF())));
    cell.setTitle(QStringLiteral("招牌骨汤面"));
    cell.setPrice(18.0, 20.0);
    cell.setFinishTotal(210, 31, QStringLiteral("350米"));
    cell.layoutIfNeeded();

    EXPECT_EQ(cell.imageView()->frame(), QRectF(15, 10, 75, 75)); // insets 15 at the left, 10 at the top
    const QRectF sold = cell.soldLabel()->frame();
    const QRectF comments = cell.commentsCountLabel()->frame();
    const QRectF distance = cell.distanceLabel()->frame();
    // The text starts after the left inset, the picture and the gap: 15 + 75 = 90 points plus the
    // gap.
    const qreal textLeft = 15 + 75 + cell.imageViewRightGap();
    // The width left for text is split in three and rounded to whole points, which is why the
    // centred label is checked with a tolerance.
    const qreal third = std::round((cell.contentRect().right() - textLeft) / 3);
    EXPECT_EQ(cell.soldLabel()->text(), QStringLiteral("成交 210"));
    EXPECT_EQ(cell.commentsCountLabel()->text(), QStringLiteral("评价数 31"));
    EXPECT_EQ(sold.left(), textLeft);
    // 85 is the bottom edge of the picture, 10 + 75, so the statistics stand level with it.
    EXPECT_EQ(sold.bottom(), 85);
    // The middle of the second third lies one and a half thirds from the start of the text.
    EXPECT_NEAR(comments.center().x(), textLeft + third * 1.5, 1);
    EXPECT_EQ(distance.right(), cell.contentRect().right());
    // The price is placed from below: it ends one label gap above the statistics.
    EXPECT_EQ(cell.detailTextLabel()->frame().bottom(), sold.top() - cell.betweenTextLabelsGap());
    EXPECT_TRUE(cell.detailTextLabel()->text().contains(QStringLiteral("20.00"))) << "the higher regular price shows";

    cell.setDistanceHiddenValue(true);
    EXPECT_TRUE(cell.distanceLabel()->isHidden());
    // An empty optional takes the explicit choice back, and the label shows again because the cell
    // has a distance.
    cell.setDistanceHiddenValue(std::nullopt);
    EXPECT_FALSE(cell.distanceLabel()->isHidden());
    cell.setPrice(18.0, 18.0);
    // The count matters more than the presence: an equal regular price printed beside the price
    // would make it 2.
    EXPECT_EQ(cell.detailTextLabel()->text().count(QStringLiteral("18.00")), 1) << "no regular price at the price";
}

// The product is read from a dictionary, so the cases cover the parsing of the fields as well.
// Text that is no JSON object would give an empty dictionary and not an error.
std::shared_ptr<JurvanProduct> product(const char *json)
{
    return JurvanProduct::productWithDictionary(QJsonDocument::fromJson(json).object());
}

using CommercialCellViewBadgeTest = frametest::FrameTest;

TEST_F(CommercialCellViewBadgeTest, FollowsKindPhaseAndSoldOut)
{
    struct Case {
        const char *json;
        // An empty name is a state of its own: the indicator is not hidden, but it has no picture.
        const char *badge; // nullptr: hidden
    };
    // Being sold out wins over the phase: product 7 is running with 5 of 5 sold, and product 8 has
    // a stock of 0 before its start, yet both show the sold-out badge. The closed badge is shared
    // by both kinds, while a running sale has a picture for each kind. The unknown phase -1 gives
    // the empty badge.
    const Case cases[] = {
        {R"({"id":1,"type":0,"name":"a","price":"1"})", nullptr},
        {R"({"id":2,"type":2,"name":"b","price":"1","groupStatus":1})", "icon_groupProduct_notStart"},
        {R"({"id":3,"type":2,"name":"c","price":"1","groupStatus":0})", "icon_groupProduct_notStart"},
        {R"({"id":4,"type":2,"name":"d","price":"1","groupStatus":2})", "icon_groupProduct_avaliable"},
        {R"({"id":5,"type":1,"name":"e","price":"1","stock":5,"groupStatus":3})", "icon_groupProduct_closed"},
        {R"({"id":6,"type":1,"name":"f","price":"1","stock":5,"groupStatus":2})", "icon_flashSaleProduct_avaliable"},
        {R"({"id":7,"type":2,"name":"g","price":"1","groupStatus":2,"groupMaxAmount":5,"groupSellAmount":5})",
         "icon_flashSaleProduct_soldout"},
        {R"({"id":8,"type":1,"name":"h","price":"1","stock":0,"groupStatus":1})", "icon_flashSaleProduct_soldout"},
        {R"({"id":9,"type":2,"name":"i","price":"1","groupStatus":-1})", ""},
    };
    for (const Case &c : cases) {
        CommercialCellView cell;
        cell.setProduct(*product(c.json));
        EXPECT_EQ(cell.statusIndicator()->isHidden(), c.badge == nullptr) << c.json;
        // The pointer is tested before it is read, since a hidden badge has a null name.
        const QImage expected = c.badge && *c.badge
            ? UIImageThemes::imageWithCurrentThemeNamed(QString::fromLatin1(c.badge)).bitmap()
            : QImage();
        // A picture missing from the resources would be null, and would equal an indicator that
        // shows nothing. This check keeps such a case from passing.
        if (c.badge && *c.badge)
            ASSERT_FALSE(expected.isNull()) << c.badge << " is in the resources";
        EXPECT_EQ(cell.statusIndicator()->image().bitmap(), expected) << c.json;
    }
    // The phase comes first and the kind second. Phase 3 gives the closed picture even for an
    // ordinary product, while phase 2 of that kind and the unknown phase 7 give none.
    EXPECT_EQ(CommercialCellView::imageForStatus(3, 0), QStringLiteral("icon_groupProduct_closed"));
    EXPECT_TRUE(CommercialCellView::imageForStatus(2, 0).isNull());
    EXPECT_TRUE(CommercialCellView::imageForStatus(7, 1).isNull());
}

TEST(CommercialCellViewTest, FillsFromAProductWithTheBadgeOverThePictureCorner)
{
    CommercialTableViewCell row;
    row.setFrame(QRectF(0, 0, 320, CommercialTableViewCell::height()));
    // The distance of 1500 metres must read as 1.5km, and the regular price is above the price, so
    // it shows.
    row.setProduct(*product(R"({"id":8006,"type":2,"name":"杨梅团购（十斤装）","price":"68.00","regularPrice":"98.00",
        "groupStatus":2,"distance":1500,"stat":{"reviews":4,"finishTotal":23},"images":[{"imageId":"p.400.400.0.6"}]})"));
    row.layoutIfNeeded();
    const CommercialCellView *cell = row.cellView();
    EXPECT_EQ(cell->distanceLabel()->text(), QStringLiteral("1.5km"));
    EXPECT_EQ(cell->soldLabel()->text(), QStringLiteral("成交 23"));
    EXPECT_EQ(cell->commentsCountLabel()->text(), QStringLiteral("评价数 4"));
    EXPECT_EQ(cell->textLabel()->text(), QStringLiteral("杨梅团购（十斤装）"));
    EXPECT_TRUE(cell->detailTextLabel()->text().contains(QStringLiteral("98.00")));
    // The badge sticks out 5 points above and to the left of the picture: for a picture at (15,
    // 10) it starts at (10, 5).
    EXPECT_EQ(cell->statusIndicator()->frame(),
              QRectF(cell->imageView()->frame().topLeft() - QPointF(5, 5), CommercialCellView::BadgeSize));
}

TEST(CommercialCellViewTest, RowHeightIsThePictureAndInsetsOnEveryWidth)
{
    for (const qreal width : {240.0, 320.0, 414.0}) {
        CommercialTableViewCell row;
        // The frame is 120 high on purpose: the answer of 95 must come from the picture and its
        // insets, not from the height the row happens to have.
        row.setFrame(QRectF(0, 0, width, 120));
        EXPECT_EQ(row.sizeThatFits(QSizeF(width, 0)).height(), 95) << width;
    }
    EXPECT_EQ(CommercialTableViewCell::height(), 95);
}

} // namespace
