/*
 * Checks what the order cells and headers show for a given order, without a window or a server.
 * Orders are made from small JSON records, set on a cell or header, and the resulting texts are
 * compared. Where position matters, the cell gets a width of 320, is laid out at once, and its
 * frames are read. The static text builders are called directly.
 */
#include "ViewControllers/Payment/OrderFooterTableViewCell.h"
#include "ViewControllers/Payment/OrderHeaderTableViewCell.h"
#include "ViewControllers/Payment/ProductHeaderView.h"
#include "ViewControllers/Payment/ProductsAmountTableViewCell.h"
#include "ViewControllers/Payment/ReceivedOrderHeaderTableViewCell.h"
#include "ViewControllers/Shared/FormCells/ProductTableViewCell.h"
#include "ViewControllers/Shared/FormCells/ProductTableViewRow.h"

#include "Core/Model/JurvanOrder.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Cells/KeysValuesCellView.h"
#include "UICommon/Cells/SellerOrderHeaderCellView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Starts from a plain order with status 1. A field passed in replaces the default of the same
// name, which is how the cases set their own status.
std::shared_ptr<JurvanOrder> orderOf(const QJsonObject &fields)
{
    QJsonObject record{{"orderId", "9100"}, {"status", 1}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        record.insert(it.key(), it.value());
    return JurvanOrder::fromDictionary(record);
}

// Unwraps the styled texts to plain strings. A value that held some other type would come out as
// an empty string, not be dropped.
QStringList texts(const QVariantList &values)
{
    QStringList list;
    for (const QVariant &value : values)
        list.append(value.value<AttributedText>().string());
    return list;
}

TEST(OrderCells, ThePriceLineAndTheTotalLineAreExactAndStyled)
{
    const AttributedText line = ProductTableViewCell::attributedDetailTextWithPrice(Money::fromText("12.5"), 3);
    EXPECT_EQ(line.string(), "12.50元 x3");
    // Compares the fonts of the first and the last character, the price's first digit and the
    // quantity's last.
    EXPECT_GT(pf::Font::size(line.attributeAt(AttributedText::FontAttribute, 0).value<QFont>()),
              pf::Font::size(line.attributeAt(AttributedText::FontAttribute, line.length() - 1).value<QFont>()))
        << "the price is larger than the quantity";
    // 0.1 + 0.2 has to be exactly 0.30; sums in binary floating point would be slightly off.
    EXPECT_EQ(ProductsAmountTableViewCell::textWithAmount(3, Money::fromText("0.1") + Money::fromText("0.2")),
              "3件商品  共计：0.30元");
}

TEST(OrderCells, TheStatusHeaderShowsTheNoticeOnlyForAnUnpaidOrderWhenAsked)
{
    // The notice needs both status 2 and the caller's wish. The second case lacks the wish and the
    // third lacks the status, though each order carries a notice.
    const struct
    {
        int status;
        bool withNotice;
        QStringList values;
    } cases[] = {
        {2, true, {"待付款", "请在30分钟内完成支付"}},
        {2, false, {"待付款"}},
        {1, true, {"待付款"}},
    };
    for (const auto &c : cases) {
        ProductHeaderView header;
        header.setOrder(*orderOf({{"status", c.status}, {"statusMessage", "待付款"}, {"notice", "请在30分钟内完成支付"}}),
                        c.withNotice);
        EXPECT_EQ(texts(header.keysValuesCellView()->values()), c.values) << c.status << c.withNotice;
    }
    const QVariantList keys = [] {
        ProductHeaderView header;
        header.setOrder(*orderOf({{"status", 2}, {"statusMessage", "待付款"}, {"notice", "n"}}), true);
        return header.keysValuesCellView()->keys();
    }();
    // Alpha 0 leaves the key's text in the layout but draws nothing, so the notice has a key
    // beside it that is not seen.
    EXPECT_EQ(keys.at(1).value<AttributedText>().attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>().alpha(), 0)
        << "the second key only holds the place";

    // Missing fields and empty ones must behave alike. The flag and status 2 are set in the second
    // case, so the blank texts alone keep the lines away.
    for (const QJsonObject &blank : {QJsonObject{}, QJsonObject{{"status", 2}, {"statusMessage", ""}, {"notice", ""}}}) {
        ProductHeaderView empty;
        empty.setOrder(*orderOf(blank), true);
        EXPECT_TRUE(empty.keysValuesCellView()->values().isEmpty()) << "no key beside a blank status or notice";
    }
}

TEST(OrderCells, TheBuyerLineJoinsNameAndMemo)
{
    // The separator belongs to the memo: it shows even without a name and is absent without a
    // memo. A memo sent as the number 42 is turned into text, not dropped.
    const struct
    {
        QJsonObject fields;
        const char *text;
    } cases[] = {
        {{{"buyer", QJsonObject{{"name", "溪畔阿明"}}}}, "溪畔阿明"},
        {{{"buyer", QJsonObject{{"name", "溪畔阿明"}}}, {"data", QJsonObject{{"memo", "放门卫室"}}}}, "溪畔阿明 :放门卫室"},
        {{{"data", QJsonObject{{"memo", 42}}}}, " :42"},
        {{}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReceivedOrderHeaderTableViewCell::buyerTextOfOrder(*orderOf(c.fields)).string(), QString::fromUtf8(c.text));
}

// Both texts are too long to fit side by side, so the cell has to share the width between them.
TEST(OrderCells, AWideStatusIsCutTo71PercentAndTheNameWrapsBesideIt)
{
    ProductTableViewCell cell(0, ProductTableViewCell::ClassName);
    cell.setFrame(QRectF(0, 0, 320, ProductTableViewCell::height()));
    auto row = std::make_shared<ProductTableViewRow>();
    row->text = QStringLiteral("手工鲜肉包子四个装，早上现包现蒸，限本店自取");
    row->detailText = QStringLiteral("卖家已确认，等待买家上门自提商品，请尽快到店");
    row->price = Money::fromText("6");
    row->amount = 4;
    cell.setRow(row);
    // The frames are read straight after this, so the layout cannot wait for the next pass.
    cell.layoutIfNeeded();

    // The texts share what is left of 320 after both insets and the image column. The status may
    // take 71 percent of that, rounded up to a whole point.
    const qreal textArea = 320 - 2 * ProductTableViewCell::kInset - ProductTableViewCell::kImageColumn;
    EXPECT_LE(cell.detailTextLabel()->frame().width(), std::ceil(textArea * 0.71));
    // The status keeps its right edge at 310 however far it is cut, and the name has to end where
    // the status begins.
    EXPECT_EQ(cell.detailTextLabel()->frame().right(), 310);
    EXPECT_LE(cell.textLabel()->frame().right(), cell.detailTextLabel()->frame().left());
    EXPECT_EQ(cell.priceCountLabel()->text(), "6.00元 x4");
    EXPECT_EQ(cell.priceCountLabel()->frame().bottom(), ProductTableViewCell::height() - ProductTableViewCell::kInset);
}

TEST(OrderCells, TheShopLineMakesRoomForTheGroupBadgeOnlyForAGroupOrder)
{
    // Type 2 is the group order and type 0 an ordinary one; a fresh cell for each keeps the first
    // layout out of the second.
    for (int type : {0, 2}) {
        OrderHeaderTableViewCell cell(0, OrderHeaderTableViewCell::ClassName);
        cell.setFrame(QRectF(0, 0, 320, OrderHeaderTableViewCell::height()));
        cell.setOrder(orderOf({{"type", type}, {"item", QJsonObject{{"itemId", 6001}, {"title", "溪口早餐铺"}}}}));
        cell.layoutIfNeeded();
        EXPECT_EQ(cell.textLabel()->text(), "溪口早餐铺");
        EXPECT_EQ(cell.groupBuyIndicator()->isHidden(), type != 2);
        // The text starts at 34, and the badge moves it by 20 to 54.
        EXPECT_EQ(cell.textLabel()->frame().left(), type == 2 ? 10 + 24 + 20 : 10 + 24);
    }
}

TEST(OrderCells, AFooterWithoutButtonsGivesItsTextTheWholeWidth)
{
    OrderFooterTableViewCell cell(0, QStringLiteral("footer"));
    cell.setFrame(QRectF(0, 0, 320, OrderFooterTableViewCell::height()));
    // The text is longer than the line, so the label's width shows the space it was given and not
    // the text's own length.
    cell.textLabel()->setText(QStringLiteral("请在30分钟内完成支付，超时订单将自动取消，如有疑问请联系商家客服"));
    cell.layoutIfNeeded();
    // More than 280 of 320 points means that no room is held back for buttons that are not there.
    EXPECT_GT(cell.textLabel()->frame().width(), 280);
    EXPECT_EQ(cell.textLabel()->frame().left(), 10);
}

} // namespace
