#pragma once

struct QQBaseResp;

// Who takes the QQ app's answers to shares when the library reads them from a callback URL.
// GUI thread.
class QQApiInterfaceDelegate
{
public:
    virtual ~QQApiInterfaceDelegate() = default;
    virtual void onResp(const QQBaseResp &resp) = 0;
};
