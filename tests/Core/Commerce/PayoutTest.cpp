/*
 * Covers the payout side: when a collection account may withdraw, how banks are created and
 * compared, and how entries of the withdrawal history are shown. Objects are built from JSON
 * literals, apart from banks made from a typed name, and the checks fix how tolerant each reader
 * is towards missing or mistyped values.
 */
#include <gtest/gtest.h>

#include "Core/Commerce/CommerceTestSupport.h"
#include "Core/Model/JurvanBank.h"
#include "Core/Model/JurvanGatherAccount.h"
#include "Core/Model/WithdrawHistoryItem.h"

using coretest::json;

namespace {

// Withdrawing needs both a valid account and at least 100 yuan: 100.00 passes, 99.99 does not, and
// 500 does not help without a bank name. Validity asks whether the three fields are present as
// text or number, so empty strings pass while an array fails. An amount of 1e30 does not count as
// reaching the limit.
TEST(JurvanGatherAccount, WithdrawsFromHundredYuanOnAValidAccount)
{
    const struct {
        const char *dictionary;
        bool valid;
        bool withdraw;
    } cases[] = {
        {R"({"account": "6222", "bankName": "工行", "name": "Li", "amount": "100.00"})", true, true},
        {R"({"account": "6222", "bankName": "工行", "name": "Li", "amount": 100.5})", true, true},
        {R"({"account": "6222", "bankName": "工行", "name": "Li", "amount": "99.99"})", true, false},
        {R"({"account": "6222", "bankName": "工行", "name": "Li"})", true, false},
        {R"({"account": "", "bankName": "", "name": "", "amount": "500"})", true, true},
        {R"({"account": "6222", "name": "Li", "amount": "500"})", false, false},
        {R"({"account": "6222", "bankName": ["x"], "name": "Li", "amount": "500"})", false, false},
        {R"({"account": 6222, "bankName": "b", "name": "Li", "amount": "1e30"})", true, false},
    };
    for (const auto &c : cases) {
        const auto account = JurvanGatherAccount::fromDictionary(json(c.dictionary));
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(account->isValid(), c.valid) << c.dictionary;
        EXPECT_EQ(account->shouldWithdraw(), c.withdraw) << c.dictionary;
    }
    // An empty object still yields an account, whereas an order refuses one; an array yields none.
    EXPECT_NE(JurvanGatherAccount::fromDictionary(json("{}")), nullptr);
    EXPECT_EQ(JurvanGatherAccount::fromDictionary(json("[]")), nullptr);
    EXPECT_EQ(JurvanGatherAccount::fromDictionary(json(R"({"status": 1})"))->status, 1);
}

TEST(JurvanBank, TypedBanksAndEquality)
{
    // Null and empty names both produce no bank, so callers have to check the pointer.
    EXPECT_EQ(JurvanBank::bankWithName(QString()), nullptr);
    EXPECT_EQ(JurvanBank::bankWithName(QStringLiteral("")), nullptr);
    const auto typed = JurvanBank::bankWithName(QStringLiteral("农商行"));
    // A typed bank has no id of its own, so its name serves as both.
    EXPECT_EQ(typed->bankId, QStringLiteral("农商行"));
    EXPECT_EQ(typed->name, QStringLiteral("农商行"));

    const auto bank = [](const char *text) { return JurvanBank::fromDictionary(json(text)); };
    // Ids are compared after conversion to text, so 1 equals "1". The name takes part too, and two
    // banks without any fields are equal.
    EXPECT_EQ(*bank(R"({"id": 1, "name": "a"})"), *bank(R"({"id": "1", "name": "a"})"));
    EXPECT_FALSE(*bank(R"({"id": 1, "name": "a"})") == *bank(R"({"id": 1, "name": "b"})"));
    EXPECT_EQ(*bank("{}"), *bank("{}"));
}

TEST(WithdrawHistoryItem, StatesAndTimes)
{
    // Here a status may be a number or a quoted string, unlike the status of an order. An unknown
    // one gives an empty text and a clear colour.
    const struct {
        const char *status;
        const char *text;
        ThemedColor color;
    } cases[] = {{"0", "提现中", ThemedColor::skin(QStringLiteral("b"))},
                 {"\"1\"", "已提现", ThemedColor::skin(QStringLiteral("c"))},
                 {"\"2\"", "提现失败", ThemedColor::skin(QStringLiteral("e"))},
                 {"7", "", ThemedColor::clear()}};
    for (const auto &c : cases) {
        const auto item = WithdrawHistoryItem::fromDictionary(json(QByteArray(R"({"status": )") + c.status + "}"));
        EXPECT_EQ(item->statusString(), QString::fromUtf8(c.text)) << c.status;
        EXPECT_EQ(item->statusColor(), c.color) << c.status;
    }
    // These times are in seconds, not in the milliseconds used by orders. An unreadable one
    // becomes second 0 rather than an invalid date, so isValid() does not reveal it.
    const auto item = WithdrawHistoryItem::fromDictionary(
        json(R"({"accountNo": 6222, "amount": "100.5", "applyTime": 1500000000, "finishTime": "x"})"));
    EXPECT_EQ(item->bankCardNumber, QStringLiteral("6222"));
    EXPECT_EQ(item->withdrawNumber, QStringLiteral("100.5"));
    EXPECT_EQ(item->applyTime.toSecsSinceEpoch(), 1500000000);
    EXPECT_EQ(item->finishTime.toSecsSinceEpoch(), 0);
    // Even JSON null yields an item, so this reader is more lenient than the account's.
    EXPECT_NE(WithdrawHistoryItem::fromDictionary(json("null")), nullptr);
}

} // namespace
