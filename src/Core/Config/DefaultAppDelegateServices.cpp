#include "Core/Config/DefaultAppDelegateServices.h"

#include "Core/Config/PerAppKey.h"
#include "Core/Config/SecretStore.h"
#include "Platform/UI/Window.h"
#include "Vendors/Weibo/SinaWeiboStandIn.h"

QString DefaultAppDelegateServices::sinaWeiboAuthDataKey()
{
    return PerAppKey::forName(QStringLiteral("SinaWeiboAuthData"));
}

std::shared_ptr<SinaWeibo> DefaultAppDelegateServices::sinaweibo()
{
    if (!m_sinaweibo)
        m_sinaweibo = std::make_shared<SinaWeiboStandIn>();
    return m_sinaweibo;
}

void DefaultAppDelegateServices::removeSSOSinaAuthData()
{
    SecretStore::shared().setSecret(sinaWeiboAuthDataKey(), QString());
}

// A client not made yet holds no sign-in, so there is nothing to clear.
void DefaultAppDelegateServices::resetSinaSSOObject()
{
    if (m_sinaweibo)
        m_sinaweibo->setAuthData({});
}
