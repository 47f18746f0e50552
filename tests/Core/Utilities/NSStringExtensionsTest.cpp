/*
 * Exercises the text helpers with fixed inputs and exact expected strings: trimming, digit
 * filtering, masking, price splitting and remaining time. The tests share no state and can run in
 * any order. The masking cases are a table fed to a single parameterised body, while the price
 * tests take the same results through doubles and through Money cents.
 */
#include "Core/Utilities/NSStringExtensions.h"
#include "Core/Utilities/NSStringTrim.h"
#include "Core/Utilities/UtilHelper.h"

#include "../CoreTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(NSStringTrim, CollapsesRunsAndDropsEdges)
{
    EXPECT_EQ(NSStringTrim::trimEdge("a  b\t"), "a b");
    // trimEdge shrinks runs of blanks but leaves a line break between words alone;
    // trimEdgeAndInner below turns line breaks, U+2028 included, into single spaces too.
    EXPECT_EQ(NSStringTrim::trimEdge("  a\nb  c "), "a\nb c");
    // The ideographic space and the no-break space both count as blanks, so the mixed pair becomes
    // one plain space.
    EXPECT_EQ(NSStringTrim::trimEdge(QString::fromUtf8("a\u3000\u00A0b")), "a b");
    EXPECT_EQ(NSStringTrim::trimEdgeAndInner(" a \r\n\n b\u2028c "), "a b c");
    EXPECT_EQ(NSStringTrim::trimEdgeAndInner(" \n "), "");
    // A null string stays null, which a comparison with "" would not show.
    EXPECT_TRUE(NSStringTrim::trimEdge(QString()).isNull());
}

TEST(NSStringExtensions, AlphanumericKeepsOnlyDigits)
{
    EXPECT_EQ(NSStringExtensions::alphanumeric("138-0013 8000 call me"), "13800138000");
    EXPECT_EQ(NSStringExtensions::alphanumeric("tel: +86 (10) 1234"), "86101234");
    EXPECT_EQ(NSStringExtensions::alphanumeric("abc"), "");
}

struct MaskCase
{
    const char *name;
    QString text;
    // Characters kept at the start; a negative count keeps none.
    qint64 front;
    qint64 back;
    QString expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MaskCase.
void PrintTo(const MaskCase &c, std::ostream *os)
{
    *os << c.name;
}

class NSStringExtensionsMaskTest : public ::testing::TestWithParam<MaskCase>
{
};

TEST_P(NSStringExtensionsMaskTest, KeepsFrontAndBackAndMasksTheMiddle)
{
    const MaskCase &c = GetParam();
    EXPECT_EQ(NSStringExtensions::stringByReservingPredigits(c.text, c.front, c.back, "*"), c.expected);
}

// The mask fills what the two counts leave: 11 characters with 3 and 4 kept give 4 stars. When the
// counts reach or pass the length, as 5 and 2 do on "12345", the text comes back whole with no
// character doubled. Case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, NSStringExtensionsMaskTest,
    ::testing::Values(MaskCase{"Phone", "13812345678", 3, 4, "138****5678"},
                      MaskCase{"Card", "6222021234567890123", 4, 4, "6222***********0123"},
                      MaskCase{"ShortPhone", "1234567", 3, 4, "1234567"},
                      MaskCase{"Empty", "", 3, 4, ""},
                      MaskCase{"CountsAboveLength", "12345", 9, 9, "12345"},
                      MaskCase{"FrontEatsAll", "12345", 5, 2, "12345"},
                      MaskCase{"NoFront", "12345", 0, 2, "***45"},
                      MaskCase{"NegativeCountsKeepNothing", "123", -1, -5, "***"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(NSStringExtensions, PhoneAndCardMasksAndRepeatedMask)
{
    EXPECT_EQ(NSStringExtensions::maskedStringForPhone("13812345678"), "138****5678");
    EXPECT_EQ(NSStringExtensions::maskedStringForBankCard("6222021234567890"), "6222********7890");
    // The mask is repeated once per character, so a null mask leaves an empty text.
    EXPECT_EQ(NSStringExtensions::stringByReplacingWithMask("abc", "•"), "•••");
    EXPECT_EQ(NSStringExtensions::stringByReplacingWithMask("abc", QString()), "");
}

TEST(NSStringExtensions, PriceComponentsSplitAtTheFirstDigitAndAfterThePoint)
{
    const QString yuan = QString::fromUtf8("￥");
    EXPECT_EQ(NSStringExtensions::componentsForPrice(0), QStringList({yuan, "0.", "00"}));
    EXPECT_EQ(NSStringExtensions::componentsForPrice(12.5), QStringList({yuan, "12.", "50"}));
    EXPECT_EQ(NSStringExtensions::componentsForPrice(1234), QStringList({yuan, "1234.", "00"}));
    // The minus goes before the currency sign, in the first part, and the number part stays
    // unsigned.
    EXPECT_EQ(NSStringExtensions::componentsForPrice(-3), QStringList({"-" + yuan, "3.", "00"}));
    EXPECT_EQ(NSStringExtensions::stringWithPrice(12.5), "12.50");
    // 0.125 is exact in binary, so this is a true tie, and it goes to the even digit: 0.12.
    EXPECT_EQ(NSStringExtensions::stringWithPrice(0.125), "0.12");
    EXPECT_EQ(NSStringExtensions::stringWithPrice(-0.5), "-0.50");
}

TEST(NSStringExtensions, PriceComponentsFromCentsStayExact)
{
    const QString yuan = QString::fromUtf8("￥");
    struct Case {
        qint64 cents;
        QStringList parts;
    };
    // 2^53 + 1 cents has no double of its own; the cents keep every digit.
    const Case cases[] = {{0, {yuan, "0.", "00"}},
                          {5, {yuan, "0.", "05"}},
                          {1250, {yuan, "12.", "50"}},
                          {-305, {"-" + yuan, "3.", "05"}},
                          {-5, {"-" + yuan, "0.", "05"}},
                          {9007199254740993, {yuan, "90071992547409.", "93"}}};
    for (const Case &c : cases) {
        EXPECT_EQ(NSStringExtensions::componentsForPrice(Money::fromCents(c.cents)), c.parts) << c.cents;
        // The sign sits in the first part, which is dropped here, so it is put back by hand: -305
        // gives "-" + "3." + "05".
        EXPECT_EQ(NSStringExtensions::stringWithPrice(Money::fromCents(c.cents)),
                  (c.cents < 0 ? "-" : "") + c.parts.at(1) + c.parts.at(2)) << c.cents;
    }
}

TEST(NSStringExtensions, RemainingTimeInWholeDaysThenTheRest)
{
    const QTimeZone zone = UtilHelper::sharedCalendar().timeZone;
    const QDateTime start(QDate(2024, 3, 5), QTime(10, 0), zone);
    const QDateTime end = start.addDays(1).addSecs(2 * 3600 + 3 * 60 + 4);

    EXPECT_EQ(NSStringExtensions::stringOfRemainingTimeWithStartDate(start, end), "1天2小时3分4秒");
    // With the dates swapped each part carries its own minus.
    EXPECT_EQ(NSStringExtensions::stringOfRemainingTimeWithStartDate(end, start), "-1天-2小时-3分-4秒");
    // 86399 seconds are one short of a full day, so the day count stays 0.
    EXPECT_EQ(NSStringExtensions::stringOfRemainingTimeWithStartDate(start, start.addSecs(86399)), "0天23小时59分59秒");
    EXPECT_EQ(NSStringExtensions::stringOfRemainingTimeWithStartDate(start, start), "0天0小时0分0秒");
    EXPECT_TRUE(NSStringExtensions::stringOfRemainingTimeWithStartDate(QDateTime(), end).isNull());
}

} // namespace
