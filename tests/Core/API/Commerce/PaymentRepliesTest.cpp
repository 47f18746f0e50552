/*
 * Checks how two payment replies are read: the parameters for starting a payment, and the result
 * afterwards. payParamsOf accepts code 0 as number or text, and otherwise supplies a text to show.
 * resultOf turns the code into a text and a flag that says whether the order is to be fetched. The
 * two read codes differently: the text "0" is accepted by the first, while the second reads the
 * text "1" as 0.
 */
#include "Core/API/Commerce/PaymentReplies.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(PaymentReplies, PayParamsCountOnlyWithCodeZeroAsNumberOrText)
{
    // Has no code yet, so it serves both as the base of the accepted replies and as the reply that
    // lacks one.
    const QJsonObject params{{"queryParams", QJsonArray{QJsonObject{{"k", "a"}, {"v", "b"}}}}};
    QJsonObject numberZero = params;
    numberZero.insert("code", 0);
    QJsonObject textZero = params;
    textZero.insert("code", "0");
    EXPECT_TRUE(PaymentReplies::payParamsOf(numberZero, std::nullopt).accepted);
    EXPECT_TRUE(PaymentReplies::payParamsOf(textZero, std::nullopt).accepted);
    EXPECT_EQ(PaymentReplies::payParamsOf(textZero, std::nullopt).queryParams.size(), 1);

    EXPECT_FALSE(PaymentReplies::payParamsOf(QJsonObject{{"code", 2}, {"message", "不支持的支付方式"}}, std::nullopt).accepted);
    EXPECT_FALSE(PaymentReplies::payParamsOf(params, std::nullopt).accepted) << "no code is no success";
    EXPECT_FALSE(PaymentReplies::payParamsOf(numberZero, pf::Error::withDescription("net", 1, "offline", QString())).accepted);
    EXPECT_EQ(PaymentReplies::payParamsOf(QJsonObject{{"code", 2}, {"message", "不支持的支付方式"}}, std::nullopt).failureText, "不支持的支付方式");
    // Without a dictionary there is no server message, so the fixed text stands in.
    EXPECT_EQ(PaymentReplies::payParamsOf(QJsonArray{}, std::nullopt).failureText, PaymentReplies::PayFailedText);
    // Parameters of the wrong type are read as an empty list.
    EXPECT_TRUE(PaymentReplies::payParamsOf(QJsonObject{{"queryParams", "text"}, {"code", 0}}, std::nullopt).queryParams.isEmpty());
}

TEST(PaymentReplies, VerdictTable)
{
    // A missing code counts as 0 only when the dictionary holds something: {"message": "x"} is
    // pending, but {} gets the same text as the unlisted code 7 without a message. The server's
    // message is used for an unlisted code that brings one.
    const struct
    {
        QJsonValue reply;
        bool fetches;
        const char *text;
    } cases[] = {
        {QJsonObject{{"code", 1}}, true, "订单支付成功"},
        {QJsonObject{{"code", 0}}, true, "支付结果确认中"},
        {QJsonObject{{"code", "1"}}, true, "支付结果确认中"}, // a text reads as 0
        {QJsonObject{{"message", "x"}}, true, "支付结果确认中"},
        {QJsonObject{{"code", -1}}, false, "支付失败"},
        {QJsonObject{{"code", -2}}, false, "无效订单"},
        {QJsonObject{{"code", -4}}, false, "订单状态有错误"},
        {QJsonObject{{"code", 7}, {"message", "银行维护中"}}, false, "银行维护中"},
        {QJsonObject{{"code", 7}}, false, "订单正在处理，请稍候刷新订单信息查看详情"},
        {QJsonObject{}, false, "订单正在处理，请稍候刷新订单信息查看详情"},
        {QJsonArray{1}, false, "订单正在处理，请稍候刷新订单信息查看详情"},
    };
    for (const auto &c : cases) {
        const PaymentReplies::Result verdict = PaymentReplies::resultOf(c.reply, std::nullopt);
        EXPECT_EQ(verdict.fetchesOrder, c.fetches) << c.text;
        EXPECT_EQ(verdict.text, QString::fromUtf8(c.text));
    }
    // Code 1 alone would fetch the order; the error prevents it.
    EXPECT_FALSE(PaymentReplies::resultOf(QJsonObject{{"code", 1}}, pf::Error::withDescription("net", 1, "offline", QString()))
                     .fetchesOrder);
}

} // namespace
