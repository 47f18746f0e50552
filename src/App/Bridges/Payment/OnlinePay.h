#pragma once

#include "App/Bridges/KeptCompletion.h"
#include "App/Bridges/Payment/AlipayResultCheck.h"
#include "Core/Application/JurvanAppDelegateBridges.h"

#include <QObject>
#include <QUrl>

#include <memory>

// Online payment for the application delegate, through the two payment platforms' libraries.
// Each payment keeps its completion until the platform answers and runs it once, however many
// answers come (the payment library's callback and, from the platform's app, the URL callback);
// a payment started while one of its platform is under way ends the earlier one as failed.
//
// Alipay: the order string from the server's parameters (AlipayOrderString), sent with the
// application's own URL scheme; the completion gets (success, result), success as
// AlipayResultCheck judges it against the configuration's public key.
// WeChat Pay: a request from "partnerid", "prepayid", "noncestr", "timestamp" (integer),
// "package" and "sign", with the configuration's WeChat key as its open id; the completion gets
// (errCode is 0, the answer). A request the library does not take ends as failed (errCode -3).
// GUI thread.
class OnlinePay
{
public:
    OnlinePay();
    ~OnlinePay();

    void callAlipayWithParams(const QVariantList &params, JurvanAppDelegateBridges::AlipayCompletion completion);
    // The platform's app handing a result back through the application's URL; false when the
    // URL carries none.
    bool processAlipayURL(const QUrl &url);
    void callWXPayWithParams(const QVariantMap &params, JurvanAppDelegateBridges::WXPayCompletion completion);
    // The WeChat app's answer to a payment.
    void onPayResp(const WXBaseResp &resp);

private:
    void alipayAnswered(const QVariantMap &resultDic);
    static WXBaseResp unsentPayment();

    KeptCompletion<bool, AlipayResult> m_alipay;
    AlipayResultCheck::OrderFields m_alipayOrder;
    KeptCompletion<bool, WXBaseResp> m_wxPay;
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
};
