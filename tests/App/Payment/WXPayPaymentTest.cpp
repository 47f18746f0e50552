#include "App/Payment/PaymentTestSupport.h"

#include "Vendors/WeChat/WXPayAPI.h"

namespace {

class WXPayPaymentTest : public PaymentTest
{
protected:
    WXPayPaymentTest() { weChat->setInstalled(true); }

    static QVariantMap params()
    {
        return {{"partnerid", "1900000001"}, {"prepayid", "5101"}, {"noncestr", "yunxi"},
                {"timestamp", "1717200000"}, {"package", "Sign=WXPay"}, {"sign", "sample-wxpay-sign"}};
    }

    PaymentAnswer<WXBaseResp> pay(const QVariantMap &sent)
    {
        PaymentAnswer<WXBaseResp> answer;
        bridges->callWXPayWithParams(sent, answer.block());
        EXPECT_TRUE(answer.waitForOne());
        return answer;
    }
};

TEST_F(WXPayPaymentTest, TheRequestCarriesTheServersFieldsAndTheConfiguredKey)
{
    EXPECT_TRUE(WXPayAPI::isWechatInstalled());
    const PaymentAnswer<WXBaseResp> answer = pay(params());

    EXPECT_TRUE(answer.success);
    EXPECT_EQ(answer.result.kind, WXBaseResp::Kind::Pay);
    const auto sent = std::get<PayReq>(weChat->sentRequests().first());
    EXPECT_EQ(sent.openID, WeChatKey);
    EXPECT_EQ(sent.partnerId, QStringLiteral("1900000001"));
    EXPECT_EQ(sent.prepayId, QStringLiteral("5101"));
    EXPECT_EQ(sent.nonceStr, QStringLiteral("yunxi"));
    EXPECT_EQ(sent.timeStamp, 1717200000u);
    EXPECT_EQ(sent.package, QStringLiteral("Sign=WXPay"));
    EXPECT_EQ(sent.sign, QStringLiteral("sample-wxpay-sign"));
}

TEST_F(WXPayPaymentTest, OnlyErrorCodeZeroIsASuccessAndTheAnswerIsHandedOn)
{
    const struct
    {
        int errCode;
        QString errStr;
    } cases[] = {{WXBaseResp::WXErrCodeUserCancel, QString()}, {WXBaseResp::WXErrCodeCommon, QStringLiteral("签名错误")}};
    for (const auto &c : cases) {
        weChat->setAnswer(c.errCode, c.errStr);
        const PaymentAnswer<WXBaseResp> answer = pay(params());
        EXPECT_FALSE(answer.success);
        EXPECT_EQ(answer.result.errCode, c.errCode);
        EXPECT_EQ(answer.result.errStr, c.errStr);
    }
}

TEST_F(WXPayPaymentTest, ARequestTheLibraryDoesNotTakeEndsOnceAsUnsent)
{
    QVariantMap withoutSign = params();
    withoutSign.remove("sign");
    QVariantMap badTime = params();
    badTime.insert("timestamp", "soon");
    for (const QVariantMap &sent : {withoutSign, badTime}) {
        const PaymentAnswer<WXBaseResp> answer = pay(sent);
        EXPECT_FALSE(answer.success);
        EXPECT_EQ(answer.result.errCode, WXBaseResp::WXErrCodeSentFail);
    }
    weChat->setInstalled(false);
    EXPECT_FALSE(WXPayAPI::isWechatInstalled());
    EXPECT_EQ(pay(params()).result.errCode, WXBaseResp::WXErrCodeSentFail);
    EXPECT_TRUE(weChat->sentRequests().isEmpty());
}

TEST_F(WXPayPaymentTest, TheServersPaymentParametersMakeARequestTheLibraryTakes)
{
    bool answered = false;
    QVariantMap sent;
    JurvanSDLibrary::loginWithUserName(QStringLiteral("aming"), QStringLiteral("yunxi123"),
                                       [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
                                           JurvanSDLibrary::setToken(reply[QStringLiteral("token")].toString());
                                           answered = true;
                                       });
    ASSERT_TRUE(waitUntil([&answered] { return answered; }));
    answered = false;
    JurvanSDLibrary::setWxPayWithOrder(QStringLiteral("5101"), [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
        // As the payment screen builds it: "k" and "v" of each element.
        for (const QJsonValue &pair : reply[QStringLiteral("queryParams")].toArray())
            sent.insert(pair[QStringLiteral("k")].toString(), pair[QStringLiteral("v")].toVariant());
        answered = true;
    });
    ASSERT_TRUE(waitUntil([&answered] { return answered; }));

    EXPECT_TRUE(pay(sent).success);
}

} // namespace
