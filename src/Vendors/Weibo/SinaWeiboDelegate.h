#pragma once

namespace pf {
class Error;
} // namespace pf

class SinaWeibo;

// Who hears how a microblog single sign-on ended. GUI thread.
class SinaWeiboDelegate
{
public:
    virtual ~SinaWeiboDelegate() = default;

    // The client's authData() holds the new sign-in.
    virtual void sinaweiboDidLogIn(SinaWeibo &sinaweibo) = 0;
    virtual void sinaweiboLogInDidCancel(SinaWeibo &sinaweibo) = 0;
    virtual void sinaweiboLogInDidFailWithError(SinaWeibo &sinaweibo, const pf::Error &error) = 0;
    virtual void sinaweiboAccessTokenInvalidOrExpired(SinaWeibo &sinaweibo, const pf::Error &error) = 0;
};
