/*
 * Passes hand-written payment results through resultOf and checks how the result text splits into
 * quoted pairs and which leading part of it counts as signed. The second test covers text and
 * status values that cannot be read.
 */
#include "Vendors/Alipay/AlipayResult.h"

#include <gtest/gtest.h>

namespace {

AlipayResult resultOf(const QString &status, const QString &result)
{
    return AlipayResult(QVariantMap{{"resultStatus", status}, {"memo", ""}, {"result", result}});
}

TEST(AlipayResult, QuotedValuesMayHoldTheSeparatorsAndTheSignatureCoversWhatComesBeforeItsType)
{
    // The subject holds both & and =, so splitting on every separator would cut it short. The
    // signed part stops before the & that leads into sign_type.
    const AlipayResult result = resultOf(
        "9000", R"(subject="包子&豆浆=2"&total_fee="15.50"&success="true"&sign_type="RSA2"&sign="c2ln")");
    EXPECT_EQ(result.resultStatus(), 9000);
    EXPECT_EQ(result.valueForKey("subject"), QStringLiteral("包子&豆浆=2"));
    EXPECT_EQ(result.signedString(), QStringLiteral(R"(subject="包子&豆浆=2"&total_fee="15.50"&success="true")"));
    EXPECT_EQ(result.signedValueForKey("success"), QStringLiteral("true"));
    EXPECT_EQ(result.signType(), QStringLiteral("RSA2"));
    EXPECT_EQ(result.sign(), QStringLiteral("c2ln"));
    EXPECT_TRUE(result.signedValueForKey("sign").isNull());
}

TEST(AlipayResult, WhatDoesNotParseHasNoFieldsAndNothingSigned)
{
    // In order: a value left open, two pairs with no & between them, an empty key, a signature
    // with nothing before it, and no signature type at all.
    for (const char *text : {R"(a="open&sign_type="RSA2")", R"(a="1"b="2")", R"(="x")", R"(sign_type="RSA2"&sign="c2ln")",
                             R"(a="1"&success="true")"}) {
        const AlipayResult result = resultOf("9000", QString::fromUtf8(text));
        EXPECT_TRUE(result.signedString().isNull()) << text;
    }
    EXPECT_TRUE(resultOf("9000", R"(a="1"b="2")").valueForKey("a").isNull());
    EXPECT_EQ(AlipayResult(QVariantMap{{"resultStatus", "nine"}}).resultStatus(), 0);
    EXPECT_EQ(AlipayResult(QVariantMap{}).resultStatus(), 0);
}

} // namespace
