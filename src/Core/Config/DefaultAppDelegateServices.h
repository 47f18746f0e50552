#pragma once

#include "Core/Config/JurvanAppDelegateServices.h"

#include <QString>

class SinaWeiboStandIn;

// The application delegate's services until a delegate installs its own: the microblog client
// is the vendor stand-in, built from the server's vendor 11 with the stored sign-in restored; the
// stored microblog sign-in data is kept where every secret is (SinaWeiboAuthStore). GUI thread.
class DefaultAppDelegateServices : public JurvanAppDelegateServices
{
public:
    // "<application id>_SinaWeiboAuthData": where the microblog sign-in data of this
    // application is kept in the secret store.
    static QString sinaWeiboAuthDataKey();

    // Made on first use; made again, keeping its sign-in, when it was made before the vendor
    // list offered the platform's app key.
    std::shared_ptr<SinaWeibo> sinaweibo() override;
    void removeSSOSinaAuthData() override;
    void resetSinaSSOObject() override;

private:
    std::shared_ptr<SinaWeiboStandIn> m_sinaweibo;
};
