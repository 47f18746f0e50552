#pragma once

struct QQApiResponse;

// Who hears how a QQ sign-in and the user-information request went. GUI thread.
class QQSessionDelegate
{
public:
    virtual ~QQSessionDelegate() = default;

    // The library's signInData() holds the sign-in.
    virtual void tencentDidLogin() = 0;
    virtual void tencentDidNotLogin(bool cancelled) = 0;
    virtual void tencentDidNotNetWork() = 0;
    virtual void getUserInfoResponse(const QQApiResponse &response) = 0;
};
