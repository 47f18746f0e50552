#include <gtest/gtest.h>

#include "Core/Commerce/CommerceTestSupport.h"
#include "Core/Model/Money.h"

namespace {

struct TextCase {
    const char *text;
    qint64 cents;
};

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

INSTANTIATE_TEST_SUITE_P(Texts, MoneyFromText,
                         testing::Values(TextCase{"12.5", 1250}, TextCase{"12.345", 1235}, TextCase{"0.1", 10},
                                         TextCase{" -3.005x", -301}, TextCase{"19.99", 1999}, TextCase{"12.", 1200},
                                         TextCase{".5", 50}, TextCase{"1e2", 10000}, TextCase{"1.5E+1yuan", 1500},
                                         TextCase{"1234567.89", 123456789}, TextCase{"abc", 0}, TextCase{"", 0},
                                         TextCase{"1e400", 0}, TextCase{"1e99999999999999999999", 0},
                                         TextCase{"99999999999999999999", 0}, TextCase{"-", 0}));

TEST(Money, WritesTwoDecimals)
{
    EXPECT_EQ(Money::fromCents(1250).toText(), QStringLiteral("12.50"));
    EXPECT_EQ(Money::fromCents(-50).toText(), QStringLiteral("-0.50"));
    EXPECT_EQ(Money::fromCents(-150).toText(), QStringLiteral("-1.50"));
    EXPECT_EQ(Money().toText(), QStringLiteral("0.00"));
}

TEST(Money, FloatsOfTheDeviceArchiveComeBackToTheCent)
{
    for (const qint64 cents : {1999LL, 1LL, 10LL, 123456LL, -705LL})
        EXPECT_EQ(Money::fromFloat(Money::fromCents(cents).toFloat()).cents(), cents);
}

TEST(Money, SubtractsExactlyAndSaturates)
{
    EXPECT_EQ((Money::fromText(QStringLiteral("0.3")) - Money::fromText(QStringLiteral("0.1"))).cents(), 20);
    const Money largest = Money::fromCents(std::numeric_limits<qint64>::max());
    EXPECT_EQ((Money::fromCents(-10) - largest).cents(), std::numeric_limits<qint64>::min());
}

} // namespace
