#pragma once

#include <QJsonValue>

// The payment channels the server offers ("app/pay"): "items" with "id" 101 (Alipay, whose
// "pubKey" is the public key that payment results are verified against) and 102 (WeChat Pay).
// Applying a reply sets the configuration's supportAlipay, supportWXPay and alipayPubKey; a reply
// without a usable list offers neither. GUI thread.
class OnlinePayChannels
{
public:
    static constexpr int AlipayChannel = 101;
    static constexpr int WXPayChannel = 102;

    OnlinePayChannels() = delete;

    static void applyChannels(const QJsonValue &reply);
};
