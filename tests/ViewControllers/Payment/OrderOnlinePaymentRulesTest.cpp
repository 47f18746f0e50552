/*
 * Checks the small decisions around paying online: turning a list of key and value pairs into
 * parameters, choosing the text for a failed payment, and picking the method selected at first.
 * They are static functions without state, so each test compares results directly, in no required
 * order.
 */
#include "ViewControllers/Payment/OrderOnlinePaymentRules.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using PaymentRules = OrderOnlinePaymentRules;

// Builds one entry in the shape the server's parameter list uses, with the key under "k" and the
// value under "v".
QVariantMap pair(const QVariant &k, const QVariant &v)
{
    return {{QStringLiteral("k"), k}, {QStringLiteral("v"), v}};
}

TEST(OrderOnlinePaymentRules, WechatParamsTakeTextAndNumberPairsAndTheLaterKeyWins)
{
    // Numbers are turned into text, so 1717200000 comes out as "1717200000". Unusable entries are
    // skipped without rejecting the rest, and the second "sign" overwrites the first.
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

TEST(OrderOnlinePaymentRules, PlatformFailureTexts)
{
    EXPECT_EQ(PaymentRules::alipayFailureText(8000), "正在处理");
    EXPECT_EQ(PaymentRules::alipayFailureText(6002), "网络错误，支付失败");
    EXPECT_EQ(PaymentRules::alipayFailureText(6001), "已取消支付");
    EXPECT_EQ(PaymentRules::alipayFailureText(9000), "支付发生错误") << "a 9000 the bridge refused is an error";
    // For -2 the platform's own message is ignored. For -1 it is shown, and a null message, as
    // with -3, falls back to the general text.
    EXPECT_EQ(PaymentRules::wechatFailureText(-2, "ignored"), "用户取消支付");
    EXPECT_EQ(PaymentRules::wechatFailureText(-1, "签名错误"), "签名错误");
    EXPECT_EQ(PaymentRules::wechatFailureText(-3, QString()), "支付发生错误");
}

TEST(OrderOnlinePaymentRules, WechatIsPreselectedWheneverOffered)
{
    // The flags say whether WeChat and Alipay are offered, the last argument is the current
    // choice. WeChat gives 102 even over a current 101, Alipay alone gives 101, and with neither
    // the current value stays.
    EXPECT_EQ(PaymentRules::preselectedMethod(true, true, 101), 102);
    EXPECT_EQ(PaymentRules::preselectedMethod(true, false, 101), 102);
    EXPECT_EQ(PaymentRules::preselectedMethod(false, true, 102), 101);
    EXPECT_EQ(PaymentRules::preselectedMethod(false, false, 102), 102);
}

} // namespace
