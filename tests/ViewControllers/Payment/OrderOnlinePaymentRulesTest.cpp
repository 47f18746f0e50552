#include "ViewControllers/Payment/OrderOnlinePaymentRules.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using PaymentRules = OrderOnlinePaymentRules;

QVariantMap pair(const QVariant &k, const QVariant &v)
{
    return {{QStringLiteral("k"), k}, {QStringLiteral("v"), v}};
}

TEST(OrderOnlinePaymentRules, WechatParamsTakeTextAndNumberPairsAndTheLaterKeyWins)
{
    const QVariantList params = {pair("partnerid", "1900000001"),
                                 pair("timestamp", 1717200000),
                                 pair("noncestr", QVariantList{}),   // no text: left out
                                 pair(QVariant(), "orphan"),         // no key: left out
                                 QStringLiteral("not a pair"),
                                 pair("sign", "first"),
                                 pair("sign", "second")};

    EXPECT_EQ(PaymentRules::wechatParams(params), (QVariantMap{{"partnerid", "1900000001"},
                                                        {"timestamp", "1717200000"},
                                                        {"sign", "second"}}));
}

TEST(OrderOnlinePaymentRules, PayParamsCountOnlyWithCodeZeroAsNumberOrText)
{
    const QJsonObject params{{"queryParams", QJsonArray{QJsonObject{{"k", "a"}, {"v", "b"}}}}};
    QJsonObject numberZero = params;
    numberZero.insert("code", 0);
    QJsonObject textZero = params;
    textZero.insert("code", "0");
    EXPECT_TRUE(PaymentRules::acceptsPayParams(numberZero, std::nullopt));
    EXPECT_TRUE(PaymentRules::acceptsPayParams(textZero, std::nullopt));
    EXPECT_EQ(PaymentRules::queryParamsOf(textZero).size(), 1);

    EXPECT_FALSE(PaymentRules::acceptsPayParams(QJsonObject{{"code", 2}, {"message", "不支持的支付方式"}}, std::nullopt));
    EXPECT_FALSE(PaymentRules::acceptsPayParams(params, std::nullopt)) << "no code is no success";
    EXPECT_FALSE(PaymentRules::acceptsPayParams(numberZero, pf::Error::withDescription("net", 1, "offline", QString())));
    EXPECT_EQ(PaymentRules::payParamsFailureText(QJsonObject{{"code", 2}, {"message", "不支持的支付方式"}}), "不支持的支付方式");
    EXPECT_EQ(PaymentRules::payParamsFailureText(QJsonArray{}), PaymentRules::PayFailedText);
    EXPECT_TRUE(PaymentRules::queryParamsOf(QJsonObject{{"queryParams", "text"}}).isEmpty());
}

TEST(OrderOnlinePaymentRules, VerdictTable)
{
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
        const PaymentRules::Verdict verdict = PaymentRules::verdictOf(c.reply, std::nullopt);
        EXPECT_EQ(verdict.fetchesOrder, c.fetches) << c.text;
        EXPECT_EQ(verdict.text, QString::fromUtf8(c.text));
    }
    EXPECT_FALSE(PaymentRules::verdictOf(QJsonObject{{"code", 1}}, pf::Error::withDescription("net", 1, "offline", QString()))
                     .fetchesOrder);
}

TEST(OrderOnlinePaymentRules, PlatformFailureTexts)
{
    EXPECT_EQ(PaymentRules::alipayFailureText(8000), "正在处理");
    EXPECT_EQ(PaymentRules::alipayFailureText(6002), "网络错误，支付失败");
    EXPECT_EQ(PaymentRules::alipayFailureText(6001), "已取消支付");
    EXPECT_EQ(PaymentRules::alipayFailureText(9000), "支付发生错误") << "a 9000 the bridge refused is an error";
    EXPECT_EQ(PaymentRules::wechatFailureText(-2, "ignored"), "用户取消支付");
    EXPECT_EQ(PaymentRules::wechatFailureText(-1, "签名错误"), "签名错误");
    EXPECT_EQ(PaymentRules::wechatFailureText(-3, QString()), "支付发生错误");
}

TEST(OrderOnlinePaymentRules, WechatIsPreselectedWheneverOffered)
{
    EXPECT_EQ(PaymentRules::preselectedMethod(true, true, 101), 102);
    EXPECT_EQ(PaymentRules::preselectedMethod(true, false, 101), 102);
    EXPECT_EQ(PaymentRules::preselectedMethod(false, true, 102), 101);
    EXPECT_EQ(PaymentRules::preselectedMethod(false, false, 102), 102);
}

} // namespace
