#pragma once

#include "App/Bridges/OpenURLBridge.h"
#include "App/Bridges/Payment/OnlinePay.h"
#include "App/Bridges/Push/PushNotificationBridge.h"
#include "App/Bridges/Sharing/ChatSharing.h"
#include "App/Bridges/Social/QQSignIn.h"
#include "App/Bridges/Social/SinaWeiboSignIn.h"
#include "App/Bridges/Social/WeChatSignIn.h"
#include "Core/Application/JurvanAppDelegateBridges.h"
#include "Vendors/QQ/QQApiInterfaceDelegate.h"
#include "Vendors/WeChat/WXApiDelegate.h"

class NotificationSoundPlayer;
class PushService;
class RootScreenRequests;

// The application delegate's platform bridges in one object, which the delegate owns and
// installs as the screens' JurvanAppDelegateBridges: push notifications, the URLs other
// applications open this one with, social sign-in, chat sharing, online payment and the
// notification sound. It is also the WeChat and QQ libraries' delegate and hands each answer to
// its bridge: a sign-in, a payment or a share. GUI thread.
class AppBridges : public JurvanAppDelegateBridges, public WXApiDelegate, public QQApiInterfaceDelegate
{
public:
    AppBridges(PushService &pushService, RootScreenRequests &root, NotificationSoundPlayer &sounds,
               const QUrl &weChatService = WXOAuthService::defaultServiceURL());
    ~AppBridges() override;
    AppBridges(const AppBridges &) = delete;
    AppBridges &operator=(const AppBridges &) = delete;

    // At launch, once the configuration is loaded: registers the WeChat and QQ keys the
    // configuration carries and every URL scheme this application answers.
    void registerPlatforms();
    PushNotificationBridge &push() { return m_push; }
    bool handleOpenURL(const QUrl &url) { return m_openURL.handleOpenURL(url); }

    void sinaweiboAuthorizeWithCompletionBlock(SocialCompletion completion) override;
    void tencentAuthorizeWithCompletionBlock(SocialCompletion completion) override;
    void wxAuthorizeWithCompletionBlock(SocialCompletion completion) override;
    void sendWXMessageWithScene(int scene, const QString &webURL, const QString &title, const QString &content,
                                const QString &imageId, const AppDelegateSharedEntity &sharedEntity) override;
    void sendQQMessageWithURLString(const QString &urlString, const QString &imageId, const QString &title,
                                    const QString &shareText, const AppDelegateSharedEntity &sharedEntity) override;
    void callAlipayWithParams(const QVariantList &params, AlipayCompletion completion) override;
    void callWXPayWithParams(const QVariantMap &params, WXPayCompletion completion) override;
    void playNotificationSound() override;
    void playNotificationShake() override;

    // The WeChat and QQ apps' answers.
    void onResp(const WXBaseResp &resp) override;
    void onResp(const QQBaseResp &resp) override;

    const ChatSharing &sharing() const { return m_sharing; }

private:
    NotificationSoundPlayer &m_sounds;
    OnlinePay m_payment;
    ChatSharing m_sharing;
    SinaWeiboSignIn m_sinaweibo;
    QQSignIn m_qq;
    WeChatSignIn m_weChat;
    PushNotificationBridge m_push;
    OpenURLBridge m_openURL;
};
