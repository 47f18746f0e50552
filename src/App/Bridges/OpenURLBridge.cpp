/*
 * Routes incoming URLs to the payment bridge or a platform library, and tells the URL opener which
 * schemes to bring here. m_registered remembers what this object registered, so repeated calls add
 * only new schemes and the destructor removes just those.
 */
#include "App/Bridges/OpenURLBridge.h"

#include "App/Bridges/Payment/OnlinePay.h"
#include "Core/Config/AppScheme.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanVendor.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Vendors/QQ/QQClient.h"
#include "Vendors/WeChat/WXApi.h"
#include "Vendors/Weibo/SinaWeibo.h"

namespace {

constexpr qint32 microblogVendor = 11;

} // namespace

OpenURLBridge::OpenURLBridge(WXApiDelegate &weChat, QQApiInterfaceDelegate &qq, OnlinePay &payment)
    : m_weChat(weChat), m_qq(qq), m_payment(payment)
{ }

OpenURLBridge::~OpenURLBridge()
{
    // The registered handlers capture this object, so they must be gone before it is.
    for (const QString &scheme : std::as_const(m_registered))
        pf::UrlOpener::shared().unregisterScheme(scheme);
}

bool OpenURLBridge::handleOpenURL(const QUrl &url)
{
    if (AppScheme::isAppSchemeURL(url)) {
        m_payment.processAlipayURL(url);
        return true;
    }
    // The libraries are asked in turn and the first to claim the URL ends the search; the
    // microblog's answer decides for the rest.
    if (WXApi::handleOpenURL(url, &m_weChat))
        return true;
    if (QQClient::library()->handleOpenURL(url, &m_qq))
        return true;
    return JurvanAppDelegateServices::current()->sinaweibo()->handleOpenURL(url);
}

QStringList OpenURLBridge::schemes()
{
    QStringList schemes{AppScheme::appScheme()};
    const WelmAppInfoManager &configuration = WelmAppInfoManager::defaultManager();
    if (!configuration.wxKey().isEmpty())
        schemes.append(configuration.wxKey().toLower());
    // QUrl reports schemes in lower case, so the id "1A2B" must give "tencent1a2b".
    if (!configuration.qqAppId().isEmpty())
        schemes.append(QStringLiteral("tencent") + configuration.qqAppId().toLower());
    const auto microblog = JurvanVendor::vendorOfVendorId(microblogVendor);
    if (microblog && !microblog->ssoKey.isEmpty())
        schemes.append(QStringLiteral("wb") + microblog->ssoKey.toLower());
    return schemes;
}

void OpenURLBridge::registerSchemes()
{
    for (const QString &scheme : schemes()) {
        if (m_registered.contains(scheme))
            continue;
        // After a key change the old scheme stays registered beside the new one until destruction.
        pf::UrlOpener::shared().registerScheme(scheme, [this](const QUrl &url) { return handleOpenURL(url); });
        m_registered.append(scheme);
    }
}
