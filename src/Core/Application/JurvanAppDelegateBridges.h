#pragma once

#include "Core/Config/AppDelegateSharingObject.h"
#include "Platform/Foundation/Error.h"
#include "Vendors/Alipay/AlipayResult.h"
#include "Vendors/WeChat/WXBaseResp.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// What the screens ask of the application delegate's platform bridges: social sign-in, chat
// sharing, online payment and the notification sound and vibration. The screens cannot reach
// the application layer, so the shell installs its bridges here at launch. Until it does, this
// base answers every call as refused: each completion runs once, on a later turn, with the
// failure of its kind, and nothing is sent or played. GUI thread.
class JurvanAppDelegateBridges
{
public:
    // A social sign-in's result dictionary and error (nil on success).
    using SocialCompletion = std::function<void(const QVariantMap &result, const std::optional<pf::Error> &error)>;
    using AlipayCompletion = std::function<void(bool success, const AlipayResult &result)>;
    using WXPayCompletion = std::function<void(bool success, const WXBaseResp &response)>;

    virtual ~JurvanAppDelegateBridges() = default;

    virtual void sinaweiboAuthorizeWithCompletionBlock(SocialCompletion completion);
    virtual void tencentAuthorizeWithCompletionBlock(SocialCompletion completion);
    virtual void wxAuthorizeWithCompletionBlock(SocialCompletion completion);

    // Scene 0 a chat, 1 Moments.
    virtual void sendWXMessageWithScene(int scene, const QString &webURL, const QString &title,
                                        const QString &content, const QString &imageId,
                                        const AppDelegateSharedEntity &sharedEntity);
    virtual void sendQQMessageWithURLString(const QString &urlString, const QString &imageId, const QString &title,
                                            const QString &shareText, const AppDelegateSharedEntity &sharedEntity);

    // Elements with "k" and "v"; see the payment bridge.
    virtual void callAlipayWithParams(const QVariantList &params, AlipayCompletion completion);
    // "partnerid", "prepayid", "noncestr", "timestamp", "package", "sign".
    virtual void callWXPayWithParams(const QVariantMap &params, WXPayCompletion completion);

    virtual void playNotificationSound() {}
    virtual void playNotificationShake() {}

    // Null puts the refusing base back.
    static void install(std::shared_ptr<JurvanAppDelegateBridges> bridges);
    static std::shared_ptr<JurvanAppDelegateBridges> current();
};
