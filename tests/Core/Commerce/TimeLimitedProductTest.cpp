#include <gtest/gtest.h>

#include <QTimeZone>

#include "Core/Commerce/CommerceTestSupport.h"
#include "Core/Model/FlashSaleProduct.h"
#include "Core/Model/GroupProduct.h"

using coretest::json;
using namespace commercetest;

namespace {

std::shared_ptr<JurvanProduct> productFromJson(const QByteArray &text)
{
    return JurvanProduct::productWithDictionary(json(text));
}

std::shared_ptr<TimeLimitedBuyingProduct> offer(const QByteArray &text)
{
    return std::dynamic_pointer_cast<TimeLimitedBuyingProduct>(productFromJson(text));
}

QDateTime local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

const QByteArray groupBuy = R"({"type": 2, "id": "g1", "name": "团", "price": "30", "groupPrice": "19.99",
    "groupLimit": "2", "groupSellAmount": 4, "groupStatus": "2", "remainSeconds": 50, "endSeconds": "600",
    "groupWanted": "1", "groupWantAmount": 12, "groupMaxAmount": 10, "groupUnpayAmount": 1, "refId": 88,
    "groupStartTime": "2024-03-01", "groupCloseTime": "2024-03-09", "groupNotice": "早来", "groupMinAmount": "5"})";

TEST(TimeLimitedBuyingProduct, ReadsTheOfferFields)
{
    const auto g = std::dynamic_pointer_cast<GroupProduct>(productFromJson(groupBuy));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->renderPrice(), Money::fromCents(1999));
    EXPECT_EQ(g->price, Money::fromCents(3000));
    EXPECT_EQ(g->groupLimit, 2);
    EXPECT_EQ(g->groupSellAmount, 4);
    EXPECT_EQ(g->remainEndSeconds, 600);
    EXPECT_TRUE(g->noticeRequested);
    EXPECT_EQ(g->refId, QStringLiteral("88"));
    EXPECT_EQ(g->groupStartDate, local(2024, 3, 1));
    EXPECT_EQ(g->groupEndDate, local(2024, 3, 9));
    EXPECT_EQ(g->renderGroupStartDatePair(), LabelValuePair(QStringLiteral("开始时间："), QStringLiteral("2024-03-01")));
    EXPECT_EQ(g->renderGroupEndDatePair(), LabelValuePair(QStringLiteral("结束时间："), QStringLiteral("2024-03-09")));
    EXPECT_EQ(g->renderGroupAmountPair(), LabelValuePair(QStringLiteral("起团量："), QStringLiteral("5人")));
    EXPECT_EQ(g->renderGroupNoticePair(), LabelValuePair(QStringLiteral(""), QStringLiteral("早来")));
}

TEST(TimeLimitedBuyingProduct, OfferDatesNeedBothTexts)
{
    const auto g = std::dynamic_pointer_cast<GroupProduct>(
        productFromJson(R"({"type": 2, "groupStartTime": "2024-03-01", "groupCloseTime": ""})"));
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->renderGroupStartDate().isValid());
    EXPECT_EQ(g->renderGroupStartDatePair().second, QStringLiteral(""));
    EXPECT_EQ(g->renderGroupEndDatePair().second, QStringLiteral(""));
    EXPECT_EQ(g->renderGroupNoticePair(), LabelValuePair(QStringLiteral(""), QStringLiteral("")));

    // A flash sale reads a time of day and falls back to the day alone.
    const auto f = std::dynamic_pointer_cast<FlashSaleProduct>(productFromJson(
        R"({"type": 1, "groupStartTime": "2024-03-01 10:30:00", "groupCloseTime": "2024-03-02"})"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->renderGroupStartDate(), local(2024, 3, 1, 10, 30));
    EXPECT_EQ(f->renderGroupEndDate(), local(2024, 3, 2));
    const auto garbled = std::dynamic_pointer_cast<FlashSaleProduct>(
        productFromJson(R"({"type": 1, "groupStartTime": "soon", "groupCloseTime": [1]})"));
    EXPECT_FALSE(garbled->groupStartTime.isValid());
}

TEST(TimeLimitedBuyingProduct, CountdownFollowsTheOfferState)
{
    const struct {
        int status;
        double seconds;
    } cases[] = {{0, 0}, {1, 5}, {2, 600}, {3, 5}, {4, 0}, {-1, 0}};
    for (const auto &c : cases) {
        const auto o = offer(QByteArray(R"({"type": 2, "remainSeconds": 5, "endSeconds": 600, "groupStatus": )")
                             + QByteArray::number(c.status) + "}");
        EXPECT_DOUBLE_EQ(o->properRemainSecondsOfGroupStatus(), c.seconds) << c.status;
        EXPECT_EQ(o->isGroupProduct(), c.status != 0) << c.status;
    }
}

TEST(TimeLimitedBuyingProduct, SoldOutRule)
{
    const struct {
        const char *dictionary;
        bool soldOut;
    } cases[] = {
        {R"({"type": 2, "groupMaxAmount": 10, "groupSellAmount": 10})", true},
        {R"({"type": 2, "groupMaxAmount": 10, "groupSellAmount": 9})", false},
        {R"({"type": 2, "groupMaxAmount": 0, "groupSellAmount": 99})", false},
        {R"({"type": 2, "groupMaxAmount": -3, "groupSellAmount": 99, "stock": 0})", false},
        {R"({"type": 1, "groupMaxAmount": 0, "stock": 0})", true},
        {R"({"type": 1, "groupMaxAmount": 0, "stock": 4})", false},
        {R"({"type": 1, "groupMaxAmount": 3, "groupSellAmount": 3, "stock": 4})", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(offer(c.dictionary)->isGroupProductSoldOut(), c.soldOut) << c.dictionary;
}

TEST(TimeLimitedBuyingProduct, ReminderFlagAndWantCount)
{
    for (const char *wanted : {"\"0\"", "\"-1\"", "\"x\"", "null"}) {
        EXPECT_FALSE(offer(QByteArray(R"({"type": 1, "groupWanted": )") + wanted + "}")->noticeRequested) << wanted;
    }
    const auto o = offer(groupBuy);
    o->setRenderGroupNoticeRequested(false);
    o->setRenderGroupWantAmount(o->renderGroupWantAmount() - 1);
    EXPECT_FALSE(o->renderGroupNoticeRequested());
    EXPECT_EQ(o->groupWantAmount, 11);
}

TEST(TimeLimitedBuyingProduct, ArchiveRestoresTheClassAndTheOfferPrice)
{
    for (const QByteArray &text : {groupBuy, QByteArray(groupBuy).replace(R"("type": 2)", R"("type": 1)")}) {
        const auto original = productFromJson(text);
        const auto back = roundTrip(original);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->codingClassName(), original->codingClassName());
        EXPECT_EQ(back->renderType(), original->renderType());
        const auto restored = std::dynamic_pointer_cast<TimeLimitedBuyingProduct>(back);
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(restored->groupPrice, Money::fromCents(1999));
        EXPECT_EQ(restored->groupLimit, 2);
        EXPECT_EQ(restored->groupWantAmount, 12);
        // Not archived: the snapshot of the offer's state.
        EXPECT_EQ(restored->groupStatus, 0);
        EXPECT_TRUE(restored->refId.isNull());
        EXPECT_EQ(*restored, *original);
    }
    EXPECT_EQ(archivedKeys(productFromJson(groupBuy)),
              sorted({"productId", "name", "imageId", "price", "regularPrice", "rate", "stock",
                      "reviewCount", "commentCount", "type", "pin", "status", "distance", "groupPrice",
                      "groupLimit", "groupWantAmount"}));
}

TEST(TimeLimitedBuyingProduct, CopyKeepsTheClassAndTheOriginIsRetail)
{
    const auto g = productFromJson(groupBuy);
    const auto copy = g->copy();
    ASSERT_NE(std::dynamic_pointer_cast<GroupProduct>(copy), nullptr);
    EXPECT_EQ(copy->renderType(), 2);
    EXPECT_EQ(copy->renderPrice(), Money::fromCents(1999));
    EXPECT_EQ(roundTrip(copy)->codingClassName(), QStringLiteral("GroupProduct"));

    const auto plain = g->plainCopy();
    EXPECT_EQ(plain->codingClassName(), QStringLiteral("JurvanProduct"));
    EXPECT_EQ(plain->renderType(), 0);
    EXPECT_EQ(plain->renderPrice(), Money::fromCents(3000));

    const auto origin = std::dynamic_pointer_cast<TimeLimitedBuyingProduct>(g)->originProduct();
    EXPECT_EQ(origin->codingClassName(), QStringLiteral("JurvanProduct"));
    EXPECT_EQ(origin->productId, QStringLiteral("88"));
    EXPECT_EQ(origin->type, 0);
    EXPECT_TRUE(offer(R"({"type": 2, "id": "g"})")->originProduct()->productId.isNull());
}

TEST(TimeLimitedBuyingProduct, PairsReplaceNilByTheEmptyText)
{
    EXPECT_EQ(TimeLimitedBuyingProduct::keyValuePairWithKey(QString(), QString()),
              LabelValuePair(QStringLiteral(""), QStringLiteral("")));
    EXPECT_FALSE(TimeLimitedBuyingProduct::keyValuePairWithKey(QString(), QString()).first.isNull());
}

} // namespace
