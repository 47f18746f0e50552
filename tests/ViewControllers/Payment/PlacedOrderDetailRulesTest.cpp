/*
 * Pins down the rules behind the order detail page, with no screen or server involved. Most tests
 * turn a small JSON record into a JurvanOrder through orderOf and compare the text or flag a rule
 * derives from it. The last one covers how the reply to a status poll is read, which works on raw
 * JSON values instead.
 */
#include "ViewControllers/Payment/PlacedOrderDetailRules.h"

#include "Core/API/Commerce/OrderStatusReply.h"
#include "Core/Model/JurvanOrder.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using PlacedDetailRules = PlacedOrderDetailRules;

// Starts from a minimal record and lets the caller's fields extend or replace it, since insert
// overwrites an existing key: passing status 3 displaces the default 1.
std::shared_ptr<JurvanOrder> orderOf(const QJsonObject &fields)
{
    QJsonObject record{{"orderId", "9100"}, {"status", 1}, {"type", 0}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        record.insert(it.key(), it.value());
    return JurvanOrder::fromDictionary(record);
}

TEST(PlacedOrderDetailRules, TheTotalIsTurnoverLessDiscountInExactCents)
{
    // 3010 - 503 = 2507 cents. Binary floating point cannot hold 30.10 or 5.03 exactly, so the
    // last digit depends on working in cents.
    const PlacedDetailRules::TotalTexts discounted = PlacedDetailRules::totalTexts(*orderOf({{"turnover", "30.10"}, {"discount", "5.03"}}));
    EXPECT_EQ(discounted.discount, "优惠: -5.03");
    EXPECT_EQ(discounted.total, "共计: 25.07");
    const PlacedDetailRules::TotalTexts plain = PlacedDetailRules::totalTexts(*orderOf({{"turnover", "30"}, {"discount", "0"}}));
    EXPECT_TRUE(plain.discount.isEmpty());
    EXPECT_EQ(plain.total, "共计: 30.00");
}

TEST(PlacedOrderDetailRules, VoucherAndBrightnessByTypeStatusAndNumber)
{
    // Type 1 shows its voucher at status 1 and 3, type 2 at 3 but not at 2, and type 0 not at 3.
    // An empty number hides it even for type 2 at status 3. Brightness goes up just for the
    // visible type 2 voucher.
    const struct
    {
        int type;
        int status;
        const char *num;
        bool voucher;
        bool bright;
    } cases[] = {
        {2, 3, "70009109", true, true}, {1, 3, "70009106", true, false}, {2, 2, "70009108", false, false},
        {1, 1, "70009106", true, false}, {2, 3, "", false, false},        {0, 3, "70008801", false, false},
    };
    for (const auto &c : cases) {
        const auto order = orderOf({{"type", c.type}, {"status", c.status}, {"num", c.num}});
        EXPECT_EQ(PlacedDetailRules::showsVoucher(*order), c.voucher) << c.type << " " << c.status << " " << c.num;
        EXPECT_EQ(PlacedDetailRules::raisesBrightness(*order), c.bright) << c.type << " " << c.status << " " << c.num;
    }
}

TEST(PlacedOrderDetailRules, DeliveryLinesAndTheClosingReason)
{
    const QJsonObject shop{{"itemId", 6001}, {"owner", QJsonObject{{"address", "老街十八号"}, {"tel", "13900000101"}}}};
    const auto pickUp = orderOf({{"item", shop}, {"data", QJsonObject{{"self", "1"}}}});
    EXPECT_EQ(PlacedDetailRules::deliveryText(*pickUp), "到店自提");
    EXPECT_EQ(PlacedDetailRules::pickUpAddress(*pickUp), "老街十八号") << "the shop's address stands in for a missing one";
    EXPECT_EQ(PlacedDetailRules::deliveryText(*orderOf({{"data", QJsonObject{{"toHome", "1"}}}})), "商家配送");
    // Null rather than merely empty: neither flag is set, so there is no delivery text.
    EXPECT_TRUE(PlacedDetailRules::deliveryText(*orderOf({})).isNull());

    EXPECT_EQ(PlacedDetailRules::closingReasonText(*orderOf({{"reason", "缺货"}})), "缺货");
    EXPECT_EQ(PlacedDetailRules::closingReasonText(*orderOf({{"reason", "缺货"}, {"sellerMemo", "已退款"}})), "缺货  已退款");
    // The two spaces come with the memo, so they stay even without a reason in front.
    EXPECT_EQ(PlacedDetailRules::closingReasonText(*orderOf({{"sellerMemo", "已退款"}})), "  已退款");
}

TEST(PlacedOrderDetailRules, ThePollTakesABareNumberOrTextAndNothingElse)
{
    // The optional result keeps an unusable reply apart from a real status 0.
    EXPECT_EQ(OrderStatusReply::statusOf(QJsonValue(3), std::nullopt), 3);
    EXPECT_EQ(OrderStatusReply::statusOf(QJsonValue("3"), std::nullopt), 3);
    EXPECT_EQ(OrderStatusReply::statusOf(QJsonObject{{"code", 1}, {"message", "订单不存在"}}, std::nullopt), std::nullopt)
        << "an error envelope never becomes status 0";
    EXPECT_EQ(OrderStatusReply::statusOf(QJsonValue(), std::nullopt), std::nullopt);
    EXPECT_EQ(OrderStatusReply::statusOf(QJsonArray{3}, std::nullopt), std::nullopt);
}

} // namespace
