/*
 * Joins the platform bridges behind the application delegate's interface. A screen's request is
 * forwarded to the bridge that owns it, with its completion moved along. WeChat and QQ answers
 * come back another way: a URL enters through m_openURL, which offers it to the library with this
 * object as the delegate, and onResp() passes the answer to its bridge. registerPlatforms() has to
 * run before those URLs can arrive.
 */
#include "App/Bridges/AppBridges.h"

#include "App/Bridges/Push/NotificationSoundPlayer.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Vendors/QQ/QQClient.h"
#include "Vendors/WeChat/WXApi.h"
#include "Vendors/WeChat/WXBaseResp.h"

// Members are built in the order the header declares them. m_openURL comes last because it keeps
// references to this object and to m_payment; it is also destroyed first, so its URL handlers are
// gone while m_payment still exists.
AppBridges::AppBridges(PushService &pushService, RootScreenRequests &root, NotificationSoundPlayer &sounds,
                       const QUrl &weChatService)
    : m_sounds(sounds), m_weChat(weChatService), m_push(pushService, root, sounds),
      m_openURL(*this, *this, m_payment)
{ }

AppBridges::~AppBridges() = default;

void AppBridges::registerPlatforms()
{
    const WelmAppInfoManager &configuration = WelmAppInfoManager::defaultManager();
    // An empty key means the platform is not configured: it is skipped here, and
    // OpenURLBridge::schemes() leaves out its scheme too.
    if (!configuration.wxKey().isEmpty())
        WXApi::registerApp(configuration.wxKey());
    if (!configuration.qqAppId().isEmpty())
        QQClient::library()->registerApp(configuration.qqAppId());
    m_openURL.registerSchemes();
}

// The microblog's app key comes with the vendor list, after launch: its scheme is registered
// when a sign-in starts.
void AppBridges::sinaweiboAuthorizeWithCompletionBlock(SocialCompletion completion)
{
    m_openURL.registerSchemes();
    m_sinaweibo.sinaweiboAuthorizeWithCompletionBlock(std::move(completion));
}

void AppBridges::tencentAuthorizeWithCompletionBlock(SocialCompletion completion)
{
    m_qq.tencentAuthorizeWithCompletionBlock(std::move(completion));
}

void AppBridges::wxAuthorizeWithCompletionBlock(SocialCompletion completion)
{
    m_weChat.wxAuthorizeWithCompletionBlock(std::move(completion));
}

void AppBridges::sendWXMessageWithScene(int scene, const QString &webURL, const QString &title,
                                        const QString &content, const QString &imageId,
                                        const AppDelegateSharedEntity &sharedEntity)
{
    m_sharing.sendWXMessageWithScene(scene, webURL, title, content, imageId, sharedEntity);
}

void AppBridges::sendQQMessageWithURLString(const QString &urlString, const QString &imageId, const QString &title,
                                            const QString &shareText, const AppDelegateSharedEntity &sharedEntity)
{
    m_sharing.sendQQMessageWithURLString(urlString, imageId, title, shareText, sharedEntity);
}

void AppBridges::callAlipayWithParams(const QVariantList &params, AlipayCompletion completion)
{
    m_payment.callAlipayWithParams(params, std::move(completion));
}

void AppBridges::callWXPayWithParams(const QVariantMap &params, WXPayCompletion completion)
{
    m_payment.callWXPayWithParams(params, std::move(completion));
}

void AppBridges::playNotificationSound()
{
    m_sounds.playNotificationSound();
}

void AppBridges::playNotificationShake()
{
    m_sounds.playNotificationShake();
}

void AppBridges::onResp(const WXBaseResp &resp)
{
    // There is no default, so an answer of a kind without a case is dropped; a new kind needs its
    // own case here.
    switch (resp.kind) {
    case WXBaseResp::Kind::Auth:
        m_weChat.onAuthResp(resp);
        return;
    case WXBaseResp::Kind::Pay:
        m_payment.onPayResp(resp);
        return;
    case WXBaseResp::Kind::Message:
        m_sharing.onWXMessageResp(resp);
        return;
    }
}

void AppBridges::onResp(const QQBaseResp &resp)
{
    // Every QQ answer goes to sharing, with no choice by kind; m_qq gets nothing from here.
    m_sharing.onQQResp(resp);
}
