/*
 * Pins down how money amounts held as whole qint64 cents are read from text, written back,
 * converted to and from floats, and combined. Two parameterized suites feed text to the lenient
 * and the strict reader and compare the cents; the others check arithmetic on the same cents. Text
 * that cannot be read gives 0, whereas sums, differences and products that leave the qint64 range
 * stop at its nearest end.
 */
#include <gtest/gtest.h>

#include "Core/Commerce/CommerceTestSupport.h"
#include "Core/Model/Money.h"

namespace {

struct TextCase {
    const char *text;
    qint64 cents;
};

// GoogleTest finds this overload through the argument's namespace, so it must stay beside
// TextCase. Empty text gets a word of its own, or the failing case would show a blank label.
void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << (*c.text ? c.text : "empty");
}

class MoneyFromText : public testing::TestWithParam<TextCase>
{
};

TEST_P(MoneyFromText, ReadsTheLeadingAmountToTheCent)
{
    EXPECT_EQ(Money::fromText(QString::fromUtf8(GetParam().text)).cents(), GetParam().cents) << GetParam().text;
}

// Halves round away from zero: 12.345 gives 1235 and -3.005 gives -301. Leading blanks and
// trailing letters are skipped, and exponents count, so 1.5E+1yuan is 15 yuan. An amount too large
// for the cents reads as 0 instead of being clamped.
INSTANTIATE_TEST_SUITE_P(Texts, MoneyFromText,
                         testing::Values(TextCase{"12.5", 1250}, TextCase{"12.345", 1235}, TextCase{"0.1", 10},
                                         TextCase{" -3.005x", -301}, TextCase{"19.99", 1999}, TextCase{"12.", 1200},
                                         TextCase{".5", 50}, TextCase{"1e2", 10000}, TextCase{"1.5E+1yuan", 1500},
                                         TextCase{"1234567.89", 123456789}, TextCase{"abc", 0}, TextCase{"", 0},
                                         TextCase{"1e400", 0}, TextCase{"1e99999999999999999999", 0},
                                         TextCase{"99999999999999999999", 0}, TextCase{"-", 0}));

class MoneyFromPriceText : public testing::TestWithParam<TextCase>
{
};

// Both yen signs, the sign on either side of them, grouping; anything else is no price.
TEST_P(MoneyFromPriceText, ReadsShownPricesWithEitherSign)
{
    EXPECT_EQ(Money::fromPriceText(QString::fromUtf8(GetParam().text)).cents(), GetParam().cents) << GetParam().text;
}

// Unlike fromText, trailing text voids the whole price, as in ￥12元. Commas must separate groups of
// three digits, so 1,234.56 is read and 12,34 is not, and a sign on both sides of the symbol gives
// 0.
INSTANTIATE_TEST_SUITE_P(Texts, MoneyFromPriceText,
                         testing::Values(TextCase{"￥12.50", 1250}, TextCase{"¥12.50", 1250}, TextCase{"12.5", 1250},
                                         TextCase{"￥1,234.56", 123456}, TextCase{"-￥3.05", -305},
                                         TextCase{"¥-3.05", -305}, TextCase{" ￥ 8 ", 800}, TextCase{"￥.5", 50},
                                         TextCase{"-￥-3", 0}, TextCase{"￥12,34", 0}, TextCase{"$12", 0},
                                         TextCase{"￥12元", 0}, TextCase{"￥", 0}, TextCase{"", 0}));

TEST(Money, WritesTwoDecimals)
{
    EXPECT_EQ(Money::fromCents(1250).toText(), QStringLiteral("12.50"));
    // Dividing -50 by 100 leaves a whole part of 0, which has no sign, so the minus must be
    // written separately.
    EXPECT_EQ(Money::fromCents(-50).toText(), QStringLiteral("-0.50"));
    EXPECT_EQ(Money::fromCents(-150).toText(), QStringLiteral("-1.50"));
    EXPECT_EQ(Money().toText(), QStringLiteral("0.00"));
}

TEST(Money, FloatsOfTheDeviceArchiveComeBackToTheCent)
{
    // 19.99 has no exact binary form and is stored slightly below its value; cutting off after
    // multiplying by 100 would give 1998, so the way back has to round.
    for (const qint64 cents : {1999LL, 1LL, 10LL, 123456LL, -705LL})
        EXPECT_EQ(Money::fromFloat(Money::fromCents(cents).toFloat()).cents(), cents);
}

TEST(Money, SubtractsExactlyAndSaturates)
{
    EXPECT_EQ((Money::fromText(QStringLiteral("0.3")) - Money::fromText(QStringLiteral("0.1"))).cents(), 20);
    const Money largest = Money::fromCents(std::numeric_limits<qint64>::max());
    // The exact result lies nine cents below the smallest qint64, so a plain subtraction would
    // overflow.
    EXPECT_EQ((Money::fromCents(-10) - largest).cents(), std::numeric_limits<qint64>::min());
}

struct SumCase {
    const char *a;
    const char *b;
    qint64 quantity;
    qint64 sumCents;
    qint64 timesCents; // a taken quantity times
};

void PrintTo(const SumCase &c, std::ostream *os)
{
    *os << c.a << " + " << c.b << ", " << c.a << " x " << c.quantity;
}

class MoneyArithmetic : public testing::TestWithParam<SumCase>
{
};

// Amounts a binary float gets wrong: 0.1 + 0.2 is not 0.3, 19.99 × 3 is not 59.97 in float.
TEST_P(MoneyArithmetic, AddsAndMultipliesToTheExactCent)
{
    const Money a = Money::fromText(QString::fromLatin1(GetParam().a));
    const Money b = Money::fromText(QString::fromLatin1(GetParam().b));
    EXPECT_EQ((a + b).cents(), GetParam().sumCents);
    EXPECT_EQ(a.times(GetParam().quantity).cents(), GetParam().timesCents);
    // The compound form must agree with the plain sum, which was checked against the table just
    // above.
    Money running = a;
    running += b;
    EXPECT_EQ(running, a + b);
}

INSTANTIATE_TEST_SUITE_P(Amounts, MoneyArithmetic,
                         testing::Values(SumCase{"0.1", "0.2", 3, 30, 30}, SumCase{"19.99", "0.01", 3, 2000, 5997},
                                         SumCase{"0.10", "0.20", 7, 30, 70}, SumCase{"4.35", "-4.35", 100, 0, 43500},
                                         SumCase{"1.15", "2.05", 0, 320, 0}, SumCase{"-0.07", "0.03", 3, -4, -21},
                                         SumCase{"99999.99", "0.01", 999, 10000000, 9989999001}));

TEST(Money, SumsAndProductsSaturate)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    EXPECT_EQ((Money::fromCents(most - 1) + Money::fromCents(5)).cents(), most);
    EXPECT_EQ((Money::fromCents(least + 1) + Money::fromCents(-5)).cents(), least);
    // Half the maximum times three is about one and a half times the range. The sign of the exact
    // product picks the end: one negative factor gives the minimum, two give the maximum.
    EXPECT_EQ(Money::fromCents(most / 2).times(3).cents(), most);
    EXPECT_EQ(Money::fromCents(most / 2).times(-3).cents(), least);
    EXPECT_EQ(Money::fromCents(-(most / 2)).times(-3).cents(), most);
}

} // namespace
