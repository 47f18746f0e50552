#include "Core/Config/DefaultAppDelegateServices.h"

#include "Core/Config/SinaWeiboAuthStore.h"
#include "Core/Model/JurvanVendor.h"
#include "Platform/UI/Window.h"
#include "Vendors/Weibo/SinaWeiboStandIn.h"

namespace {

constexpr qint32 microblogVendor = 11;

SinaWeiboApp microblogApp()
{
    const auto vendor = JurvanVendor::vendorOfVendorId(microblogVendor);
    return vendor ? SinaWeiboApp{vendor->ssoKey, vendor->ssoSecret, vendor->ssoCallback} : SinaWeiboApp{};
}

} // namespace

QString DefaultAppDelegateServices::sinaWeiboAuthDataKey()
{
    return SinaWeiboAuthStore::key();
}

std::shared_ptr<SinaWeibo> DefaultAppDelegateServices::sinaweibo()
{
    if (m_sinaweibo && !m_sinaweibo->app().appKey.isEmpty())
        return m_sinaweibo;
    const SinaWeiboApp app = microblogApp();
    if (m_sinaweibo && app.appKey.isEmpty())
        return m_sinaweibo;
    const SinaWeiboAuthData signIn = m_sinaweibo ? m_sinaweibo->authData() : SinaWeiboAuthStore::stored();
    m_sinaweibo = std::make_shared<SinaWeiboStandIn>(app);
    m_sinaweibo->setAuthData(signIn);
    return m_sinaweibo;
}

void DefaultAppDelegateServices::removeSSOSinaAuthData()
{
    SinaWeiboAuthStore::remove();
}

// A client not made yet holds no sign-in, so there is nothing to clear.
void DefaultAppDelegateServices::resetSinaSSOObject()
{
    if (m_sinaweibo)
        m_sinaweibo->setAuthData({});
}
