#pragma once

#include "Core/Config/JurvanAppDelegateServices.h"

#include <QString>

// The application delegate's services until a delegate installs its own: the microblog client
// is the vendor stand-in, the stored microblog sign-in data is kept where every secret is, in
// the secret store under this application's key. GUI thread.
class DefaultAppDelegateServices : public JurvanAppDelegateServices
{
public:
    // "<application id>_SinaWeiboAuthData": where the microblog sign-in data of this
    // application is kept in the secret store.
    static QString sinaWeiboAuthDataKey();

    std::shared_ptr<SinaWeibo> sinaweibo() override;
    void removeSSOSinaAuthData() override;
    void resetSinaSSOObject() override;

private:
    std::shared_ptr<SinaWeibo> m_sinaweibo;
};
