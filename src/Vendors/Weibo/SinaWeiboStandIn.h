#pragma once

#include "Vendors/Weibo/SinaWeibo.h"

// Our own stand-in for the microblog platform's closed client library, which cannot be had
// here. It holds the sign-in in memory as that library does; with no platform to reach, signing
// out ends the session by forgetting it. GUI thread.
class SinaWeiboStandIn : public SinaWeibo
{
public:
    SinaWeiboAuthData authData() const override { return m_authData; }
    void setAuthData(const SinaWeiboAuthData &data) override { m_authData = data; }
    void logOut() override { m_authData = {}; }

private:
    SinaWeiboAuthData m_authData;
};
