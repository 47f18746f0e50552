#pragma once

#include "Vendors/Weibo/SinaWeiboAuthData.h"

// The microblog (Sina Weibo) client library's sign-in object as the application uses it: the
// account's sign-in, which the application may set (after a sign-in, or from its own stored
// copy) and clear, and the sign-out. A real adapter wraps the vendor's library behind this
// interface. GUI thread.
class SinaWeibo
{
public:
    virtual ~SinaWeibo() = default;

    virtual SinaWeiboAuthData authData() const = 0;
    // Empty data forgets the sign-in without ending the session at the platform.
    virtual void setAuthData(const SinaWeiboAuthData &data) = 0;
    // Ends the account's session on this device and forgets the sign-in.
    virtual void logOut() = 0;
};
