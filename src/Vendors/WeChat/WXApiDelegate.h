#pragma once

struct WXBaseResp;

// Who takes the WeChat app's answers when the library reads them from a callback URL. GUI thread.
class WXApiDelegate
{
public:
    virtual ~WXApiDelegate() = default;
    virtual void onResp(const WXBaseResp &resp) = 0;
};
