/*
 * Checks the rules behind the seller's order actions without opening a screen. Replies and orders
 * are written as JSON, read through ReplyVerdict, ReplyReading or JurvanOrder::fromDictionary, and
 * handed to the form, row and text helpers, whose results are compared with exact texts and cents.
 * The closing form is the one object here that keeps state between calls: reasons are taken first,
 * then one is chosen and a remark set, and check() judges the two together. The order tests build
 * a fresh order for each case, so they share nothing.
 */
#include "ViewControllers/Payment/OrderClosingForm.h"
#include "ViewControllers/Payment/OrderProductRows.h"
#include "ViewControllers/Payment/ReceivedGroupOrderTexts.h"

#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanOrder.h"
#include "Platform/Foundation/Error.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UIUtils/FailureDiagnostic.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using ClosingCheck = OrderClosingForm::Check;

// The reasons the closing screen's reader makes of a reply.
std::optional<QStringList> closingReasonsOf(const QJsonValue &reply)
{
    // The second argument stays empty, so the outcome depends on the JSON alone.
    return ReplyReading::textsOf(ReplyVerdict(reply, std::nullopt));
}

// The price goes in as text and the quantity as a number. The id is also part of the name, so
// lines with different ids have different names.
QJsonObject line(const QString &id, const QString &price, int num)
{
    return QJsonObject{{"id", id}, {"name", QStringLiteral("商品") + id}, {"price", price}, {"num", num}};
}

std::shared_ptr<JurvanOrder> orderWith(const QJsonArray &products, const QJsonObject &extra = {})
{
    QJsonObject dictionary{{"orderId", "1"}, {"products", products}};
    // insert() replaces a key that is already there, so extra can override orderId or products as
    // well as add fields such as turnover or data.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        dictionary.insert(it.key(), it.value());
    return JurvanOrder::fromDictionary(dictionary);
}

TEST(OrderReply, TheFailureTextAndTheDiagnosticLeaveTheBuyerOut)
{
    // The refused reply carries a phone number and an address under data, so that a diagnostic
    // which printed the whole reply would show them.
    const QJsonObject refused{{"code", 1}, {"message", "订单状态已变化"}, {"data", QJsonObject{{"tel", "13800002004"}, {"addr", "南山路45号"}}}};
    EXPECT_EQ(ReplyVerdict(refused, std::nullopt).failureText("订单处理失败"), "订单状态已变化");
    // An empty message, and in the next check a message that is a number, both fall back to the
    // caller's text, so the seller is not left with a blank toast.
    EXPECT_EQ(ReplyVerdict(QJsonObject{{"code", 1}, {"message", ""}}, std::nullopt).failureText("订单处理失败"), "订单处理失败");
    EXPECT_EQ(ReplyVerdict(QJsonObject{{"code", 1}, {"message", 3}}, std::nullopt).failureText("订单处理失败"), "订单处理失败");

    const QString diagnostic = FailureDiagnostic::describe(ReplyVerdict(refused, std::nullopt));
    EXPECT_TRUE(diagnostic.contains("订单状态已变化"));
    EXPECT_FALSE(diagnostic.contains("13800002004"));
    // Looks for the street name without the house number, so a shortened address would be noticed
    // too.
    EXPECT_FALSE(diagnostic.contains("南山路"));
    // Neither a reply nor an error gives a null string. isNull() is stricter than isEmpty(): an
    // empty but non-null text would fail here.
    EXPECT_TRUE(FailureDiagnostic::describe(ReplyVerdict(QJsonValue(), std::nullopt)).isNull()) << "printed as nil";
}

TEST(OrderClosingForm, TheRulesInTheOrderTheSellerIsTold)
{
    const QString hundred(100, u'字');
    // QString counts UTF-16 units and the emoji takes two, so this is 50 units but 49 characters.
    // Doubled it is exactly 100 units and passes; with one x more it is 101 and too long, although
    // a count of characters would give 99.
    const QString pairs = QString(48, u'字') + QStringLiteral("😀"); // 48 + 2 units
    struct Case
    {
        QString reason; // chosen from the list below; empty: none chosen
        QString remark;
        ClosingCheck check;
    };
    // The table fixes the precedence. An overlong remark is reported even when no reason is
    // chosen, so length comes before the missing reason. 其它 asks for a remark, and a single space
    // is enough because the remark is not trimmed.
    const QList<Case> cases{
        {"不想买了", QString(), ClosingCheck::Ready},
        {"不想买了", hundred, ClosingCheck::Ready},
        {"不想买了", hundred + u'字', ClosingCheck::TooLong},
        {"不想买了", pairs + pairs, ClosingCheck::Ready},
        {"不想买了", pairs + pairs + u'x', ClosingCheck::TooLong},
        {"其它", QString(), ClosingCheck::NeedsDetail},
        {"其它", " ", ClosingCheck::Ready},
        {"其它", hundred + u'字', ClosingCheck::TooLong},
        {QString(), "", ClosingCheck::NoReason},
        {QString(), hundred + u'字', ClosingCheck::TooLong},
    };
    for (const Case &c : cases) {
        OrderClosingForm form;
        // Without a reason the form is left without a list as well, because taking a list already
        // chooses its first entry.
        if (!c.reason.isEmpty()) {
            ASSERT_TRUE(form.takeReasons(closingReasonsOf(QJsonArray{"不想买了", "其它"})));
            ASSERT_TRUE(form.chooseReason(c.reason == "其它" ? 1 : 0));
        }
        form.setRemark(c.remark);
        EXPECT_EQ(form.check(), c.check) << c.reason.toStdString() << " " << c.remark.size();
    }
}

TEST(OrderClosingForm, OnlyOfferedReasonsCanBeChosen)
{
    OrderClosingForm form;
    // An error object holds no list of texts. takeReasons() then returns false and the reason
    // stays null.
    EXPECT_FALSE(form.takeReasons(closingReasonsOf(QJsonObject{{"code", 500}})));
    EXPECT_TRUE(form.reason().isNull());

    // Indexes count the reasons left after filtering. Of four entries two remain, so 1 is 其它 and 2
    // is out of range; the refused choice leaves the earlier one in place.
    ASSERT_TRUE(form.takeReasons(closingReasonsOf(QJsonArray{" ", 4, "卖家缺货", "其它"})));
    EXPECT_EQ(form.reasons(), (QStringList{"卖家缺货", "其它"})) << "blank and non-text entries are no reasons";
    EXPECT_EQ(form.reason(), "卖家缺货");
    EXPECT_TRUE(form.chooseReason(1));
    EXPECT_FALSE(form.chooseReason(2));
    EXPECT_EQ(form.reason(), "其它");

    // The first entry is new while 其它 is still offered. Taking the list must not fall back to the
    // first entry, as it does when nothing was chosen before.
    ASSERT_TRUE(form.takeReasons(closingReasonsOf(QJsonArray{"不想买了", "其它"})));
    EXPECT_EQ(form.reason(), "其它") << "a reason still offered stays chosen";
    // An empty list is a valid answer, unlike the error object above: it is taken, and it clears
    // the choice because 其它 is no longer offered.
    ASSERT_TRUE(form.takeReasons(closingReasonsOf(QJsonArray{})));
    EXPECT_TRUE(form.reason().isEmpty());
    EXPECT_EQ(form.check(), ClosingCheck::NoReason) << "never a blank reason";
}

TEST(OrderProductRows, TotalsAreQuantityTimesPriceInWholeCents)
{
    // 2 × 10.00 + 1 × 5.50 = 25.50, or 2550 cents. The third line has quantity 0, so it adds
    // neither to the amount of 3 nor to the price.
    const auto order = orderWith({line("1", "10", 2), line("2", "5.5", 1), line("3", "99.00", 0)});
    const OrderProductRows::Totals totals = OrderProductRows::totalsOf(*order);
    EXPECT_EQ(totals.amount, 3);
    EXPECT_EQ(totals.price, Money::fromCents(2550));

    // Two product rows and the total row. The separator is hidden on the last product row,
    // directly above the total.
    const QList<std::shared_ptr<JurvanRow>> rows = OrderProductRows::rowsOf(*order);
    ASSERT_EQ(rows.size(), 3) << "a line of no quantity makes no row";
    EXPECT_FALSE(rows.at(0)->separatorHidden);
    EXPECT_TRUE(rows.at(1)->separatorHidden) << "the last product row only";
    EXPECT_EQ(rows.at(2)->text, "3件商品  共计：25.50元");

    // A float sum of 0.1 thirty times would be 2.9999998.
    const auto cents = orderWith({line("1", "0.10", 30)});
    EXPECT_EQ(OrderProductRows::totalsOf(*cents).price, Money::fromCents(300));
}

TEST(ReceivedGroupOrderTexts, TheGroupTotalTakesTheGroupsLastLinePriceAndTheSubOrdersQuantities)
{
    // The group's last line gives the price, 9.90. The quantity is 2 + 3 = 5 from the sub-orders:
    // the seven pieces of product 5 stay out, and so do the sub-orders' own prices of 12.00 and
    // 1.00. The total is 5 × 9.90 = 49.50.
    const auto group = orderWith({line("8", "1.00", 1), line("6", "9.9", 5)}, {{"turnover", "49.50"}});
    const QList<std::shared_ptr<JurvanOrder>> subOrders{orderWith({line("6", "12.00", 2)}),
                                                        orderWith({line("5", "1.00", 7), line("6", "1.00", 3)})};
    const ReceivedGroupOrderTexts::Total total = ReceivedGroupOrderTexts::batchTotal(*group, subOrders);
    EXPECT_EQ(total.quantity, 5);
    EXPECT_EQ(total.amount, Money::fromCents(4950));
    EXPECT_EQ(ReceivedGroupOrderTexts::batchTotalText(total), "￥9.90x5件商品 共计: 49.50元");
    EXPECT_EQ(ReceivedGroupOrderTexts::indicatorDetailText(*group), "￥9.90x5件商品 共计: 49.50元");
    // Takes the order's last line alone, 3 pieces, and not the 10 pieces of both lines.
    EXPECT_EQ(ReceivedGroupOrderTexts::batchDetailText(*subOrders.last()), "￥1.00x3件商品");

    // An order without products has no last line to read, so price, quantity and amount all come
    // out as zero.
    const auto empty = orderWith({});
    EXPECT_EQ(ReceivedGroupOrderTexts::batchDetailText(*empty), "￥0.00x0件商品");
    EXPECT_EQ(ReceivedGroupOrderTexts::batchTotal(*empty, {}).amount, Money());
}

TEST(ReceivedGroupOrderTexts, GroupStateAndBuyerLine)
{
    // A missing status reads like "0", while a value outside the two known ones gives an empty
    // text and not a wrong claim.
    const QList<QPair<QJsonValue, QString>> states{
        {QJsonValue("0"), "未成团"}, {QJsonValue("1"), "已成团"}, {QJsonValue("2"), ""}, {QJsonValue(), "未成团"}};
    for (const auto &[state, text] : states) {
        QJsonObject data;
        // Null stands for a reply without the key, so the key is left out and not stored as JSON
        // null.
        if (!state.isNull())
            data.insert("groupStatus", state);
        EXPECT_EQ(ReceivedGroupOrderTexts::groupStatusText(*orderWith({}, {{"data", data}})), text);
    }
    // A memo without a buyer name keeps its separator in front, while an empty memo, below, leaves
    // the separator out.
    const auto memoOnly = orderWith({}, {{"data", QJsonObject{{"memo", "放门卫室"}}}});
    EXPECT_EQ(ReceivedGroupOrderTexts::buyerTitle(*memoOnly).string(), " :放门卫室");
    const auto named = orderWith({}, {{"buyer", QJsonObject{{"userId", 5}, {"name", "小鱼"}}}, {"data", QJsonObject{{"memo", ""}}}});
    EXPECT_EQ(ReceivedGroupOrderTexts::buyerTitle(*named).string(), "小鱼");
}

} // namespace
