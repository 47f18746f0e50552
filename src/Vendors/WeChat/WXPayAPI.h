#pragma once

// Whether WeChat Pay can be offered: the payment screens ask before they show the channel. Any
// thread.
class WXPayAPI
{
public:
    WXPayAPI() = delete;

    // The WeChat client library reports the WeChat app as installed.
    static bool isWechatInstalled();
};
